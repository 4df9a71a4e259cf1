#pragma once

// Where TeX draws its math symbols in its own fonts (fonts-lyx), by the symbols' TeX names: the
// names of plain TeX and LaTeX math that MathJax's base package knows, and the few of amsmath and
// amssymb a formula reader takes besides (\varGamma, \therefore), written as typed (\alpha, \|),
// and the delimiters' characters, such as [, as TeX's math codes draw them.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

enum class TexFontId : uint8_t { Roman, MathItalic, Symbols, Extension, AmsA, AmsB };

// The family a text item names: cmr10, cmmi10, cmsy10, cmex10, msam10, msbm10.
std::string_view TexFontName(TexFontId font);

// A symbol that is a glyph of one font, or two drawn side by side as one text (\mapsto: the
// zero-width bar and the arrow).
struct TexSymbolGlyph {
    std::string_view Name;
    TexFontId Font;
    std::string_view Positions;     // TeX positions, not yet text bytes
    unsigned char DisplayPosition;  // a big operator's display size, 0 for a symbol without one
};

// None for a name TeX builds from several fonts or places (TexCompositeSymbol) and for the
// names drawn by signs of their own (\iint).
const TexSymbolGlyph* FindTexSymbolGlyph(std::string_view name);

// The bytes of a text item in the symbol's font that draw it, in display size when it has one.
std::string TexSymbolText(const TexSymbolGlyph& symbol, bool display = false);

// A glyph of a composite symbol, in thousandths of an em from the symbol's pen position.
struct TexGlyphPlace {
    TexFontId Font;
    unsigned char Position;
    int16_t X;
    int16_t Raise;  // its baseline above the pen's
};

// A symbol TeX builds from glyphs of several fonts or at places of their own (\longrightarrow
// is a minus joined to an arrow by -3mu, \vdots three stacked periods): one text item for each
// glyph, at its place, draws it as TeX does, the glyphs hinted as any text is.
struct TexCompositeSymbol {
    std::string_view Name;
    std::array<TexGlyphPlace, 4> Places;
    uint8_t Count;
    int16_t Advance;  // thousandths of an em
};

const TexCompositeSymbol* FindTexCompositeSymbol(std::string_view name);

// The bytes of the text item in the place's font that draws its glyph.
std::string TexPlaceText(const TexGlyphPlace& place);

// Every entry of both tables.
std::span<const TexSymbolGlyph> TexSymbolGlyphs();
std::span<const TexCompositeSymbol> TexCompositeSymbols();
