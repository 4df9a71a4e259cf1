#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// The model keeps text as code page 1250 bytes; these convert where it meets Qt.
QString FromModelText(std::string_view bytes);

// The bytes of a text, or none when a character lies outside the code page.
std::optional<std::string> ToModelText(const QString& text);

// Text drawn in the font "Symbol" is bytes of the Symbol encoding ('a' is alpha), in TeX's byte
// fonts TeX's positions; in any other font it is code page 1250. Fonts are named by their bytes
// in code page 1250, as the model keeps them.

// The byte that gives c in a text in the font: the byte that draws it there; in the Symbol
// encoding else its code page byte, as a letter typed there stands for its Greek one. None when
// no byte gives it.
std::optional<unsigned char> FontByte(char32_t c, std::string_view fontName);

// The characters bytes draw as in the font; bytes without a character are left out.
QString FromFontBytes(std::string_view bytes, std::string_view fontName);

// The bytes of text in the font; characters without a byte are left out.
std::string ToFontBytes(const QString& text, std::string_view fontName);
