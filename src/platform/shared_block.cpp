#include "platform/shared_block.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Object names are one path component below the shared-memory folder.
bool IsPlainName(std::string_view name) { return !name.empty() && name.find('/') == std::string_view::npos; }

std::string ObjectName(std::string_view name) { return "/" + std::string(name); }

uint8_t* MapWhole(int fd, size_t size)
{
    void* data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    return data == MAP_FAILED ? nullptr : static_cast<uint8_t*>(data);
}

// A regular object of at least size bytes: only such an object can be mapped whole safely.
bool HoldsBlock(int fd, size_t size)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink > 0 &&
           static_cast<uintmax_t>(status.st_size) >= size;
}

}  // namespace

TSharedBlock TSharedBlock::Open(std::string_view name, size_t size)
{
    if (!IsPlainName(name) || size == 0)
        return {};
    const int fd = ::shm_open(ObjectName(name).c_str(), O_RDWR, 0);
    if (fd < 0)
        return {};
    uint8_t* data = HoldsBlock(fd, size) ? MapWhole(fd, size) : nullptr;
    if (!data) {
        ::close(fd);
        return {};
    }
    return {data, size, fd};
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
    uint8_t* data = ::ftruncate(fd, static_cast<off_t>(size)) == 0 ? MapWhole(fd, size) : nullptr;
    if (!data) {
        error = std::strerror(errno);
        ::close(fd);
        ::shm_unlink(object.c_str());
        return {};
    }
    return {data, size, fd};
}

bool TSharedBlock::Remove(std::string_view name)
{
    return IsPlainName(name) && ::shm_unlink(ObjectName(name).c_str()) == 0;
}

TSharedBlock::TSharedBlock(TSharedBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      fd_(std::exchange(other.fd_, -1))
{
}

TSharedBlock& TSharedBlock::operator=(TSharedBlock&& other) noexcept
{
    if (this != &other) {
        Close();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

TSharedBlock::~TSharedBlock() { Close(); }

bool TSharedBlock::Intact() const { return Present() && HoldsBlock(fd_, size_); }

void TSharedBlock::Close()
{
    if (data_)
        ::munmap(data_, size_);
    if (fd_ >= 0)
        ::close(fd_);
    data_ = nullptr;
    size_ = 0;
    fd_ = -1;
}
