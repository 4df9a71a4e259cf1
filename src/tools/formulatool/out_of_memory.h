#pragma once

// The reason a command or a job of a batch fails with when memory runs out, caught as
// std::bad_alloc where it began: what it held is given back as the stack unwinds, and a file it
// was to write is written only once its bytes are whole, so none is begun or left half written.
inline constexpr const char* kNotEnoughMemory = "not enough memory";
