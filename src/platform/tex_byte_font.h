#pragma once

#include <optional>
#include <string_view>

// TeX's own fonts as TrueType (Debian's fonts-lyx: cmr10, cmmi10, cmsy10, cmex10, msam10, msbm10,
// eufm10, rsfs10, dsrom10) hold TeX's 128 positions at bytes, as BaKoMa laid them out: 0x21-0x7E
// at themselves, and those a text line cannot hold (0-32 and 127) moved to 0xA1-0xC4. A text in
// such a font is these bytes, whatever code page 1250 would make of them.

// Whether text in the font (named as an item names it, case aside) is TeX's bytes.
bool IsTexByteFont(std::string_view fontName);

// The byte of a text that draws TeX's position (0 to 127) in such a font.
unsigned char TexFontByte(unsigned char position);

// The character of the font's character map that a byte draws, or none for a byte that holds no
// position. Only for a font IsTexByteFont names.
std::optional<char16_t> TexByteFontCharacter(std::string_view fontName, unsigned char byte);

// The first byte that draws c in such a font, or none.
std::optional<unsigned char> TexByteFontByte(std::string_view fontName, char32_t c);
