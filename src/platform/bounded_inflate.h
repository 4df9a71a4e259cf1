#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The bytes a zlib stream holds, inflated piece by piece; none when the stream is damaged or
// cut short, or as soon as it gives more than limit bytes, so that a small stream made to
// inflate without end costs no more than the limit.
std::optional<std::string> InflateBounded(std::string_view stream, size_t limit);
