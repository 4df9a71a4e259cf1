/*
 * Chooses the glyph and font style of a symbol in a given alphabet. InAlphabet checks the
 * character against the range that the alphabet covers, and InFont turns a match into a glyph of
 * that alphabet's font; math italic and bold can instead restyle the glyph from GlyphFor.
 */
#include "tex/tex_alphabets.h"

#include "tex/tex_font.h"

namespace {

bool IsCapital(char32_t c) { return c >= 'A' && c <= 'Z'; }
bool IsLetter(char32_t c) { return IsCapital(c) || (c >= 'a' && c <= 'z'); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

// The fonts hold their letters at the ASCII positions, which are their bytes too.
AlphabetGlyph InFont(std::string_view fontName, char32_t c)
{
    // The cast keeps one byte, so c must be ASCII; the range checks in InAlphabet see to that.
    return {{GlyphSource::OwnFont, static_cast<unsigned char>(c), c, fontName}, FontStyle::Upright};
}

FontStyle Bolder(SymbolShape shape)
{
    return shape == SymbolShape::ItalicLetter ? FontStyle::BoldItalic : FontStyle::Bold;
}

}  // namespace

std::optional<AlphabetGlyph> InAlphabet(TexAlphabet alphabet, const TexSymbol& symbol)
{
    const char32_t c = symbol.unicode;
    switch (alphabet) {
    case TexAlphabet::Calligraphic:
        if (IsCapital(c))
            return InFont("cmsy10", c);
        break;
    case TexAlphabet::Script:
        if (IsCapital(c))
            return InFont("rsfs10", c);
        break;
    case TexAlphabet::Blackboard:
        if (IsCapital(c))
            return InFont("msbm10", c);
        break;
    case TexAlphabet::Fraktur:
        if (IsLetter(c) || IsDigit(c))
            return InFont("eufm10", c);
        break;
    case TexAlphabet::MathItalic:
        if (IsLetter(c))
            return InFont("cmmi10", c);
        // Digits and letters beyond A to Z are slanted in the font GlyphFor picks; signs get no
        // glyph here.
        if (symbol.shape != SymbolShape::Sign)
            return AlphabetGlyph{GlyphFor(c), FontStyle::Italic};
        break;
    case TexAlphabet::Sans:
        if (IsLetter(c) || IsDigit(c))
            return InFont(kTexSansFontName, c);
        break;
    case TexAlphabet::Typewriter:
        if (IsLetter(c) || IsDigit(c))
            return InFont(kTexTypewriterFontName, c);
        break;
    // Signs are made bold too, so this alphabet has a result for every symbol.
    case TexAlphabet::BoldSymbol: return AlphabetGlyph{GlyphFor(c), Bolder(symbol.shape)};
    }
    return std::nullopt;
}
