#include "platform/file_replacement.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

namespace {

std::error_code SystemError(int err) { return {err, std::generic_category()}; }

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

}  // namespace

bool FileReplacement::Open(const std::filesystem::path& path, std::error_code& error, FileSync sync)
{
    Discard();
    replaced_ = FileDescriptor();
    sync_ = sync;
    if (!FollowLinks(path, target_, error))
        return false;
    const std::filesystem::path folder = target_.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
        if (error)
            return false;
    }
    fd_ = FileDescriptor(CreateTemporaryBeside(target_, temporary_));
    if (fd_.get() >= 0)
        return true;
    const int err = errno;
    temporary_.clear();
    // A folder the user may not add to can still hold a file the user may write.
    std::error_code noFile;
    if ((err == EACCES || err == EPERM) && std::filesystem::is_regular_file(target_, noFile))
        return OpenInPlace(error);
    error = SystemError(err);
    return false;
}

bool FileReplacement::OpenInPlace(std::error_code& error)
{
    fd_ = FileDescriptor(::open(target_.c_str(), O_WRONLY | O_CLOEXEC));
    if (fd_.get() >= 0)
        return true;
    error = SystemError(errno);
    return false;
}

void FileReplacement::Write(std::string_view bytes)
{
    while (failure_ == 0 && !bytes.empty()) {
        const ssize_t written = ::write(fd_.get(), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno != EINTR)
                failure_ = errno;
            continue;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
        written_ += written;
    }
}

bool FileReplacement::Commit(std::error_code& error)
{
    if (fd_.get() < 0 && failure_ == 0)
        failure_ = EBADF;
    if (failure_ == 0 && !Finish())
        failure_ = errno;
    if (failure_ != 0) {
        error = SystemError(failure_);
        Discard();
        return false;
    }
    temporary_.clear();
    Discard();
    return true;
}

bool FileReplacement::Flushed() const { return sync_ == FileSync::ByCaller || ::fsync(fd_.get()) == 0; }

bool FileReplacement::Finish()
{
    if (temporary_.empty())  // in place, the old file may be longer than the new text
        return ::ftruncate(fd_.get(), written_) == 0 && Flushed() && ::close(fd_.release()) == 0;
    struct stat existing {};
    const bool keepMode = ::stat(target_.c_str(), &existing) == 0;
    if ((keepMode && ::fchmod(fd_.get(), existing.st_mode & 07777) != 0) || !Flushed() || ::close(fd_.release()) != 0)
        return false;
    replaced_ = FileDescriptor(::open(target_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    return ::rename(temporary_.c_str(), target_.c_str()) == 0;
}

FileDescriptor FileReplacement::TakeReplaced() { return std::move(replaced_); }

void FileReplacement::Discard()
{
    fd_ = FileDescriptor();
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
    written_ = 0;
    failure_ = 0;
}
