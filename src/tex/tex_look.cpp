#include "tex/tex_look.h"

#include "formula/tex_symbol_glyphs.h"
#include "tex/tex_symbols.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

Glyph AtPosition(TexFontId font, unsigned char position, char32_t unicode)
{
    const std::string bytes = TexPlaceText({font, position, 0, 0});
    return {GlyphSource::OwnFont, static_cast<unsigned char>(bytes[0]), unicode, TexFontName(font)};
}

// TeX's math codes for the characters typed as themselves that its symbol names do not cover.
std::optional<Glyph> TypedCharacter(char32_t c)
{
    switch (c) {
    case '+':
    case '=':
    case '!':
    case '?':
    case ';':
    case ':': return AtPosition(TexFontId::Roman, static_cast<unsigned char>(c), c);
    case ',': return AtPosition(TexFontId::MathItalic, 0x3B, c);
    case '.': return AtPosition(TexFontId::MathItalic, 0x3A, c);
    case U'\u2212': return AtPosition(TexFontId::Symbols, 0x00, c);
    case U'\u2032': return AtPosition(TexFontId::Symbols, 0x30, c);
    default: return std::nullopt;
    }
}

// cmmi10 holds the slanted Greek capitals where cmr10 holds the upright ones.
constexpr unsigned char kGreekCapitalsEnd = 0x0B;

Glyph Slanted(Glyph glyph, unsigned char position)
{
    if (glyph.fontName == TexFontName(TexFontId::Roman) && position < kGreekCapitalsEnd)
        return AtPosition(TexFontId::MathItalic, position, glyph.unicode);
    return glyph;
}

// TeX's glyph for a character by its control word, else as typed ("(", "/").
const TexSymbolGlyph* GlyphNamed(char32_t c)
{
    const TexSymbol* symbol = FindSymbolByUnicode(c);
    if (const TexSymbolGlyph* glyph =
            symbol != nullptr ? FindTexSymbolGlyph(std::string(1, '\\').append(symbol->name)) : nullptr)
        return glyph;
    return c < 0x80 ? FindTexSymbolGlyph(std::string(1, static_cast<char>(c))) : nullptr;
}

// A symbol's single glyph in cmr10, cmmi10 or cmsy10.
std::optional<Glyph> NamedSymbol(char32_t c, FontStyle font)
{
    const TexSymbolGlyph* glyph = GlyphNamed(c);
    if (glyph == nullptr || glyph->Positions.size() != 1 || glyph->DisplayPosition != 0)
        return std::nullopt;
    if (glyph->Font != TexFontId::Roman && glyph->Font != TexFontId::MathItalic && glyph->Font != TexFontId::Symbols)
        return std::nullopt;
    const auto position = static_cast<unsigned char>(glyph->Positions[0]);
    const Glyph upright = AtPosition(glyph->Font, position, c);
    return font == FontStyle::Italic ? Slanted(upright, position) : upright;
}

std::optional<Glyph> ComputerModern(const Glyph& glyph, FontStyle font)
{
    const char32_t c = glyph.unicode;
    if (IsAsciiLetter(c))
        return AtPosition(font == FontStyle::Italic ? TexFontId::MathItalic : TexFontId::Roman,
                          static_cast<unsigned char>(c), c);
    if (IsDigit(c))
        return AtPosition(TexFontId::Roman, static_cast<unsigned char>(c), c);
    if (std::optional<Glyph> typed = TypedCharacter(c))
        return typed;
    return NamedSymbol(c, font);
}

// Letters (Latin and Greek) and digits, which each look draws in its own fonts.
bool IsLetterOrDigit(char32_t c)
{
    if (IsAsciiLetter(c) || IsDigit(c))
        return true;
    const TexSymbol* symbol = FindSymbolByUnicode(c);
    return symbol != nullptr && symbol->shape != SymbolShape::Sign;
}

// Bold has no face among TeX's fonts here, and a glyph already in a font of its own keeps it.
bool InTexFonts(const Glyph& glyph, FontStyle font)
{
    return glyph.source != GlyphSource::OwnFont && (font == FontStyle::Upright || font == FontStyle::Italic);
}

}  // namespace

LookGlyph InLook(TexLook look, const Glyph& glyph, FontStyle font)
{
    // The signs are TeX's in the Times look too: the text and Greek fonts' signs sit higher and
    // reach less far than the axis and the delimiter sizes of TeX's layout expect.
    if (InTexFonts(glyph, font) && (look == TexLook::ComputerModern || !IsLetterOrDigit(glyph.unicode))) {
        if (std::optional<Glyph> drawn = ComputerModern(glyph, font))
            return {*drawn, FontStyle::Upright};
    }
    return {glyph, font};
}

const TexCompositeSymbol* ComposedInLook(const Glyph& glyph, FontStyle font)
{
    const TexSymbol* symbol = FindSymbolByUnicode(glyph.unicode);
    if (!InTexFonts(glyph, font) || symbol == nullptr || symbol->shape != SymbolShape::Sign)
        return nullptr;
    return FindTexCompositeSymbol(std::string(1, '\\').append(symbol->name));
}

std::optional<std::string_view> WordFontInLook(TexLook look, std::string_view bytes, FontStyle font)
{
    // cmr10 has no space, and its glyphs below 0x21 and above 0x7E are not at their text bytes
    const auto atAsciiPlace = [](char c) { return c >= 0x21 && c <= 0x7E; };
    if (look != TexLook::ComputerModern || font != FontStyle::Upright || bytes.empty() ||
        !std::all_of(bytes.begin(), bytes.end(), atAsciiPlace))
        return std::nullopt;
    return TexFontName(TexFontId::Roman);
}
