#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

// A POSIX shared-memory object made as an outside host makes one, with nothing of this
// project's code; mapped for the test to fill and inspect. Its name is removed when it goes.
class TestSharedObject {
public:
    TestSharedObject(std::string name, size_t size) : name_(std::move(name)), size_(size)
    {
        const int fd = ::shm_open(("/" + name_).c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
        EXPECT_GE(fd, 0) << name_;
        if (fd < 0)
            return;
        EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
        void* data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        if (data != MAP_FAILED)
            data_ = static_cast<uint8_t*>(data);
    }
    TestSharedObject(const TestSharedObject&) = delete;
    TestSharedObject& operator=(const TestSharedObject&) = delete;
    ~TestSharedObject()
    {
        if (data_)
            ::munmap(data_, size_);
        Unlink();
    }

    const std::string& Name() const { return name_; }
    // The bytes as made; do not touch them after shrinking the object.
    std::span<uint8_t> Bytes() { return {data_, data_ ? size_ : 0}; }
    void Resize(size_t size)
    {
        const int fd = ::shm_open(("/" + name_).c_str(), O_RDWR, 0);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
        ::close(fd);
    }
    void Unlink() { ::shm_unlink(("/" + name_).c_str()); }

private:
    std::string name_;
    size_t size_;
    uint8_t* data_ = nullptr;
};

// A link number or object name no other test process uses at the same time.
inline int32_t UniqueLinkId()
{
    static int counter = 0;
    return static_cast<int32_t>(::getpid()) * 100 + ++counter % 100;
}

inline std::string UniqueObjectName(const std::string& stem) { return stem + "_" + std::to_string(UniqueLinkId()); }

inline bool SharedObjectExists(const std::string& name)
{
    std::error_code error;
    return std::filesystem::exists("/dev/shm/" + name, error);
}

// The object's size in bytes, as its host last set it.
inline uintmax_t SharedObjectSize(const std::string& name)
{
    std::error_code error;
    return std::filesystem::file_size("/dev/shm/" + name, error);
}

// How many mappings and descriptors of the named object the process holds.
inline int SharedObjectUses(const std::string& name)
{
    const std::string path = "/dev/shm/" + name;
    const auto names = [&path](const std::string& text) {
        return text.ends_with(path) || text.ends_with(path + " (deleted)");
    };
    int uses = 0;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        uses += names(line);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error))
        uses += names(std::filesystem::read_symlink(entry.path(), error).string());
    return uses;
}
