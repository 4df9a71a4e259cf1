#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A named shared-memory block: the POSIX shared-memory object "/" + name, held open through its
// descriptor and read and written in bounded pieces, never mapped: the host may shrink the object
// at any time, and touching a mapping past its end would kill the process. Once open, the object's
// name plays no part; the descriptor is let go by Close or when the block is destroyed.
class TSharedBlock {
public:
    TSharedBlock() = default;

    // Opens an existing object without creating it. The block stays absent when the object is
    // missing, cannot be opened for reading and writing, or is smaller than size.
    static TSharedBlock Open(std::string_view name, size_t size);
    // Creates a fresh object of size bytes, all zero. Absent, with the reason in error, when an object
    // of that name exists already or it cannot be made; nothing is left behind then.
    static TSharedBlock Create(std::string_view name, size_t size, std::string& error);
    // Removes the object's name; blocks open on it stay usable. False when it had none.
    static bool Remove(std::string_view name);

    TSharedBlock(TSharedBlock&& other) noexcept;
    TSharedBlock& operator=(TSharedBlock&& other) noexcept;
    TSharedBlock(const TSharedBlock&) = delete;
    TSharedBlock& operator=(const TSharedBlock&) = delete;
    ~TSharedBlock();

    bool Present() const { return fd_ >= 0; }
    // The block's size; 0 when absent.
    size_t Size() const { return size_; }
    // True while the object still holds the whole block; a host that shrank it has gone away.
    bool HoldsWholeBlock() const;
    // Fills bytes from offset. False when the block is absent, the range lies outside it, or the
    // object no longer holds the whole block.
    bool Read(size_t offset, std::span<uint8_t> bytes) const;
    // Writes bytes at offset. False when the block is absent, the range lies outside it, or the
    // object no longer holds the whole block: a shrunk object is not grown back.
    bool Write(size_t offset, std::span<const uint8_t> bytes);
    // Closes the descriptor; the block is absent afterwards.
    void Close();

private:
    TSharedBlock(size_t size, int fd) : size_(size), fd_(fd) {}

    // The range lies inside the block, and the object still holds the block.
    bool InBlock(size_t offset, size_t count) const;

    size_t size_ = 0;
    int fd_ = -1;
};
