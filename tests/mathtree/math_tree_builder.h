/*
 * Composes MathNode trees by nested calls, so that a test can state its input tree in one
 * expression. Leaf makes a node that holds text and Parent makes one that holds children; most
 * other functions call one of these and then set the one or two fields their kind needs. Nodes are
 * passed and returned by value, so a tree owns its whole content and shares nothing with another.
 * The order of children carries their meaning, and an empty row fills the place of a script or
 * root index that is absent. The two functions at the end give ready-made trees for tests of
 * readers and writers.
 */
#pragma once

#include "mathtree/math_tree.h"

#include <string>
#include <utility>
#include <vector>

// Trees written as briefly as the formulas they stand for: Row({Mi("x"), Mo("="), Mn("2")}).
namespace build {

// Fields not set here keep MathNode's own defaults. The class is never worked out from the text,
// so a caller who needs something other than Ord must say so.
inline MathNode Leaf(MathNodeKind kind, std::string text, MathClass mathClass = MathClass::Ord)
{
    MathNode node;
    node.Kind = kind;
    node.Text = std::move(text);
    node.Class = mathClass;
    return node;
}

// The text stays one node whatever its length: Mi("sin") is a single identifier, not three
// letters.
inline MathNode Mi(std::string text, MathVariant variant = MathVariant::Normal)
{
    MathNode node = Leaf(MathNodeKind::Identifier, std::move(text));
    node.Variant = variant;
    return node;
}
inline MathNode Mn(std::string text) { return Leaf(MathNodeKind::Number, std::move(text)); }
// Bin is the default for every sign, even "=", so relations have to go through Rel to get the
// right class.
inline MathNode Mo(std::string text, MathClass mathClass = MathClass::Bin)
{
    return Leaf(MathNodeKind::Operator, std::move(text), mathClass);
}
inline MathNode Rel(std::string text) { return Mo(std::move(text), MathClass::Rel); }
inline MathNode LargeOp(std::string text) { return Mo(std::move(text), MathClass::Op); }
inline MathNode Mtext(std::string text) { return Leaf(MathNodeKind::Text, std::move(text)); }

// Neither the number nor the order of the children is checked here; the callers below keep the
// layout of each kind.
inline MathNode Parent(MathNodeKind kind, std::vector<MathNode> children)
{
    MathNode node;
    node.Kind = kind;
    node.Children = std::move(children);
    return node;
}

// Called without arguments it gives the empty row that Sup, Sub and Sqrt use for a part that is
// not there.
inline MathNode Row(std::vector<MathNode> children = {}) { return Parent(MathNodeKind::Row, std::move(children)); }

// There are three children in the fixed order base, sub, sup, even when one script is empty. With
// limits set the scripts belong below and above the base: MathMlWriter's tests expect munderover
// for a sum built so, and msubsup for an integral built without it.
inline MathNode Scripts(MathNode base, MathNode sub, MathNode sup, bool limits = false)
{
    // The moves fill the braced list only; the vector then copies from it, because the elements of
    // an initializer list are const.
    MathNode node = Parent(MathNodeKind::Scripts, {std::move(base), std::move(sub), std::move(sup)});
    node.Limits = limits;
    return node;
}
// The empty row takes the second place, so that the superscript stays third.
inline MathNode Sup(MathNode base, MathNode sup) { return Scripts(std::move(base), Row(), std::move(sup)); }
inline MathNode Sub(MathNode base, MathNode sub) { return Scripts(std::move(base), std::move(sub), Row()); }
inline MathNode Limits(MathNode base, MathNode under, MathNode over)
{
    return Scripts(std::move(base), std::move(under), std::move(over), true);
}

// Without the bar this is the binomial shape: the writer's tests expect a line thickness of 0 and
// parentheses around it.
inline MathNode Frac(MathNode numerator, MathNode denominator, bool bar = true)
{
    MathNode node = Parent(MathNodeKind::Fraction, {std::move(numerator), std::move(denominator)});
    node.Bar = bar;
    return node;
}

// The index is an empty row rather than a missing child, so a root has two children in either
// form.
inline MathNode Sqrt(MathNode radicand) { return Parent(MathNodeKind::Root, {std::move(radicand), Row()}); }
// The radicand comes first, the reverse of TeX's order: Root(Mi("x"), Mn("3")) is \sqrt[3]{x}.
inline MathNode Root(MathNode radicand, MathNode index)
{
    return Parent(MathNodeKind::Root, {std::move(radicand), std::move(index)});
}

// The body's nodes become direct children, with no row around them. Delimiters are spelled as in
// TeX, such as "(" or "\\langle", and "." stands for a side that shows none.
inline MathNode Fenced(std::string open, std::vector<MathNode> body, std::string close)
{
    MathNode node = Parent(MathNodeKind::Fenced, std::move(body));
    node.Open = std::move(open);
    node.Close = std::move(close);
    return node;
}

// The outer vector holds rows and the inner one the cells of a row. The nodes go to Cells, not
// Children, and rows may differ in length.
inline MathNode Table(std::string environment, std::vector<std::vector<MathNode>> cells)
{
    MathNode node;
    node.Kind = MathNodeKind::Table;
    node.Environment = std::move(environment);
    node.Cells = std::move(cells);
    return node;
}

// An array with its columns' alignment and the rules at its column and row boundaries.
inline MathNode Ruled(std::string align, std::vector<int> columnRules, std::vector<std::string> rowRules,
                      std::vector<std::vector<MathNode>> cells)
{
    // Rules count boundaries, the outer edges included, so n columns take n + 1 entries: "cc" goes
    // with {1, 1, 1}. Row rules are TeX commands, with "" for a boundary that has none. The
    // lengths are not checked.
    MathNode node = Table("array", std::move(cells));
    node.ColumnAlign = std::move(align);
    node.ColumnRules = std::move(columnRules);
    node.RowRules = std::move(rowRules);
    return node;
}

inline MathNode Accent(std::string tex, MathNode base)
{
    MathNode node = Parent(MathNodeKind::Accent, {std::move(base)});
    node.Tex = std::move(tex);
    return node;
}

inline MathNode Frame(std::vector<MathNode> body) { return Parent(MathNodeKind::Enclose, std::move(body)); }
inline MathNode Lines(std::vector<MathNode> lines) { return Parent(MathNodeKind::Lines, std::move(lines)); }

// A negative width pulls the next node back, as Space(-0.1667) does.
inline MathNode Space(double em)
{
    MathNode node;
    node.Kind = MathNodeKind::Space;
    node.Em = em;
    return node;
}

inline MathNode Unknown(TRect where)
{
    MathNode node;
    node.Kind = MathNodeKind::Unknown;
    node.Where = where;
    return node;
}

// A sign the tree knows by its TeX alone, as the recogniser reads a large operator.
inline MathNode Spelled(MathNode node, std::string tex)
{
    node.Tex = std::move(tex);
    return node;
}

// The lowest byte is red: 0x0000FF is written as #FF0000, and 0x804020 as #204080.
inline MathNode Colored(MathNode node, ColorValue color)
{
    node.Color = color;
    return node;
}

// x = (−b ± √(b² − 4ac)) / 2a
inline MathNode QuadraticFormula()
{
    return Row({Mi("x"), Rel("="),
                Frac(Row({Mo("\u2212"), Mi("b"), Mo("\u00B1"),
                          Sqrt(Row({Sup(Mi("b"), Mn("2")), Mo("\u2212"), Mn("4"), Mi("a"), Mi("c")}))}),
                     Row({Mn("2"), Mi("a")}))});
}

// One tree of each kind of node, with the variants and shapes that write differently.
inline std::vector<MathNode> TreesOfEveryKind()
{
    // The writer's DTD test validates each tree of this list and names a failing one by its
    // position, counted from 1. A new kind of node or a new shape has to be added here to be
    // covered there.
    return {
        QuadraticFormula(),
        Row({Mi("sin"), Mi("x"), Mo("+"), Sup(Mi("cos"), Mn("2")), Mi("y")}),
        Row({Limits(LargeOp("\u2211"), Row({Mi("i"), Rel("="), Mn("1")}), Mi("n")), Sup(Mi("i"), Mn("2"))}),
        Row({Scripts(LargeOp("\u222B"), Mi("a"), Mi("b")), Mi("f"), Mi("d"), Mi("x")}),
        Row({Limits(Mi("lim"), Row({Mi("x"), Rel("\u2192"), Mn("0")}), Row()), Mi("f")}),
        Row({Frac(Mi("n"), Mi("k"), false), Root(Mi("x"), Mn("3")), Sub(Mi("x"), Mi("i"))}),
        Row({Fenced("(", {Mi("a"), Mo("+"), Mi("b")}, ")"), Fenced("\\langle", {Mi("v")}, "."),
             Fenced("\\{", {Mi("x")}, "\\}")}),
        Row({Table("pmatrix", {{Mi("a"), Mi("b")}, {Mi("c"), Mi("d")}})}),
        Row({Mi("f"), Rel("="), Table("cases", {{Mn("0"), Mtext("if x < 0")}, {Mn("1"), Mtext("otherwise")}})}),
        Row({Table("array", {{Mn("1"), Mn("2")}}), Table("matrix", {{Mi("x")}})}),
        Row({Ruled("cc", {1, 1, 1}, {"\\hline", "\\hline", "\\hline"}, {{Mi("a"), Mi("b")}, {Mi("c"), Mi("d")}}),
             Fenced("(",
                    {Ruled("ccc", {1, 0, 2, 0}, {"", "\\cline{1-2}", ""},
                           {{Mn("1"), Mn("2"), Mn("3")}, {Mn("4"), Mn("5"), Mn("6")}})},
                    ")")}),
        Row({Accent("\\hat", Mi("a")), Accent("\\overline", Row({Mi("x"), Mi("y")})),
             Accent("\\underbrace", Row({Mi("a"), Mo("+"), Mi("b")})), Accent("\\vec", Mi("v"))}),
        Row({Frame({Mi("E"), Rel("="), Mi("m"), Sup(Mi("c"), Mn("2"))})}),
        Lines({Row({Mi("a"), Rel("="), Mn("1")}), Row({Mi("b"), Rel("="), Mn("2.5")})}),
        Row({Mi("a"), Space(1), Mi("b"), Space(-0.1667), Mi("c"), Unknown({1, 2, 3, 4})}),
        Row({Mi("\u03B1"), Mi("\u0393"), Mi("x", MathVariant::Upright), Mi("F", MathVariant::Bold),
             Mi("R", MathVariant::DoubleStruck), Mi("L", MathVariant::Calligraphic), Mi("g", MathVariant::Fraktur),
             Mi("v", MathVariant::BoldItalic), Mi("s", MathVariant::SansSerif), Mi("t", MathVariant::Monospace),
             Mi("ab", MathVariant::Italic)}),
        Row({Colored(Mi("x"), 0x0000FF), Colored(Frac(Mn("1"), Mn("2")), 0x00FF00), Mo("<"), Mtext("a & b \"q\"")}),
    };
}

}  // namespace build
