#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// The model keeps text as code page 1250 bytes; these convert where it meets Qt.
QString FromModelText(std::string_view bytes);

// The bytes of a text, or none when a character lies outside the code page.
std::optional<std::string> ToModelText(const QString& text);

// Text drawn in the font "Symbol" is bytes of the Symbol encoding ('a' is alpha); in any other
// font it is code page 1250. The byte that gives c in such a text: the Symbol byte that draws
// it, else its code page byte; none when neither has it.
std::optional<unsigned char> FontByte(char32_t c, bool symbolFont);

// The characters bytes draw as in such a font; bytes without a character are left out.
QString FromFontBytes(std::string_view bytes, bool symbolFont);

// The bytes of text in such a font; characters without a byte are left out.
std::string ToFontBytes(const QString& text, bool symbolFont);
