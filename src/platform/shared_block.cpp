#include "platform/shared_block.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// Object names are one path component below the shared-memory folder.
bool IsPlainName(std::string_view name) { return !name.empty() && name.find('/') == std::string_view::npos; }

std::string ObjectName(std::string_view name) { return "/" + std::string(name); }

// A regular object of at least size bytes.
bool HoldsBytes(int fd, size_t size)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && static_cast<uintmax_t>(status.st_size) >= size;
}

// Moves count bytes at offset through io (pread or pwrite), piece by piece. False when it stops
// short: the host shrank the object meanwhile.
template <typename Io, typename Byte>
bool Transfer(Io io, int fd, Byte* data, size_t count, size_t offset)
{
    for (size_t done = 0; done < count;) {
        const ssize_t moved = io(fd, data + done, count - done, static_cast<off_t>(offset + done));
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            return false;
        done += static_cast<size_t>(moved);
    }
    return true;
}

}  // namespace

TSharedBlock TSharedBlock::Open(std::string_view name, size_t size)
{
    if (!IsPlainName(name) || size == 0)
        return {};
    const int fd = ::shm_open(ObjectName(name).c_str(), O_RDWR, 0);
    if (fd < 0)
        return {};
    if (!HoldsBytes(fd, size)) {
        ::close(fd);
        return {};
    }
    return {size, fd};
}

TSharedBlock TSharedBlock::Create(std::string_view name, size_t size, std::string& error)
{
    if (!IsPlainName(name) || size == 0) {
        error = "not a block name or size";
        return {};
    }
    const std::string object = ObjectName(name);
    const int fd = ::shm_open(object.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return {};
    }
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        ::shm_unlink(object.c_str());
        return {};
    }
    return {size, fd};
}

bool TSharedBlock::Remove(std::string_view name)
{
    return IsPlainName(name) && ::shm_unlink(ObjectName(name).c_str()) == 0;
}

TSharedBlock::TSharedBlock(TSharedBlock&& other) noexcept
    : size_(std::exchange(other.size_, 0)), fd_(std::exchange(other.fd_, -1))
{
}

TSharedBlock& TSharedBlock::operator=(TSharedBlock&& other) noexcept
{
    if (this != &other) {
        Close();
        size_ = std::exchange(other.size_, 0);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

TSharedBlock::~TSharedBlock() { Close(); }

bool TSharedBlock::HoldsWholeBlock() const { return Present() && HoldsBytes(fd_, size_); }

bool TSharedBlock::InBlock(size_t offset, size_t count) const
{
    return offset <= size_ && count <= size_ - offset && HoldsWholeBlock();
}

bool TSharedBlock::Read(size_t offset, std::span<uint8_t> bytes) const
{
    return InBlock(offset, bytes.size()) && Transfer(::pread, fd_, bytes.data(), bytes.size(), offset);
}

// pwrite past the object's end would grow it, so the size is checked right before; a host that
// shrinks it in between gets it grown back rather than the editor killed.
bool TSharedBlock::Write(size_t offset, std::span<const uint8_t> bytes)
{
    return InBlock(offset, bytes.size()) && Transfer(::pwrite, fd_, bytes.data(), bytes.size(), offset);
}

void TSharedBlock::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    size_ = 0;
    fd_ = -1;
}
