/*
 * Gives a POSIX descriptor a single owner that can be moved but not copied, with -1 standing for
 * none.
 */
#pragma once

#include <unistd.h>
#include <utility>

// An open file descriptor, closed when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        // The temporary leaves with the old descriptor and closes it; moving an object onto itself
        // keeps its descriptor.
        FileDescriptor(std::move(other)).swap(*this);
        return *this;
    }
    int get() const { return fd_; }
    // The caller must close the result.
    int release() { return std::exchange(fd_, -1); }
    void swap(FileDescriptor& other) noexcept { std::swap(fd_, other.fd_); }

private:
    int fd_;
};
