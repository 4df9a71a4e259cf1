/*
 * Saves a file by filling a temporary beside the target and renaming it over the target, or by
 * rewriting the target where the folder takes no new file. Open chooses between the two and leaves
 * either fd_ or inPlace_ set for Write and Commit. The first failure stays in failure_, which
 * stops later writes until Commit reports it. Discard resets this state at the start of Open and
 * at the end of Commit.
 */
#include "platform/file_replacement.h"

#include "platform/leftover_temporaries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <atomic>
#include <cerrno>
#include <new>
#include <string>

namespace {

std::error_code SystemError(int err) { return {err, std::generic_category()}; }

// Opens a fresh file beside target; the process id and a counter keep names apart, also
// between threads that write at once. The file stays locked while it is written, so that
// nobody takes it for a leftover.
int CreateTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& tempPath)
{
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = TemporaryName(target, ::getpid(), ++counter);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            ::flock(fd, LOCK_EX | LOCK_NB);
        // O_EXCL refuses a name that exists already, so only EEXIST is worth another count; any
        // other error returns at once with errno intact for Open.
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
        // Reading the link fails for a plain file and also for a name that does not exist; both
        // end the walk with the path reached.
        if (notALink) {
            target = path;
            return true;
        }
        // A relative link counts from the folder that holds it: a/b pointing to c leads to a/c.
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    error = SystemError(ELOOP);
    return false;
}

bool RefusesNewFiles(int err) { return err == EACCES || err == EPERM; }

// A bare name such as x.frm has an empty parent path, which stands for the current folder.
std::filesystem::path FolderOf(const std::filesystem::path& file)
{
    const std::filesystem::path folder = file.parent_path();
    return folder.empty() ? "." : folder;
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
    if (fd_.get() >= 0) {
        RemoveLeftoverTemporaries(FolderOf(target_));
        return true;
    }
    // errno is saved first, as the calls below may change it.
    const int err = errno;
    temporary_.clear();
    // A folder the user may not add to can still hold a file the user may write.
    std::error_code noFile;
    if (RefusesNewFiles(err) && std::filesystem::is_regular_file(target_, noFile))
        return OpenInPlace(error);
    error = SystemError(err);
    return false;
}

bool FileReplacement::OpenInPlace(std::error_code& error)
{
    try {
        if (inPlace_.emplace().Open(target_))
            return true;
        error = SystemError(errno);
    } catch (const std::bad_alloc&) {
        error = SystemError(ENOMEM);
    }
    inPlace_.reset();
    return false;
}

void FileReplacement::Write(std::string_view bytes)
{
    if (inPlace_) {
        try {
            if (failure_ == 0)
                inPlace_->Write(bytes);
        } catch (const std::bad_alloc&) {
            failure_ = ENOMEM;
        }
        return;
    }
    while (failure_ == 0 && !bytes.empty()) {
        const ssize_t written = ::write(fd_.get(), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno != EINTR)
                failure_ = errno;
            continue;
        }
        // A short write leaves the rest for the next round: 4 of 10 bytes written leaves 6.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

bool FileReplacement::Commit(std::error_code& error)
{
    // Neither way is open, as on a second Commit in a row, so there is nothing to put in place.
    if (fd_.get() < 0 && !inPlace_ && failure_ == 0)
        failure_ = EBADF;
    if (failure_ == 0 && !Finish())
        failure_ = errno;
    if (failure_ != 0) {
        error = SystemError(failure_);
        Discard();
        return false;
    }
    // The rename has used up the temporary's name, so it is forgotten before Discard would unlink
    // it.
    temporary_.clear();
    Discard();
    return true;
}

bool FileReplacement::Flushed() const { return sync_ == FileSync::ByCaller || ::fsync(fd_.get()) == 0; }

bool FileReplacement::Finish()
{
    if (inPlace_)
        return inPlace_->Commit();
    struct stat existing {};
    const bool keepMode = ::stat(target_.c_str(), &existing) == 0;
    // Setting the mode and flushing need the descriptor, so they come before the close, whose own
    // failure also stops the rename. release gives up ownership, so the descriptor is not closed
    // twice.
    if ((keepMode && ::fchmod(fd_.get(), existing.st_mode & 07777) != 0) || !Flushed() || ::close(fd_.release()) != 0)
        return false;
    // An open descriptor keeps the rename from freeing the old file's space. Where no file existed
    // the open fails, which does not count as a failure.
    replaced_ = FileDescriptor(::open(target_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    return ::rename(temporary_.c_str(), target_.c_str()) == 0;
}

FileDescriptor FileReplacement::TakeReplaced() { return std::move(replaced_); }

void FileReplacement::Discard()
{
    fd_ = FileDescriptor();
    inPlace_.reset();
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
    failure_ = 0;
}

bool WritesInPlace(const std::filesystem::path& path)
{
    std::filesystem::path target;
    std::error_code error;
    struct stat info {};
    if (!FollowLinks(path, target, error) || ::stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // errno is read only after a failed check, and only a refusal of permission leads to writing
    // in place, as in Open.
    if (::faccessat(AT_FDCWD, FolderOf(target).c_str(), W_OK | X_OK, AT_EACCESS) == 0 || !RefusesNewFiles(errno))
        return false;
    return ::faccessat(AT_FDCWD, target.c_str(), R_OK | W_OK, AT_EACCESS) == 0;
}
