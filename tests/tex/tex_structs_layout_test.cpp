#include "tex_layout_ink.h"

#include "formula/tex_symbol_glyphs.h"
#include "tex/tex_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The glyphs TeX builds its arrows of: cmsy10's arrows and minus.
bool IsArrowPart(const TFormulaItem& item)
{
    const std::string parts[] = {TexSymbolText(*FindTexSymbolGlyph("\\rightarrow")),
                                 TexSymbolText(*FindTexSymbolGlyph("\\leftarrow")),
                                 TexPlaceText({TexFontId::Symbols, 0x00, 0, 0})};
    return item.Kind == fkText && std::find(std::begin(parts), std::end(parts), item.Text) != std::end(parts);
}

// An item is named by its text, "hline" for a rule, "arrow" for the glyphs of an arrow.
bool Named(const TFormulaItem& item, const std::string& name)
{
    if (name == "arrow")
        return IsArrowPart(item);
    return name == "hline" ? item.Kind == fkHLine : item.Text == name;
}

TRect InkNamed(const std::vector<InkedItem>& items, const std::string& name)
{
    std::vector<InkedItem> named;
    for (const InkedItem& i : items) {
        if (Named(*i.Item, name))
            named.push_back(i);
    }
    EXPECT_FALSE(named.empty()) << name;
    return named.empty() ? TRect{} : InkUnion(named);
}

// Marks and scripts over or under a base lie clear of it; a rule over or under spans it.
TEST(TexStructsLayout, MarksOverAndUnderLieClearOfTheirBase)
{
    struct Case {
        const char* tex;
        std::string mark;
        std::string base;
        bool above;
    };
    for (const Case& c : {
             Case{"\\stackrel{k}{=}", "k", "=", true},
             Case{"\\overset{k}{ab}", "k", "ab", true},
             Case{"\\underset{k}{ab}", "k", "ab", false},
             Case{"\\underbrace{a+b}_{k}", "k", "hline", false},
             Case{"\\underbrace{a+b}_{k}", "hline", "a", false},
             Case{"\\overbrace{ab}^{k}", "k", "hline", true},
             Case{"\\overbrace{ab}^{k}", "hline", "ab", true},
             Case{"\\xrightarrow[j]{k}", "k", "arrow", true},
             Case{"\\xrightarrow[j]{k}", "j", "arrow", false},
             Case{"\\xleftarrow{kkkkkk}", "kkkkkk", "arrow", true},
             Case{"\\underline{ag}", "hline", "ag", false},
             Case{"\\overrightarrow{AB}", "arrow", "AB", true},
             Case{"\\overleftarrow{AB}", "arrow", "AB", true},
         }) {
        const TFormulaFragment fragment = LaidOut(c.tex);
        const auto items = Inked(fragment);
        const TRect mark = InkNamed(items, c.mark);
        const TRect base = InkNamed(items, c.base);
        if (c.above) {
            EXPECT_LE(mark.Bottom, base.Top) << c.tex;
        } else {
            EXPECT_GE(mark.Top, base.Bottom) << c.tex;
        }
        const bool ruleMark = c.mark == "hline" || c.mark == "arrow";
        if (ruleMark || c.base == "hline" || c.base == "arrow") {
            const TRect& rule = ruleMark ? mark : base;
            const TRect& other = ruleMark ? base : mark;
            EXPECT_LE(rule.Left, other.Left + 1) << c.tex;
            EXPECT_GE(rule.Right, other.Right - 1) << c.tex;
        }
    }
}

// An arrow over a base or under a label is TeX's arrow joined to minus signs, its shaft unbroken
// and no thicker than the arrow's own; it keeps the distances of an operator's limits: 0.2 em
// (bigOpSpacing3) between the arrow and a base or label above it.
TEST(TexStructsLayout, ArrowsAreTeXsArrowJoinedToMinusSignsSpacedAsLimits)
{
    struct Case {
        const char* tex;
        std::string above;
        std::string below;
    };
    constexpr int kPoints = 24;
    const int gap = TexFonts(kPoints).Params(TexStyle(MathStyle::Display)).Px(TexParam::BigOpSpacing3);
    for (const Case& c :
         {Case{"\\overrightarrow{ABCDEF}", "arrow", "ABCDEF"}, Case{"\\overleftarrow{ABCDEF}", "arrow", "ABCDEF"},
          Case{"\\xrightarrow{kkkkkk}", "kkkkkk", "arrow"}, Case{"\\xleftarrow[j]{k}", "k", "arrow"}}) {
        const TFormulaFragment fragment = LaidOut(c.tex, kPoints);
        std::vector<InkedItem> parts;
        for (const InkedItem& item : Inked(fragment)) {
            EXPECT_NE(item.Item->Kind, fkHLine) << c.tex;
            if (IsArrowPart(*item.Item))
                parts.push_back(item);
        }
        ASSERT_GE(parts.size(), 2u) << c.tex;
        std::sort(parts.begin(), parts.end(),
                  [](const InkedItem& a, const InkedItem& b) { return a.Ink.Left < b.Ink.Left; });
        const TRect arrow = InkUnion(parts);
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(parts[i].Ink.Top >= arrow.Top && parts[i].Ink.Bottom <= arrow.Bottom) << c.tex;
            if (i > 0) {
                EXPECT_LE(parts[i].Ink.Left, parts[i - 1].Ink.Right) << c.tex << ": a gap in the shaft";
            }
        }
        const TRect above = InkNamed(Inked(fragment), c.above);
        const TRect below = InkNamed(Inked(fragment), c.below);
        EXPECT_NEAR(below.Top - above.Bottom, gap, 1) << c.tex;
    }
}

