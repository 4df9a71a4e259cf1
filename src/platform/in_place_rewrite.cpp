#include "platform/in_place_rewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

bool InPlaceRewrite::Open(const std::filesystem::path& path)
{
    old_.clear();
    new_.clear();
    touched_ = false;
    // read as well as written: the old bytes are what a failed write puts back
    fd_ = FileDescriptor(::open(path.c_str(), O_RDWR | O_CLOEXEC));
    struct stat info {};
    if (fd_.get() < 0 || ::fstat(fd_.get(), &info) != 0)
        return false;
    old_.resize(static_cast<size_t>(info.st_size));
    size_t read = 0;
    while (read < old_.size()) {
        const ssize_t got = ::pread(fd_.get(), old_.data() + read, old_.size() - read, static_cast<off_t>(read));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        read += static_cast<size_t>(got);
    }
    old_.resize(read);
    return true;
}

bool InPlaceRewrite::Commit()
{
    if (!WriteNew()) {
        const int err = errno;
        PutBack();
        fd_ = FileDescriptor();
        errno = err;
        return false;
    }
    return ::close(fd_.release()) == 0;
}

// The room is taken before a byte is written, so that a full disk fails with the old bytes intact.
bool InPlaceRewrite::WriteNew()
{
    if (new_.size() > old_.size()) {
        const int err = ::posix_fallocate(fd_.get(), 0, static_cast<off_t>(new_.size()));
        if (err != 0) {
            errno = err;
            return false;
        }
    }
    touched_ = true;
    return WriteAt(new_) && ::ftruncate(fd_.get(), static_cast<off_t>(new_.size())) == 0 && ::fsync(fd_.get()) == 0;
}

bool InPlaceRewrite::WriteAt(std::string_view bytes)
{
    off_t offset = 0;
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd_.get(), bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            errno = written == 0 ? EIO : errno;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
        offset += written;
    }
    return true;
}

// The old bytes go back into room the file held already, so the disk has space for them; a
// reservation that failed may still have lengthened the file.
void InPlaceRewrite::PutBack()
{
    if ((!touched_ || WriteAt(old_)) && ::ftruncate(fd_.get(), static_cast<off_t>(old_.size())) == 0)
        ::fsync(fd_.get());
}
