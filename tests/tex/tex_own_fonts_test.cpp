#include "formula/tex_symbol_glyphs.h"
#include "tex/tex_box_text.h"
#include "tex/tex_commands.h"
#include "tex_layout_ink.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

struct ItemsCase {
    std::string_view tex;
    std::vector<std::string> items;
};

// The text items of a formula laid out without a library, as "font bytes" in drawing order.
std::vector<std::string> TextItems(std::string_view tex, TexLook look = TexLook::Times)
{
    const TFormulaFragment fragment = LaidOut(tex, 12, true, look);
    std::vector<std::string> texts;
    for (const InkedItem& item : Inked(fragment)) {
        if (item.Item->Kind != fkText && item.Item->Kind != fkSymbol)
            continue;
        EXPECT_LT(item.Ink.Left, item.Ink.Right) << tex << ": no ink";
        const std::string& font = fragment.Fonts.at(static_cast<size_t>(item.Item->FontIndex));
        std::string text = font + " " + item.Item->Text;
        if (item.Item->Bold)
            text += " bold";
        if (item.Item->Italic)
            text += " italic";
        texts.push_back(text);
    }
    return texts;
}

// Every symbol of plain TeX and LaTeX math that TeX draws from its fonts is a command that lays
// out, without a library, as ink between its neighbours.
TEST(TexOwnFonts, EverySymbolTeXDrawsLaysOutWithoutALibrary)
{
    std::vector<std::string_view> names;
    for (const TexSymbolGlyph& glyph : TexSymbolGlyphs())
        names.push_back(glyph.Name);
    for (const TexCompositeSymbol& symbol : TexCompositeSymbols())
        names.push_back(symbol.Name);
    for (const std::string_view name : names) {
        if (!name.starts_with('\\') || name == "\\notChar")
            continue;  // a delimiter's character, or the slash \not draws
        const std::string tex = "x" + std::string(name) + " y";
        ASSERT_NE(TexCommandTable().FindAtomCommand(name.substr(1)), nullptr) << name;
        EXPECT_EQ(LayoutMessage(tex), "") << tex;
        const std::vector<InkedItem> items = Inked(LaidOut(tex));
        if (items.size() < 3) {
            ADD_FAILURE() << tex << ": " << items.size() << " items";
            continue;
        }
        EXPECT_FALSE(InkOverlaps(items.front().Ink, items.back().Ink)) << tex;
    }
}

// Where the text and Greek fonts lack a symbol, TeX's glyph draws it, a text item in TeX's font.
TEST(TexOwnFonts, SymbolsTheFontsLackAreTeXsGlyphs)
{
    const std::vector<ItemsCase> cases = {
        {"\\hbar", {"msbm10 \x7E"}},
        {"\\ell", {"cmmi10 \x60"}},
        {"\\star", {"cmmi10 \x3F"}},
        {"\\imath", {"cmmi10 \x7B"}},
        {"\\jmath", {"cmmi10 \x7C"}},
        {"\\varrho", {"cmmi10 \x25"}},
        {"\\epsilon", {"cmmi10 \xB2"}},  // position 15
        {"\\circ", {"cmsy10 \xB1"}},     // position 14, moved up as the byte fonts keep it
        {"\\simeq", {"cmsy10 \x27"}},
        {"\\parallel", {"cmsy10 \x6B"}},
        {"\\|", {"cmsy10 \x6B"}},
        {"\\mapsto", {"cmsy10 \x37\x21"}},
        {"\\rightleftharpoons", {"msam10 \xAC"}},
        {"\\longrightarrow", {"cmsy10 \xA1", "cmsy10 \xA1", "cmsy10 \x21"}},
        {"\\dagger", {"cmsy10 y"}},  // position 0x79
        {"\\dag", {"cmsy10 y"}},
        {"\\lbrack", {"cmr10 ["}},
        {"\\slash", {"cmmi10 ="}},  // a typed slash's glyph, position 0x3D
    };
    for (const ItemsCase& c : cases)
        EXPECT_EQ(TextItems(c.tex), c.items) << c.tex;
}

// An alphabet's letters are text items in its font, retyped and restyled as any text; what the
// alphabet has no letter for is drawn as without it, and a group or a switch ends it.
TEST(TexOwnFonts, AlphabetsDrawTheirLettersInTheirFonts)
{
    const std::vector<ItemsCase> cases = {
        {"\\mathcal{L}", {"cmsy10 L"}},
        {"{\\cal H}_0", {"cmsy10 H", "Times New Roman 0"}},
        {"\\mathscr{F}", {"rsfs10 F"}},
        {"\\mathfrak{g2}", {"eufm10 g2"}},
        {"\\mathbb{RC}", {"msbm10 RC"}},
        {"\\mathbb{x}", {"Times New Roman x italic"}},  // no blackboard small letters
        {"\\mathcal{L}x", {"cmsy10 L", "Times New Roman x italic"}},
        {"\\mathsf{T1}", {"Arial T1"}},
        {"{\\sf T}", {"Arial T"}},
        {"\\mathtt{ab}", {"Courier New ab"}},
        {"{\\tt x}", {"Courier New x"}},
        {"{\\mit xA}", {"cmmi10 xA"}},
        {"{\\mit \\Gamma}", {"Symbol G italic"}},
        {"\\mathbf{v}", {"Times New Roman v bold"}},
        {"\\boldsymbol{x2}", {"Times New Roman x bold italic", "Times New Roman 2 bold"}},
        {"\\bm{\\alpha}", {"Symbol a bold italic"}},
        {"\\boldsymbol{+}", {"Times New Roman + bold"}},
        {"{\\boldmath x}", {"Times New Roman x bold italic"}},
        {"{\\cal \\mathrm{x} A}", {"Times New Roman x", "cmsy10 A"}},
        {"\\mathcal{\\hat{A}}", {"Times New Roman ^", "cmsy10 A"}},  // the mark lies beneath its letter
    };
    for (const ItemsCase& c : cases)
        EXPECT_EQ(TextItems(c.tex), c.items) << c.tex;
}

