/*
 * Builds small trees by hand and compares the TeX that WriteTex makes of them, character for
 * character. The helpers fill in the fields of a node directly and take their arguments by value,
 * so calls can be nested in the shape of the formula. One table of cases covers the constructs,
 * and a separate test shows that an item which was not recognised leaves no trace in the TeX but
 * is still reported by UnknownItems.
 */
#include "mathtree/tex_writer.h"

#include <gtest/gtest.h>

namespace {

MathNode Leaf(MathNodeKind kind, std::string text, std::string tex = {}, MathClass c = MathClass::Ord)
{
    MathNode node;
    node.Kind = kind;
    node.Text = std::move(text);
    node.Tex = std::move(tex);
    node.Class = c;
    return node;
}

MathNode Id(std::string text, std::string tex = {})
{
    return Leaf(MathNodeKind::Identifier, std::move(text), std::move(tex));
}
MathNode Num(std::string text) { return Leaf(MathNodeKind::Number, std::move(text)); }
MathNode Op(std::string text, std::string tex = {}, MathClass c = MathClass::Bin)
{
    return Leaf(MathNodeKind::Operator, std::move(text), std::move(tex), c);
}

// The meaning of a child lies in its position: base, subscript, superscript for scripts;
// numerator, denominator for a fraction; radicand, index for a root. A script that is absent keeps
// its place as an empty row, since leaving it out would turn a superscript into a subscript.
MathNode Of(MathNodeKind kind, std::vector<MathNode> children)
{
    MathNode node;
    node.Kind = kind;
    node.Children = std::move(children);
    return node;
}

MathNode Row(std::vector<MathNode> children) { return Of(MathNodeKind::Row, std::move(children)); }

MathNode Upright(MathNode node)
{
    node.Variant = MathVariant::Upright;
    return node;
}

MathNode Coloured(MathNode node, ColorValue color)
{
    node.Color = color;
    return node;
}

// Marks scripts as standing above and below. The writer adds \limits only where TeX would not
// place them so by itself: a sum in display gets none, the same sum inside a fraction does.
MathNode Limits(MathNode scripts)
{
    scripts.Limits = true;
    return scripts;
}

MathNode Space(double em)
{
    MathNode node;
    node.Kind = MathNodeKind::Space;
    node.Em = em;
    return node;
}

struct WriteCase {
    const char* what;
    MathNode tree;
    const char* tex;
};

TEST(TexWriter, WritesEachConstructAsAPersonTypesIt)
{
    const MathNode sum = Op("∑", "\\sum", MathClass::Op);
    // Spaces appear only where TeX needs them to end a control word: \alpha x, but a\beta} because
    // the brace ends it. A colour is a switch, so black is set again before the next uncoloured
    // letter; its lowest byte is red, so 0x0000FF is written FF0000. A space of 3/18 em has the
    // name \, while 0.5 em has to be measured.
    const WriteCase cases[] = {
        {"a row", Row({Id("a"), Op("+", "+"), Id("b")}), "a+b"},
        {"a script in braces", Row({Of(MathNodeKind::Scripts, {Id("x"), Row({}), Row({Num("2")})})}), "x^{2}"},
        {"a fraction", Row({Of(MathNodeKind::Fraction, {Row({Id("a")}), Row({Id("b")})})}), "\\frac{a}{b}"},
        {"a root with its index", Row({Of(MathNodeKind::Root, {Row({Id("x")}), Row({Num("3")})})}), "\\sqrt[3]{x}"},
        {"limits by default in display",
         Row({Limits(Of(MathNodeKind::Scripts, {sum, Row({Id("i")}), Row({Id("n")})}))}), "\\sum_{i}^{n}"},
        {"limits asked for in a fraction",
         Row({Of(MathNodeKind::Fraction,
                 {Row({Limits(Of(MathNodeKind::Scripts, {sum, Row({Id("i")}), Row({})}))}), Row({Num("2")})})}),
         "\\frac{\\sum\\limits_{i}}{2}"},
        {"a control word before a letter", Row({Id("α", "\\alpha"), Id("x")}), "\\alpha x"},
        {"an upright letter", Row({Upright(Id("d")), Id("x")}), "\\mathrm{d}x"},
        {"Hungarian text", Row({Leaf(MathNodeKind::Text, "ha ő")}), "\\text{ha ő}"},
        {"a colour and back", Row({Coloured(Id("x"), 0x0000FF), Id("y")}),
         "\\color[HTML]{FF0000}x\\color[HTML]{000000}y"},
        {"named and measured spaces", Row({Id("a"), Space(3.0 / 18), Id("b"), Space(0.5), Id("c")}),
         "a\\,b\\hspace{0.5000em}c"},
        {"a fence", Row({[] {
             MathNode f = Of(MathNodeKind::Fenced, {Row({Id("x")})});
             f.Open = "(";
             f.Close = ".";
             return f;
         }()}),
         "\\left(x\\right."},
        {"a control word after a line break", Row({[] {
             MathNode table;
             table.Kind = MathNodeKind::Table;
             table.Cells = {{Row({Id("a")})}, {Row({Op("≤", "\\leq", MathClass::Rel), Id("c")})}};
             return table;
         }()}),
         "\\begin{matrix}a\\\\\\leq c\\end{matrix}"},
        {"a group in a size switch, a control word before its letter",
         Row({[] {
                  MathNode group = Row({Id("a"), Id("β", "\\beta")});
                  group.Size = "\\tiny";
                  return group;
              }(),
              Id("b")}),
         "{\\tiny a\\beta}b"},
        {"a prescript on an empty base",
         Row({Of(MathNodeKind::Scripts, {Row({}), Row({}), Row({Num("14")})}), Id("C")}), "{}^{14}C"},
    };
    for (const WriteCase& c : cases)
        EXPECT_EQ(WriteTex(c.tree), c.tex) << c.what;
}

TEST(TexWriter, AnUnknownItemWritesNothing)
{
    MathNode unknown;
    unknown.Kind = MathNodeKind::Unknown;
    unknown.Where = {1, 2, 3, 4};
    const MathNode tree = Row({Id("a"), unknown, Id("b")});
    EXPECT_EQ(WriteTex(tree), "ab");
    // The rectangle is the only sign left of the item, so it must come back exactly as it was set.
    EXPECT_EQ(UnknownItems(tree), std::vector<TRect>{unknown.Where});
}

}  // namespace
