#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Readers of the underscore-ended fields of a formula line. pos is a 0-based position that
// each reader moves past the field's closing "_"; a field runs up to the next "_" or the
// line's end.
std::string_view ReadStrField(std::string_view line, size_t& pos);
// Integer text; a field that is none, the empty one included, reads as 0.
int32_t ReadIntField(std::string_view line, size_t& pos);
// True for a field starting with "T"; an empty field is a read error.
std::optional<bool> ReadFlagField(std::string_view line, size_t& pos);
