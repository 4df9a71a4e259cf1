/*
 * Replaces the global operator new and delete so that a test can make large requests fail on one
 * thread. The forms of new all lead to Allocate, which checks the size against the thread's limit
 * before it takes memory from the C library; the throwing forms turn its null into std::bad_alloc.
 * AllocationLimit only swaps that limit and puts the earlier one back.
 */
#include "common/allocation_limit.h"

#include <cstdlib>
#include <limits>
#include <new>

namespace {

// The starting value refuses nothing, since no size_t is greater.
thread_local size_t largestAllocation = std::numeric_limits<size_t>::max();

void* Allocate(size_t bytes, size_t alignment = alignof(std::max_align_t)) noexcept
{
    // Each request is judged alone, not the sum: with a limit of 100, a request for 100 bytes
    // passes and one for 101 fails.
    if (bytes > largestAllocation)
        return nullptr;
    // malloc(0) may return null, which callers would take for a failure.
    const size_t size = bytes == 0 ? 1 : bytes;
    if (alignment <= alignof(std::max_align_t))
        return std::malloc(size);
    // Alignments that get here are powers of two above that of max_align_t, so they are also
    // multiples of sizeof(void*), as posix_memalign demands.
    void* memory = nullptr;
    return ::posix_memalign(&memory, alignment, size) == 0 ? memory : nullptr;
}

void* AllocateOrThrow(size_t bytes, size_t alignment = alignof(std::max_align_t))
{
    void* memory = Allocate(bytes, alignment);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

}  // namespace

// Limits nest when they end in reverse order on the thread that made them: one of 100 inside one
// of 1000 gives 1000 back. The inner one replaces the outer, even when it is larger.
AllocationLimit::AllocationLimit(size_t bytes) : previous_(largestAllocation) { largestAllocation = bytes; }
AllocationLimit::~AllocationLimit() { largestAllocation = previous_; }

void* operator new(size_t bytes) { return AllocateOrThrow(bytes); }
void* operator new[](size_t bytes) { return AllocateOrThrow(bytes); }
void* operator new(size_t bytes, std::align_val_t alignment)
{
    return AllocateOrThrow(bytes, static_cast<size_t>(alignment));
}
void* operator new[](size_t bytes, std::align_val_t alignment)
{
    return AllocateOrThrow(bytes, static_cast<size_t>(alignment));
}
void* operator new(size_t bytes, const std::nothrow_t&) noexcept { return Allocate(bytes); }
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept { return Allocate(bytes); }
void* operator new(size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return Allocate(bytes, static_cast<size_t>(alignment));
}
void* operator new[](size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return Allocate(bytes, static_cast<size_t>(alignment));
}

// free releases memory from both malloc and posix_memalign, so the forms below can ignore size and
// alignment; a null pointer does nothing.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
