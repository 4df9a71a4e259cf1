#include "formula/tex_symbol_glyphs.h"
#include "tex/tex_box_text.h"
#include "tex/tex_commands.h"
#include "tex_layout_ink.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The text items of a formula laid out without a library, as "font bytes" in drawing order.
std::vector<std::string> TextItems(std::string_view tex)
{
    const TFormulaFragment fragment = LaidOut(tex);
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
    struct Case {
        std::string_view tex;
        std::vector<std::string> items;
    };
    const std::vector<Case> cases = {
        {"\\hbar", {"msbm10 \x7E"}},
        {"\\ell", {"cmmi10 \x60"}},
        {"\\star", {"cmmi10 \x3F"}},
        {"\\imath", {"cmmi10 \x7B"}},
        {"\\jmath", {"cmmi10 \x7C"}},
        {"\\varrho", {"cmmi10 \x25"}},
        {"\\epsilon", {"cmmi10 \xB2"}},  // position 15
        {"\\circ", {"cmsy10 \xB1"}},  // position 14, moved up as the byte fonts keep it
        {"\\simeq", {"cmsy10 \x27"}},
        {"\\parallel", {"cmsy10 \x6B"}},
        {"\\|", {"cmsy10 \x6B"}},
        {"\\mapsto", {"cmsy10 \x37\x21"}},
        {"\\rightleftharpoons", {"msam10 \xAC"}},
        {"\\longrightarrow", {"cmsy10 \xA1", "cmsy10 \xA1", "cmsy10 \x21"}},
        {"\\dagger", {"Times New Roman \x86"}},  // code page 1250 has it
        {"\\dag", {"Times New Roman \x86"}},
        {"\\lbrack", {"Times New Roman ["}},
        {"\\slash", {"Times New Roman /"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextItems(c.tex), c.items) << c.tex;
}

}  // namespace
