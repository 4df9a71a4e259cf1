#pragma once

#include <optional>

// The Windows code page that text in a font character set is written in (238, Central
// European, is 1250; 204, Cyrillic, is 1251); none for a set without one of its own, such as
// the symbol or OEM sets.
std::optional<int> CodePageOfCharset(int charset);