// The same formulas in both looks: letters, digits and Greek in Times and Symbol, or in TeX's own
// fonts, math italic for letters and lower case Greek, roman for digits, upright capitals and
// operator names; the signs from the glyph table in both; bold, spaced text and the drawn signs
// are the same in both.
TEST(TexOwnFonts, TheComputerModernLookDrawsLettersInTeXsFontsWhereTimesDrawsThemInTimes)
{
    struct LookCase {
        std::string_view tex;
        std::vector<std::string> times;
        std::vector<std::string> cm;
    };
    const std::vector<LookCase> cases = {
        {"xy", {"Times New Roman xy italic"}, {"cmmi10 xy"}},
        {"x_2", {"Times New Roman x italic", "Times New Roman 2"}, {"cmmi10 x", "cmr10 2"}},
        {"\\alpha\\Gamma", {"Symbol a italic", "Symbol G"}, {"cmmi10 \xAE", "cmr10 \xA1"}},
        {"{\\mit \\Gamma}", {"Symbol G italic"}, {"cmmi10 \xA1"}},
        {"a+b=c",
         {"Times New Roman a italic", "cmr10 +", "Times New Roman b italic", "cmr10 =", "Times New Roman c italic"},
         {"cmmi10 a", "cmr10 +", "cmmi10 b", "cmr10 =", "cmmi10 c"}},
        {"a-b",
         {"Times New Roman a italic", "cmsy10 \xA1", "Times New Roman b italic"},
         {"cmmi10 a", "cmsy10 \xA1", "cmmi10 b"}},
        {"\\sin x", {"Times New Roman sin", "Times New Roman x italic"}, {"cmr10 sin", "cmmi10 x"}},
        {"\\le\\infty", {"cmsy10 \xB7", "cmsy10 \x31"}, {"cmsy10 \xB7", "cmsy10 \x31"}},
        {"\\mathrm{d}x", {"Times New Roman d", "Times New Roman x italic"}, {"cmr10 d", "cmmi10 x"}},
        {"\\mathbf{v}", {"Times New Roman v bold"}, {"Times New Roman v bold"}},
        {"\\text{a b}", {"Times New Roman a b"}, {"Times New Roman a b"}},
        {"\\mathcal{L}", {"cmsy10 L"}, {"cmsy10 L"}},
    };
    for (const LookCase& c : cases) {
        EXPECT_EQ(TextItems(c.tex), c.times) << c.tex;
        EXPECT_EQ(TextItems(c.tex, TexLook::ComputerModern), c.cm) << c.tex;
    }
}

// The box tree names a font of its own beside the bytes; the fragment lists the fonts its items use.
TEST(TexOwnFonts, TheFragmentNamesTheFontsItsItemsUse)
{
    const auto boxes = LayoutTexBoxes("\\mathbb{R}\\hbar", {});
    ASSERT_TRUE(std::holds_alternative<TexBox>(boxes));
    const std::string tree = TexBoxText(std::get<TexBox>(boxes));
    EXPECT_NE(tree.find("\"R\" 12pt msbm10"), std::string::npos) << tree;
    EXPECT_NE(tree.find("\"~\" 12pt msbm10"), std::string::npos) << tree;
    EXPECT_EQ(LaidOut("\\mathcal{A}\\alpha\\mathbb{R}").Fonts,
              (std::vector<std::string>{"Times New Roman", "Symbol", "cmsy10", "msbm10"}));
}

}  // namespace

// The signs are TeX's glyphs in both looks, spanning what TeX's span about the baseline (cmr10,
// cmsy10): the operators and relations reach below it, the delimiters are an em tall.
TEST(TexOwnFonts, SignsSpanWhatTeXsGlyphsSpanInBothLooks)
{
    struct SignCase {
        std::string_view sign;
        double top;  // em above the baseline
        double bottom;
    };
    const std::vector<SignCase> cases = {
        {"+", 0.583, -0.083},      {"=", 0.367, 0.133},       {"\\oplus", 0.583, -0.083}, {"\\le", 0.636, -0.136},
        {"\\neq", 0.716, -0.215},  {"\\not=", 0.716, -0.215}, {"(", 0.75, -0.25},         {"[", 0.75, -0.25},
        {"\\langle", 0.75, -0.25}, {"|", 0.75, -0.25},
    };
    constexpr int kPoints = 24;
    constexpr double kEm = kPoints * 96.0 / 72.0;
    for (const TexLook look : {TexLook::Times, TexLook::ComputerModern}) {
        for (const SignCase& c : cases) {
            const std::string tex = "x" + std::string(c.sign) + " x";
            const std::vector<InkedItem> items = Inked(LaidOut(tex, kPoints, true, look));
            ASSERT_GE(items.size(), 3u) << tex;
            const int baseline = items.front().Baseline;
            const TRect ink = InkUnion({items.begin() + 1, items.end() - 1});
            EXPECT_NEAR((baseline - ink.Top) / kEm, c.top, 0.05) << tex;
            EXPECT_NEAR((baseline - ink.Bottom) / kEm, c.bottom, 0.05) << tex;
        }
    }
}
