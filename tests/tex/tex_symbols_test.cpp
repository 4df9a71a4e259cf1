/*
 * Checks which font, byte and character the parser picks for a symbol, how it encodes text, and
 * which style a wrapper asks for. Each test calls ParseTex, takes the TexFormula out of the
 * returned variant and looks at its first atom or its style. Pointers to atoms lead into that
 * result, so a test that keeps one must keep the result in a variable as well.
 */
#include "tex/tex_nodes.h"
#include "tex/tex_parser.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

struct GlyphCase {
    std::string_view tex;
    GlyphSource source;
    unsigned char byte;
    FontStyle font;
};

// The glyph and font of a formula's first atom, found through groups; null when it is no symbol.
const SymbolNucleus* FirstSymbol(const MathList& list)
{
    // at throws on an empty list, so an empty formula or group fails the test instead of reading
    // past the end.
    const Atom& atom = list.atoms.at(0);
    if (const auto* group = atom.As<GroupNucleus>())
        return FirstSymbol(group->body);
    return atom.As<SymbolNucleus>();
}

TEST(TexSymbols, EachCharacterIsDrawnByTheFontThatHasIt)
{
    using enum GlyphSource;
    using enum FontStyle;
    // The byte is a code in the chosen font, not the letter it looks like: in Symbol 'j' goes with
    // \phi and 'f' with \varphi. Missing goes with byte 0.
    const std::vector<GlyphCase> cases = {
        {"x", Text, 'x', Italic},
        {"7", Text, '7', Upright},
        {"+", Text, '+', Upright},
        {"-", Symbol, 0x2D, Upright},  // the Symbol font's minus
        {"\\alpha", Symbol, 'a', Italic},
        {"\\Gamma", Symbol, 'G', Upright},
        {"\\varGamma", Symbol, 'G', Italic},
        {"\\phi", Symbol, 'j', Italic},
        {"\\varphi", Symbol, 'f', Italic},
        {"\\vartheta", Symbol, 'J', Italic},
        {"\\varsigma", Symbol, 'V', Italic},
        {"\\varpi", Symbol, 'v', Italic},
        {"\\varepsilon", Symbol, 'e', Italic},
        {"\\infty", Symbol, 0xA5, Upright},
        {"\\times", Symbol, 0xB4, Upright},
        {"\\leq", Symbol, 0xA3, Upright},
        {"\\Leftrightarrow", Symbol, 0xDB, Upright},
        {"\\langle", Symbol, 0xE1, Upright},
        {"\\neg", Symbol, 0xD8, Upright},
        {"\u03b2", Symbol, 'b', Italic},    // typed Greek is the letter it is
        {"\u2264", Symbol, 0xA3, Upright},  // and a typed sign the sign
        {"\u0151", Text, 0xF5, Italic},     // ő
        {"\\mathrm{d}", Text, 'd', Upright},
        {"\\mathbf{v}", Text, 'v', Bold},
        {"\\mathbf{\\alpha}", Symbol, 'a', Bold},
        {"\\mathit{2}", Text, '2', Italic},
        {"\\mathbf{+}", Text, '+', Upright},  // signs keep their shape
        {"{\\bf x}", Text, 'x', Bold},
        {"\\mapsto", Missing, 0, Upright},
        {"\\hbar", Missing, 0, Upright},
        {"\\cdots", Missing, 0, Upright},
        {"\\epsilon", Missing, 0, Italic},
    };
    for (const GlyphCase& c : cases) {
        const auto result = ParseTex(c.tex);
        // Stops before std::get, which would throw on a failed parse without naming the source.
        ASSERT_TRUE(std::holds_alternative<TexFormula>(result)) << c.tex;
        const SymbolNucleus* symbol = FirstSymbol(std::get<TexFormula>(result).list);
        ASSERT_NE(symbol, nullptr) << c.tex;
        EXPECT_EQ(symbol->glyph.source, c.source) << c.tex;
        EXPECT_EQ(symbol->glyph.byte, c.byte) << c.tex;
        EXPECT_EQ(symbol->font, c.font) << c.tex;
    }
}

TEST(TexSymbols, AMissingGlyphKeepsItsCharacterForTheSignThatStandsIn)
{
    const auto result = ParseTex("\\mapsto");
    const SymbolNucleus* symbol = FirstSymbol(std::get<TexFormula>(result).list);
    ASSERT_NE(symbol, nullptr);
    // With no byte to go by, the code point is what tells one missing glyph from another.
    EXPECT_EQ(symbol->glyph.unicode, U'\u21A6');
}

TEST(TexSymbols, TextIsKeptInCodePage1250)
{
    const auto result = ParseTex("\\text{sebesség és idő}");
    const auto* word = std::get<TexFormula>(result).list.atoms.at(0).As<WordNucleus>();
    ASSERT_NE(word, nullptr);
    // A hex escape runs on through hex digits. It ends here because g, s and the closing quote are
    // none; a letter from a to f after it would need the literal split.
    EXPECT_EQ(word->text, "sebess\xE9g \xE9s id\xF5");
}

TEST(TexSymbols, AWrapperSaysWhichStyleItAskedFor)
{
    EXPECT_EQ(std::get<TexFormula>(ParseTex("$x$")).style, MathStyle::Text);
    EXPECT_EQ(std::get<TexFormula>(ParseTex("$$x$$")).style, MathStyle::Display);
    EXPECT_EQ(std::get<TexFormula>(ParseTex("\\[x\\]")).style, MathStyle::Display);
    // Without a wrapper the style is empty, which differs from asking for Text.
    EXPECT_EQ(std::get<TexFormula>(ParseTex("x")).style, std::nullopt);
}

}  // namespace
