#include "platform/text_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

std::string SystemReason(int err) { return std::strerror(err); }

std::error_code SystemError(int err) { return {err, std::generic_category()}; }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Opens a fresh file beside target; the process id and a counter keep names apart, also
// between threads that write at once.
int CreateTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& tempPath)
{
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = target;
        tempPath += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// The file a name stands for: symbolic links followed to their last target, which need not
// exist yet, so that writing replaces the file and keeps the links.
bool FollowLinks(std::filesystem::path path, std::filesystem::path& target, std::error_code& error)
{
    constexpr int kMostLinks = 40;  // as many as the system follows in one name
    for (int link = 0; link <= kMostLinks; ++link) {
        std::error_code notALink;
        const std::filesystem::path next = std::filesystem::read_symlink(path, notALink);
        if (notALink) {
            target = path;
            return true;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    error = SystemError(ELOOP);
    return false;
}

// Overwrites the file itself: a failure part of the way leaves it damaged, so this serves
// only where no temporary file can be made.
bool WriteInPlace(const std::filesystem::path& path, std::string_view bytes, std::error_code& error)
{
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    bool ok = fd.get() >= 0 && WriteAll(fd.get(), bytes) &&
              ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd.get()) == 0;
    int err = errno;
    if (fd.get() >= 0 && ::close(fd.release()) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok)
        error = SystemError(err);
    return ok;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::string& error)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
        error = SystemReason(errno);
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        error = SystemReason(EISDIR);
        return std::nullopt;
    }
    if (info.st_size > 0 && static_cast<size_t>(info.st_size) > kMaxTextFileBytes) {
        error = SystemReason(EFBIG);
        return std::nullopt;
    }
    std::string bytes;
    if (info.st_size > 0)
        bytes.reserve(static_cast<size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got == 0)
            break;
        if (got < 0) {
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

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::error_code& error)
{
    std::filesystem::path target;
    if (!FollowLinks(path, target, error))
        return false;
    const std::filesystem::path folder = target.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
        if (error)
            return false;
    }
    std::filesystem::path tempPath;
    FileDescriptor fd(CreateTemporaryBeside(target, tempPath));
    if (fd.get() < 0) {
        const int err = errno;
        // A folder the user may not add to can still hold a file the user may write.
        std::error_code noFile;
        if ((err == EACCES || err == EPERM) && std::filesystem::is_regular_file(target, noFile))
            return WriteInPlace(target, bytes, error);
        error = SystemError(err);
        return false;
    }
    struct stat existing {};
    const bool keepMode = ::stat(target.c_str(), &existing) == 0;
    bool ok = WriteAll(fd.get(), bytes) && (!keepMode || ::fchmod(fd.get(), existing.st_mode & 07777) == 0) &&
              ::fsync(fd.get()) == 0;
    int err = errno;
    if (::close(fd.release()) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(tempPath.c_str(), target.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tempPath.c_str());
        error = SystemError(err);
    }
    return ok;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error)
{
    std::error_code code;
    if (WriteFileAtomically(path, bytes, code))
        return true;
    error = code.message();
    return false;
}

std::optional<TextLines> ReadTextLinesFile(const std::filesystem::path& path, std::string& error)
{
    std::optional<std::string> bytes = ReadFileBytes(path, error);
    if (!bytes)
        return std::nullopt;
    return TextLines::FromBytes(std::move(*bytes));
}

bool WriteTextLinesFile(const std::filesystem::path& path, const TextLines& lines, std::string& error)
{
    return WriteFileAtomically(path, lines.Bytes(), error);
}

bool WriteTextLinesFile(const std::filesystem::path& path, const TextLines& lines, std::error_code& error)
{
    return WriteFileAtomically(path, lines.Bytes(), error);
}

bool IsReadOnlyFile(const std::filesystem::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    // Without any write bit the file is marked read-only, which holds for every user.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS);
}
