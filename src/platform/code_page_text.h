#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text from outside the program written in a Windows code page ("CP" followed by its number
// in the C library's converter), as UTF-8. A byte that starts no character of the page,
// and a character cut off at the end, each become U+FFFD. None when the C library cannot
// convert from that code page. The model's own code page 1250 has a table of its own.
std::optional<std::string> CodePageTextToUtf8(int codePage, std::string_view bytes);
