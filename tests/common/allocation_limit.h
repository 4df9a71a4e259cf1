#pragma once

#include <cstddef>

// While it lives, every allocation through operator new of more than `bytes` at once fails on
// the thread that made the limit, with std::bad_alloc, as when the memory runs out. Only a test
// program linked with allocation_limit.cpp, which puts its own operator new in place, has it.
class AllocationLimit {
public:
    explicit AllocationLimit(size_t bytes);
    ~AllocationLimit();
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    size_t previous_;
};
