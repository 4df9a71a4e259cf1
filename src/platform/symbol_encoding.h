#pragma once

#include <optional>
#include <string_view>

// Text in the font "Symbol" is bytes of the Symbol font encoding, where 'a' is alpha and
// 'S' is capital sigma; these give the Unicode characters the bytes stand for.
constexpr std::string_view kSymbolFontName = "Symbol";
constexpr char32_t kNoSymbolCharacter = 0xFFFD;

// The character a byte draws in the Symbol font, or kNoSymbolCharacter for a byte without a glyph.
char32_t SymbolToUnicode(unsigned char byte);

// The first byte that draws c in the Symbol font, or none.
std::optional<unsigned char> UnicodeToSymbol(char32_t c);
