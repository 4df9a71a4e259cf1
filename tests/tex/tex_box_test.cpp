#include "tex/tex_box_text.h"
#include "tex/tex_font.h"
#include "tex/tex_layout.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <iostream>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <regex>
#include <string>
#include <tuple>

namespace {

TexBox BoxesOf(const std::string& tex, bool display = true)
{
    auto result = LayoutTexBoxes(tex, {12, display});
    if (const auto* error = std::get_if<TexError>(&result)) {
        ADD_FAILURE() << tex << ": " << TexErrorMessage(*error);
        return {};
    }
    return std::move(std::get<TexBox>(result));
}

// The tree's text without its numbers: the kinds, the texts and how they nest.
std::string Shape(const TexBox& box)
{
    static const std::regex kNumbers(" -?\\d+x-?\\d+\\+-?\\d+| at -?\\d+,-?\\d+| -?\\d+,-?\\d+,-?\\d+,-?\\d+");
    return std::regex_replace(TexBoxText(box), kNumbers, "");
}

// The part reached by taking the part of each index in turn, from the formula's box down.
const TexBox::Part& PartAt(const TexBox& box, std::initializer_list<size_t> path)
{
    const TexBox* inside = &box;
    const TexBox::Part* part = nullptr;
    for (const size_t index : path) {
        EXPECT_LT(index, inside->Parts.size());
        part = &inside->Parts.at(index);
        inside = part->Box.get();
    }
    return *part;
}

// The parts in drawing order: a root and brackets beneath what they enclose, a bar above.
TEST(TexBoxTree, ConstructsKeepTheirPartsInBoxesOfTheirOwn)
{
    EXPECT_EQ(Shape(BoxesOf("x_i^2+\\frac{a}{b}")),
              "list\n"
              "  scripts\n"
              "    text: \"x\" 12pt\n"
              "    list\n"
              "      text: \"2\" 8pt\n"
              "    list\n"
              "      text: \"i\" 8pt\n"
              "  kern\n"
              "  text: \"+\" 12pt cmr10\n"
              "  kern\n"
              "  frac\n"
              "    list\n"
              "      text: \"a\" 12pt\n"
              "    list\n"
              "      text: \"b\" 12pt\n"
              "    hline\n");
    EXPECT_EQ(Shape(BoxesOf("\\sqrt{\\alpha}\\left(x\\right)")),
              "list\n"
              "  sqrt\n"
              "    sqrt\n"
              "    list\n"
              "      text: symbol \"a\" 12pt\n"
              "  kern\n"
              "  fenced\n"
              "    delimiter: (\n"
              "    delimiter: )\n"
              "    list\n"
              "      text: \"x\" 12pt\n");
}

// Scripts and fractions are shifted by TeX's parameters of their style, read from the table:
// sup1 in display style, sup2 in text style, sup3 when cramped; sub1 alone, sub2 beside a
// superscript; num1 and denom1 in display style, num2 and denom2 in text style,
// nulldelimiterspace and the bar's tenth of an em beside.
TEST(TexBoxTree, ScriptsAndFractionsSitWhereTeXsParametersPutThem)
{
    TexFonts fonts(12);
    const TexSizeParams& display = fonts.Params(TexStyle(MathStyle::Display));
    const TexSizeParams& text = fonts.Params(TexStyle(MathStyle::Text));
    struct Case {
        const char* tex;
        bool display;
        std::initializer_list<size_t> path;
        int y;
        std::optional<int> x = std::nullopt;  // a script's follows its nucleus
    };
    const int side = display.Px(TexParam::NullDelimiterSpace) + display.Of(0.1);
    for (const Case& c : {
             Case{"x_a^b", true, {0, 1}, -display.Px(TexParam::Sup1)},
             Case{"x_a^b", true, {0, 2}, display.Px(TexParam::Sub2)},
             Case{"x_a^b", false, {0, 1}, -text.Px(TexParam::Sup2)},
             Case{"x_i", true, {0, 1}, display.Px(TexParam::Sub1)},
             Case{"\\frac{1}{x^2}", true, {0, 1, 0, 1}, -display.Px(TexParam::Sup3)},
             Case{"\\frac{a}{b}", true, {0, 0}, -display.Px(TexParam::Num1), side},
             Case{"\\frac{a}{b}", true, {0, 1}, display.Px(TexParam::Denom1), side},
             Case{"\\frac{a}{b}", false, {0, 0}, -text.Px(TexParam::Num2), side},
             Case{"\\frac{a}{b}", false, {0, 1}, text.Px(TexParam::Denom2), side},
         }) {
        const TexBox box = BoxesOf(c.tex, c.display);
        const TexBox::Part& part = PartAt(box, c.path);
        ASSERT_NE(part.Box, nullptr) << c.tex << "\n" << TexBoxText(box);
        EXPECT_EQ(part.Y, c.y) << c.tex << "\n" << TexBoxText(box);
        if (c.x) {
            EXPECT_EQ(part.X, *c.x) << c.tex << "\n" << TexBoxText(box);
        }
    }
}

// A subscript too tall for sub2 under a superscript goes down until four rule thicknesses part them.
TEST(TexBoxTree, ASuperscriptAndASubscriptKeepFourOfTeXsRulesApart)
{
    TexFonts fonts(12);
    const int fourRules = fonts.Params(TexStyle(MathStyle::Display)).Of(4 * kTexRuleThickness);
    for (const char* tex : {"x_i^2", "x_{b}^{p}", "\\alpha_{\\frac{1}{2}}^{y}"}) {
        const TexBox box = BoxesOf(tex);
        const TexBox::Part& sup = PartAt(box, {0, 1});
        const TexBox::Part& sub = PartAt(box, {0, 2});
        ASSERT_TRUE(sup.Box && sub.Box) << tex;
        const int supBottom = sup.Y + sup.Box->Depth;
        const int subTop = sub.Y - sub.Box->Height;
        EXPECT_GE(subTop - supBottom, fourRules) << tex << "\n" << TexBoxText(box);
    }
}

// Integrals and sums stand as tall as the ink of TeX's cmex10 glyphs: display 2.15 and 1.4 em, text
// 1.08 and 1 em.
TEST(TexBoxTree, BigOperatorsAreAsTallAsTeXsGlyphs)
{
    TexFonts fonts(12);
    const TexSizeParams& display = fonts.Params(TexStyle(MathStyle::Display));
    const TexSizeParams& text = fonts.Params(TexStyle(MathStyle::Text));
    struct Case {
        const char* tex;
        bool display;
        int height;
    };
    for (const Case& c : {Case{"\\int", true, display.Of(2.15)}, Case{"\\int", false, text.Of(1.08)},
                          Case{"\\sum", true, display.Of(1.4)}, Case{"\\sum", false, text.Of(1.0)}}) {
        const TexBox box = BoxesOf(c.tex, c.display);
        EXPECT_EQ(box.Height + box.Depth, c.height) << c.tex << (c.display ? " display" : " text") << "\n"
                                                    << TexBoxText(box);
    }
}

// An accent over a letter of the x-height tops out where cmr10's does (\\dot 0.669 em, \\hat 0.694 em
// with TeX's x-height 0.431), raised by what the letter rises above the x-height.
TEST(TexBoxTree, AccentsReachTheHeightOfTeXsAccents)
{
    TexFonts fonts(12);
    const TexSizeParams& display = fonts.Params(TexStyle(MathStyle::Display));
    const int xHeight = display.Px(TexParam::XHeight);
    struct Case {
        const char* tex;
        const char* base;
        double rise;
    };
    for (const Case& c : {Case{"\\dot{x}", "x", 0.238}, Case{"\\ddot{u}", "u", 0.238}, Case{"\\hat{a}", "a", 0.263},
                          Case{"\\dot{b}", "b", 0.238}}) {
        const int level = std::max(BoxesOf(c.base).Height, xHeight);
        EXPECT_EQ(BoxesOf(c.tex).Height, level + display.Of(c.rise)) << c.tex << "\n" << TexBoxText(BoxesOf(c.tex));
    }
}

// Lengths are ems of the style's font (a point a tenth of one), x-heights for ex; phantoms keep
// the extents they are named for and draw nothing, \smash draws and keeps none of its height.
TEST(TexBoxTree, LengthsAndPhantomsTakeTheRoomAsked)
{
    TexFonts fonts(12);
    const TexSizeParams& display = fonts.Params(TexStyle(MathStyle::Display));
    const TexSizeParams& script = fonts.Params(TexStyle(MathStyle::Script));
    struct Case {
        const char* tex;
        int width;
    };
    for (const Case& c : {Case{"\\hspace{1em}", display.Of(1.0)}, Case{"\\hspace*{-2pt}", display.Of(-0.2)},
                          Case{"\\kern1in", display.Of(7.227)}, Case{"\\mkern18mu", display.Of(1.0)},
                          Case{"\\hskip 2.54cm", display.Of(7.227)}, Case{"\\scriptstyle\\kern1em", script.Of(1.0)},
                          Case{"\\hspace{2ex}", static_cast<int>(std::lround(2 * display.Value(TexParam::XHeight)))}}) {
        EXPECT_EQ(BoxesOf(c.tex).Width, c.width) << c.tex;
    }
    const TexBox frac = BoxesOf("\\frac{a}{b}");
    const TexBox phantom = BoxesOf("\\phantom{\\frac{a}{b}}");
    EXPECT_EQ(phantom.ItemCount(), 0u);
    EXPECT_EQ(std::tuple(phantom.Width, phantom.Height, phantom.Depth),
              std::tuple(frac.Width, frac.Height, frac.Depth));
    const TexBox wide = BoxesOf("\\hphantom{\\frac{a}{b}}");
    EXPECT_EQ(std::tuple(wide.Width, wide.Height, wide.Depth, wide.ItemCount()),
              std::tuple(frac.Width, 0, 0, size_t{0}));
    const TexBox tall = BoxesOf("\\vphantom{\\frac{a}{b}}");
    EXPECT_EQ(std::tuple(tall.Width, tall.Height, tall.Depth), std::tuple(0, frac.Height, frac.Depth));
    const TexBox smash = BoxesOf("\\smash{\\frac{a}{b}}");
    EXPECT_EQ(std::tuple(smash.Width, smash.Height, smash.Depth, smash.ItemCount()),
              std::tuple(frac.Width, 0, 0, frac.ItemCount()));
}

}  // namespace
TEST(Scratch, Dump)
{
    if (const char* t = std::getenv("TEXDUMP"))
        std::cout << TexBoxText(BoxesOf(t)) << "\n";
}
