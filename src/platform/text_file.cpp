/*
 * Reads whole files into memory and writes them back through a FileReplacement. Reading by path
 * only opens the descriptor and passes it on, so files and pipes meet the same directory check and
 * size limit. The readers set error only when they fail; on success it keeps whatever the caller
 * had in it.
 */
#include "platform/text_file.h"

#include "platform/file_descriptor.h"
#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace {

std::error_code SystemReason(int err) { return {err, std::system_category()}; }

}  // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::error_code& error)
{
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        error = SystemReason(errno);
        return std::nullopt;
    }
    return ReadDescriptorBytes(fd.get(), error);
}

std::optional<std::string> ReadDescriptorBytes(int fd, std::error_code& error)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = SystemReason(errno);
        return std::nullopt;
    }
    // A directory opens read-only without complaint, so it is turned away here.
    if (S_ISDIR(info.st_mode)) {
        error = SystemReason(EISDIR);
        return std::nullopt;
    }
    // Exactly 1 GiB passes, one byte more is refused before anything is read. A pipe usually
    // reports size 0 and is bounded in the loop instead.
    if (info.st_size > 0 && static_cast<size_t>(info.st_size) > kMaxTextFileBytes) {
        error = SystemReason(EFBIG);
        return std::nullopt;
    }
    std::string bytes;
    // Only a hint: the file may grow or shrink meanwhile, so the loop trusts read's 0 for the end.
    if (info.st_size > 0)
        bytes.reserve(static_cast<size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0)
            break;
        if (got < 0) {
            // A signal came before any byte was read, so trying again loses nothing.
            if (errno == EINTR)
                continue;
            error = SystemReason(errno);
            return std::nullopt;
        }
        bytes.append(chunk, static_cast<size_t>(got));
        if (bytes.size() > kMaxTextFileBytes) {  // a device or pipe that never ends
            error = SystemReason(EFBIG);
            return std::nullopt;
        }
    }
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::error_code& error,
                         FileSync sync)
{
    FileReplacement file;
    if (!file.Open(path, error, sync))
        return false;
    file.Write(bytes);
    return file.Commit(error);
}

std::optional<TextLines> ReadTextLinesFile(const std::filesystem::path& path, std::error_code& error)
{
    std::optional<std::string> bytes = ReadFileBytes(path, error);
    if (!bytes)
        return std::nullopt;
    return TextLines::FromBytes(std::move(*bytes));
}

bool WriteTextLinesFile(const std::filesystem::path& path, const TextLines& lines, std::error_code& error)
{
    return WriteFileAtomically(path, lines.Bytes(), error);
}

bool IsReadOnlyFile(const std::filesystem::path& path)
{
    struct stat info {};
    // A missing file does not count as read-only.
    if (::stat(path.c_str(), &info) != 0)
        return false;
    // Without any write bit the file is marked read-only, which holds for every user.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    // AT_EACCESS asks for the effective user, not the real one. Other failures, such as the file
    // vanishing since stat, give false.
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS);
}
