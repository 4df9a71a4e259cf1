#include "recognise/recogniser.h"
#include "mathtree/tex_writer.h"
#include "tex/tex_layout.h"

#include <gtest/gtest.h>

#include <span>

namespace {

std::vector<const TFormulaItem*> ItemsOf(const TFormulaFragment& fragment)
{
    std::vector<const TFormulaItem*> items;
    for (const auto& item : fragment.Items)
        items.push_back(item.get());
    return items;
}

MathNode Read(std::string_view tex)
{
    auto laid = LayoutTex(tex, {12, true, TexLook::Times});
    const auto* fragment = std::get_if<TFormulaFragment>(&laid);
    EXPECT_NE(fragment, nullptr) << tex;
    return fragment == nullptr ? MathNode{} : RecogniseItems(ItemsOf(*fragment), fragment->Fonts);
}

// The kinds of the top row's children, and of their children, as "Scripts(Identifier,Row,Row)".
std::string Shape(const MathNode& node)
{
    constexpr const char* kNames[] = {"Row",   "Identifier", "Number",   "Operator", "Text",
                                      "Space", "Scripts",    "Fraction", "Root",     "Fenced",
                                      "Table", "Accent",     "Enclose",  "Lines",    "Unknown"};
    std::string text = kNames[static_cast<int>(node.Kind)];
    if (node.Children.empty())
        return text;
    text += '(';
    for (size_t i = 0; i < node.Children.size(); ++i)
        text += (i > 0 ? "," : "") + Shape(node.Children[i]);
    return text + ')';
}

struct ShapeCase {
    const char* tex;
    const char* shape;
};

TEST(Recogniser, ReadsEachConstructIntoItsNode)
{
    const ShapeCase cases[] = {
        {"x^2", "Row(Scripts(Identifier,Row,Row(Number)))"},
        {"x_i^2", "Row(Scripts(Identifier,Row(Identifier),Row(Number)))"},
        {"{x^2}_i", "Row(Scripts(Row(Scripts(Identifier,Row,Row(Number))),Row(Identifier),Row))"},
        {"\\frac{a}{b}", "Row(Fraction(Row(Identifier),Row(Identifier)))"},
        {"\\sqrt[3]{x}", "Row(Root(Row(Identifier),Row(Number)))"},
        {"\\sum_{i}^{n}", "Row(Scripts(Operator,Row(Identifier),Row(Identifier)))"},
        {"\\left(a\\right)", "Row(Fenced(Row(Identifier)))"},
        {"\\hat{x}", "Row(Accent(Row(Identifier)))"},
        {"\\sin x", "Row(Identifier,Identifier)"},
        {"\\text{ha}", "Row(Text)"},
        {"a\\quad b", "Row(Identifier,Space,Identifier)"},
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(Shape(Read(c.tex)), c.shape) << c.tex;
}

TEST(Recogniser, AMatrixReadsByRowsAndColumnsAsItsEnvironment)
{
    const MathNode tree = Read("\\begin{pmatrix} a & b \\\\ c & d \\end{pmatrix}");
    ASSERT_EQ(tree.Children.size(), 1u);
    const MathNode& table = tree.Children[0];
    EXPECT_EQ(table.Kind, MathNodeKind::Table);
    EXPECT_EQ(table.Environment, "pmatrix");
    ASSERT_EQ(table.Cells.size(), 2u);
    EXPECT_EQ(table.Cells[1].size(), 2u);
    EXPECT_EQ(table.Cells[1][1].Children.at(0).Text, "d");
    // each matrix environment reads back as itself by the delimiters drawn around it
    for (const char* environment : {"bmatrix", "Bmatrix", "vmatrix", "Vmatrix"}) {
        const std::string tex = std::string("\\begin{") + environment + "} a \\\\ b \\end{" + environment + "}";
        const MathNode read = Read(tex);
        ASSERT_EQ(read.Children.size(), 1u) << tex;
        EXPECT_EQ(read.Children[0].Environment, environment) << tex;
    }
}

struct WrittenCase {
    const char* tex;
    const char* read;  // the TeX written from what reads back
};

void ExpectWritten(std::span<const WrittenCase> cases)
{
    for (const WrittenCase& c : cases)
        EXPECT_EQ(WriteTex(Read(c.tex)), c.read) << c.tex;
}

TEST(Recogniser, AlignsLinesReadWithTheirTagsAndOnlyTheirOwnRows)
{
    const WrittenCase cases[] = {
        // The labels at the right of the lines are their tags, a line without one too.
        {"\\begin{align} a &= b \\tag{2.1} \\\\ c &= d \\end{align}",
         "\\begin{align*}a&=b\\tag{2.1}\\\\c&=d\\end{align*}"},
        // The integral of the first line stands over the second line's fraction, in its own row.
        {"\\begin{align} y &= \\int dk\\, f \\\\ x &= \\frac{a k^2}{2m} \\end{align}",
         "\\begin{align*}y&=\\int dk\\,f\\\\x&=\\dfrac{ak^{2}}{2m}\\end{align*}"},
    };
    ExpectWritten(cases);
}

TEST(Recogniser, GlyphsOnTheBaselineInSizesOfTheirOwnReadAsSizeSwitches)
{
    const WrittenCase cases[] = {
        // A larger glyph leaves the others in the formula's size, no scripts of it.
        {"a {\\Huge b} c", "a{\\Huge b}c"},
        // A smaller first glyph is no script of an empty base; glyphs of one size share a group.
        {"{\\small x} + y", "{\\small x}+y"},
        {"{\\tiny a} b {\\Huge cd}", "{\\tiny a}b{\\Huge cd}"},
        // A raised script stays a script beside a switched size.
        {"x^{2} {\\large y}", "x^{2}{\\large y}"},
    };
    ExpectWritten(cases);
}

TEST(Recogniser, AnArraysRulesReadAsItsRulesBesideAFraction)
{
    const MathNode tree = Read("\\frac{a}{b} \\begin{array}{c|c} a & b \\\\ \\hline c & d \\end{array}");
    ASSERT_EQ(tree.Children.size(), 2u);
    EXPECT_EQ(tree.Children[0].Kind, MathNodeKind::Fraction);
    const MathNode& table = tree.Children[1];
    ASSERT_EQ(table.Kind, MathNodeKind::Table);
    EXPECT_EQ(table.Environment, "array");
    EXPECT_EQ(table.ColumnRules, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(table.RowRules, (std::vector<std::string>{"", "\\hline", ""}));
    EXPECT_EQ(WriteTex(table), "\\begin{array}{c|c}a&b\\\\\\hline c&d\\end{array}");
}

TEST(Recogniser, AUserSignWithoutATexNameIsUnknownWhereItStands)
{
    TFormulaItem sign;
    sign.Kind = fkUser;
    sign.Rect = {10, 20, 30, 40};
    sign.Sign = std::make_unique<TLibItem>();
    sign.Sign->Name = "sajat";
    const TFormulaItem* items[] = {&sign};
    const MathNode tree = RecogniseItems(items, {"Times New Roman", "Symbol"});
    EXPECT_EQ(UnknownItems(tree), std::vector<TRect>{sign.Rect});
    EXPECT_EQ(WriteTex(tree), "");
}

// A file may give a text no size or a negative one: it reads as the least size, never in a loop.
TEST(Recogniser, ATextOfNoSizeReadsBack)
{
    TFormulaItem text;
    text.Kind = fkText;
    text.Rect = {20, 30, 44, 51};
    text.Text = "x+1";
    text.FontSize = -10;
    TFormulaItem root;
    root.Kind = fkSqr;
    root.Rect = {10, 20, 80, 50};
    const TFormulaItem* items[] = {&text, &root};
    const MathNode tree = RecogniseItems(items, {"Times New Roman", "Symbol"});
    EXPECT_FALSE(WriteTex(tree).empty());
}

}  // namespace
