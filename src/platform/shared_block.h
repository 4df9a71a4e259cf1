#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A named shared-memory block: the POSIX shared-memory object "/" + name, mapped whole from
// offset 0 for reading and writing. A block that is not mapped is absent. The mapping and its
// descriptor are let go by Close or when the block is destroyed.
class TSharedBlock {
public:
    TSharedBlock() = default;

    // Opens an existing object without creating it. The block stays absent when the object is
    // missing or cannot be mapped, and when it is smaller than size: touching the mapping past
    // the object's end would kill the process.
    static TSharedBlock Open(std::string_view name, size_t size);
    // Creates a fresh object of size zero bytes. Absent, with the reason in error, when an object
    // of that name exists already or it cannot be made; nothing is left behind then.
    static TSharedBlock Create(std::string_view name, size_t size, std::string& error);
    // Removes the object's name; blocks mapped from it stay valid. False when it had none.
    static bool Remove(std::string_view name);

    TSharedBlock(TSharedBlock&& other) noexcept;
    TSharedBlock& operator=(TSharedBlock&& other) noexcept;
    TSharedBlock(const TSharedBlock&) = delete;
    TSharedBlock& operator=(const TSharedBlock&) = delete;
    ~TSharedBlock();

    bool Present() const { return data_ != nullptr; }
    // The mapped bytes; empty when absent.
    std::span<uint8_t> Bytes() { return {data_, size_}; }
    std::span<const uint8_t> Bytes() const { return {data_, size_}; }
    // True while the object still has its name and still holds the whole block: a host that
    // went away removed it, and one that shrank it would make writing fatal.
    bool Intact() const;
    // Unmaps the block and closes its descriptor; it is absent afterwards.
    void Close();

private:
    TSharedBlock(uint8_t* data, size_t size, int fd) : data_(data), size_(size), fd_(fd) {}

    uint8_t* data_ = nullptr;
    size_t size_ = 0;
    int fd_ = -1;
};
