#pragma once

#include <cstdlib>

// A broken promise stops the fuzzer, which keeps the input that broke it.
inline void Check(bool condition)
{
    if (!condition)
        std::abort();
}