// \not puts TeX's slash across the middle of the relation, reaching past it above and below.
TEST(TexStructsLayout, NotCrossesTheMiddleOfItsSymbol)
{
    const std::string slashText = TexSymbolText(*FindTexSymbolGlyph("\\notChar"));
    for (const char* tex : {"a\\not=b", "\\not<", "x\\not{=}y"}) {
        const TFormulaFragment fragment = LaidOut(tex);
        const auto items = Inked(fragment);
        const TRect slash = InkNamed(items, slashText);
        const TRect relation =
            InkNamed(items, std::string(1, std::string(tex).find('<') != std::string::npos ? '<' : '='));
        EXPECT_NEAR((slash.Left + slash.Right) / 2, (relation.Left + relation.Right) / 2, 1) << tex;
        EXPECT_LT(slash.Top, relation.Top) << tex;
        EXPECT_GT(slash.Bottom, relation.Bottom) << tex;
    }
}

// Sizes are LaTeX's against the formula's ten points, whatever the size before; scripts shrink from them.
TEST(TexStructsLayout, SizeSwitchesScaleTheRestOfTheirGroup)
{
    struct Case {
        const char* tex;
        std::string text;
        int points;
    };
    for (const Case& c : {Case{"\\tiny x", "x", 10}, Case{"{\\large x} y", "x", 24}, Case{"{\\large x} y", "y", 20},
                          Case{"\\Huge x", "x", 50}, Case{"\\small x^2", "2", 13}, Case{"\\Large\\small x", "x", 18},
                          Case{"\\LARGE\\text{ab}", "ab", 35}, Case{"\\large\\scriptstyle x", "x", 17},
                          Case{"\\huge\\frac{a}{b}", "a", 41}}) {
        const TFormulaFragment fragment = LaidOut(c.tex, 20);
        bool found = false;
        for (const auto& item : fragment.Items) {
            if (item->Text == c.text) {
                EXPECT_EQ(item->FontSize, c.points) << c.tex;
                found = true;
            }
        }
        EXPECT_TRUE(found) << c.tex;
    }
}

// A colour reaches every item of its group, rules and scripts too, but an inner colour's.
TEST(TexStructsLayout, ColoursReachEveryItemOfTheirPartButAnInnerColours)
{
    constexpr ColorValue kRed = 0x0000FF;
    constexpr ColorValue kBlue = 0xFF0000;
    struct Case {
        const char* tex;
        std::string name;
        ColorValue colour;
    };
    for (const Case& c : {
             Case{"{\\color{red} a^2} b", "a", kRed},
             Case{"{\\color{red} a^2} b", "2", kRed},
             Case{"{\\color{red} a^2} b", "b", kColorBlack},
             Case{"\\color{blue}\\frac{a}{b}", "hline", kBlue},
             Case{"\\textcolor{blue}{a\\textcolor{red}{b}c}", "a", kBlue},
             Case{"\\textcolor{blue}{a\\textcolor{red}{b}c}", "b", kRed},
             Case{"\\textcolor{blue}{a\\textcolor{red}{b}c}", "c", kBlue},
             Case{"\\textcolor[rgb]{1,0.5,0}{x}", "x", 0x0080FF},
             Case{"\\textcolor[RGB]{0,0,255}{x}", "x", kBlue},
             Case{"\\textcolor[HTML]{00Ff80}{x}", "x", 0x80FF00},
             Case{"\\color{teal} x", "x", 0x808000},
         }) {
        const TFormulaFragment fragment = LaidOut(c.tex);
        bool found = false;
        for (const auto& item : fragment.Items) {
            if (Named(*item, c.name)) {
                EXPECT_EQ(item->Color, c.colour) << c.tex << " " << c.name;
                found = true;
            }
        }
        EXPECT_TRUE(found) << c.tex;
    }
}

// Text keeps its spaces in the upright text font; the math in it is laid out as math.
TEST(TexStructsLayout, TextWithMathInsideKeepsBoth)
{
    const TFormulaFragment fragment = LaidOut("\\mbox{if $x>0$ or} y");
    std::vector<std::string> texts;
    for (const auto& item : fragment.Items) {
        texts.push_back(item->Text);
        if (item->Text == "if " || item->Text == " or") {
            EXPECT_FALSE(item->Italic);
        }
        if (item->Text == "x") {
            EXPECT_TRUE(item->Italic);
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"if ", "x", ">", "0", " or", "y"}));
}

}  // namespace
