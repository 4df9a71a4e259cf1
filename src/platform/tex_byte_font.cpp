#include "platform/tex_byte_font.h"

#include <algorithm>
#include <array>

namespace {

constexpr unsigned char kPosition10Byte = 0xAC;
constexpr unsigned char kSoftHyphenByte = 0xAD;
constexpr unsigned char kPosition20Byte = 0xB7;
constexpr unsigned char kPosition127Byte = 0xC4;

// Where a font's character map keeps the two positions whose BaKoMa codes trouble a text: 10 sits
// at 0xAD, a soft hyphen that text drawing leaves out, with a copy at 0xAC in most fonts (cmex10
// has none, so its first size of the angle bracket cannot be drawn as text); 20 sits at 0xB7, in
// cmr10 only at U+2219.
struct ByteFont {
    std::string_view Name;
    char16_t Position10;
    char16_t Position20;
};

constexpr std::array<ByteFont, 9> kFonts = {{
    {"cmr10", 0xAC, 0x2219},
    {"cmmi10", 0xAC, 0xB7},
    {"cmsy10", 0xAC, 0xB7},
    {"cmex10", 0xAD, 0xB7},
    {"msam10", 0xAC, 0xB7},
    {"msbm10", 0xAC, 0xB7},
    {"eufm10", 0xAD, 0xB7},
    {"rsfs10", 0xAD, 0xB7},
    {"dsrom10", 0xAD, 0xB7},
}};

bool SameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

const ByteFont* FindFont(std::string_view name)
{
    const auto found =
        std::find_if(kFonts.begin(), kFonts.end(), [&](const ByteFont& f) { return SameName(f.Name, name); });
    return found == kFonts.end() ? nullptr : &*found;
}

}  // namespace

bool IsTexByteFont(std::string_view fontName) { return FindFont(fontName) != nullptr; }

unsigned char TexFontByte(unsigned char position)
{
    if (position < 10)
        return static_cast<unsigned char>(0xA1 + position);
    if (position == 10)
        return kPosition10Byte;
    if (position <= 32)
        return static_cast<unsigned char>(kSoftHyphenByte + position - 10);
    return position == 127 ? kPosition127Byte : position;
}

std::optional<char16_t> TexByteFontCharacter(std::string_view fontName, unsigned char byte)
{
    const ByteFont* font = FindFont(fontName);
    if (font == nullptr)
        return std::nullopt;
    if (byte == kPosition10Byte || byte == kSoftHyphenByte)
        return font->Position10;
    if (byte == kPosition20Byte)
        return font->Position20;
    // the spaces are blank glyphs of the fonts
    const bool holdsPosition = (byte >= 0x20 && byte < 0x7F) || (byte >= 0xA0 && byte <= 0xAA) ||
                               (byte > kSoftHyphenByte && byte <= kPosition127Byte);
    return holdsPosition ? std::optional<char16_t>(byte) : std::nullopt;
}

std::optional<unsigned char> TexByteFontByte(std::string_view fontName, char32_t c)
{
    for (unsigned byte = 0x20; byte <= 0xFF; ++byte) {
        if (TexByteFontCharacter(fontName, static_cast<unsigned char>(byte)) == c)
            return static_cast<unsigned char>(byte);
    }
    return std::nullopt;
}
