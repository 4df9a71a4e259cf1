#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// An 8-bit Windows code page: ASCII below 0x80, and this table's characters for the bytes
// 0x80 to 0xFF. Bytes a page leaves undefined map to the C1 control of the same value, so
// that every byte survives a trip through Unicode.
using CodePageHighHalf = std::array<char16_t, 128>;

char32_t CodePageToUnicode(const CodePageHighHalf& page, unsigned char byte);

// The byte for a character, or none for a character outside the code page.
std::optional<unsigned char> UnicodeToCodePage(const CodePageHighHalf& page, char32_t c);

std::string CodePageToUtf8(const CodePageHighHalf& page, std::string_view text);
