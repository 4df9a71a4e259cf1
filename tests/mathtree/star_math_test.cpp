// LibreOffice Math's markup of a tree, which LibreOffice takes as it stands from the MathML's
// StarMath annotation.
#include "mathtree/star_math_writer.h"

#include "mathtree/math_tree_builder.h"

#include <gtest/gtest.h>

using namespace build;

namespace {

// Each tree is built, written and compared as a whole string, so the spaces between tokens are
// part of what is checked. EXPECT_EQ carries on after a mismatch, and one run therefore shows each
// case that differs.
TEST(StarMath, EachConstructIsWrittenInLibreOfficeMathsMarkup)
{
    // Operands that are absent are written as {}, as after an integral that ends its row or in a
    // blank matrix cell, because the markup expects something in that place. A fence given as "."
    // becomes none, which keeps left and right paired. Colours hold red in the lowest byte:
    // 0x0000FF is red, and 0x204080 gives 0x80, 0x40, 0x20, hence rgb 128 64 32. Lowercase Greek
    // is italic unless marked upright, capital Greek the reverse, and the i after the percent sign
    // marks italic. A negative space and an unknown item write nothing, and a frame leaves only
    // its content.
    const struct {
        MathNode Tree;
        std::string Expected;
    } cases[] = {
        {QuadraticFormula(), "x = {- b +- sqrt{{b}^{2} - 4 a c}} over {2 a}"},
        {Row({Frac(Mi("a"), Mi("b")), Mo("+"), Mi("c")}), "{a} over {b} + c"},
        {Row({Limits(LargeOp("\u2211"), Row({Mi("i"), Rel("="), Mn("1")}), Mi("n")), Sup(Mi("i"), Mn("2"))}),
         "sum from{i = 1} to{n} {i}^{2}"},
        {Row({Scripts(LargeOp("\u222B"), Mi("a"), Mi("b"))}), "int from{a} to{b} {}"},
        {Row({Limits(Spelled(LargeOp(""), "\\bigcup"), Mi("i"), Row()), Mi("A")}), "oper \u22C3 from{i} A"},
        {Row({Limits(Mi("lim"), Row({Mi("x"), Rel("\u2192"), Mn("0")}), Row()), Mi("f")}), "lim from{x toward 0} f"},
        {Row({Limits(Mo("lim", MathClass::Op), Mi("n"), Row()), Mi("a"), Mo("max", MathClass::Op), Mi("b")}),
         "lim from{n} a func max b"},
        {Row({Sub(Mi("x"), Mi("i")), Scripts(Mi("y"), Mn("1"), Mn("2"))}), "{x}_{i} {y}_{1}^{2}"},
        {Row({Limits(Mi("x"), Mi("a"), Mi("b"))}), "{x} csub{a} csup{b}"},
        {Row({Sqrt(Mi("x")), Root(Mi("x"), Mn("3")), Frac(Mi("n"), Mi("k"), false)}),
         "sqrt{x} nroot{3}{x} left ( binom{n}{k} right )"},
        {Row({Fenced("(", {Mi("a"), Mo("+"), Mi("b")}, ")"), Fenced("\\{", {Mi("x")}, "."), Fenced("|", {Mi("v")}, "|"),
              Fenced("\\langle", {}, "\\rangle")}),
         "left ( a + b right ) left lbrace x right none left lline v right rline left langle {} right rangle"},
        {Row({Table("matrix", {{Mi("a"), Mi("b")}, {Mi("c"), Mi("d")}})}), "matrix{a # b ## c # d}"},
        {Row({Table("pmatrix", {{Mn("1"), Row()}})}), "left ( matrix{1 # {}} right )"},
        {Row({Table("cases", {{Mn("0"), Mtext("ha")}})}), "left lbrace matrix{alignl 0 # alignl \"ha\"} right none"},
        {Row({Accent("\\hat", Mi("a")), Accent("\\overline", Mi("x")), Accent("\\underbrace", Mi("y"))}),
         "hat{a} overline{x} {y} underbrace {}"},
        {Row({Mi("\u03B1"), Mi("\u03B1", MathVariant::Upright), Mi("\u0393"), Mi("\u0393", MathVariant::Italic)}),
         "%ialpha %alpha %GAMMA %iGAMMA"},
        {Row({Mi("x", MathVariant::Upright), Mi("F", MathVariant::Bold), Mi("R", MathVariant::DoubleStruck), Mi("sin"),
              Mi("sgn")}),
         "nitalic x nitalic bold F setR sin func sgn"},
        {Row({Mi("a"), Rel("\u2264"), Mi("b"), Rel("\u2260"), Mi("c"), Mo("\u00D7"), Mo("\u2208")}),
         "a <= b <> c times in"},
        {Row({Mo("("), Mo("!"), Mtext("say \"hi\""), Mo("%")}), "\\( \"!\" \"say \\\"hi\\\"\" \"%\""},
        {Row({Mi("a"), Space(1), Space(0.1667), Space(-0.1667), Mi("b")}), "a ~ ` b"},
        {Row({Colored(Mi("x"), 0x0000FF), Colored(Mi("y"), 0x204080)}), "color red {x} color rgb 128 64 32 {y}"},
        {Lines({Row({Mi("a")}), Row({Mi("b")})}), "a newline b"},
        {Row({Frame({Mi("x")}), Unknown({0, 0, 1, 1})}), "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteStarMath(c.Tree), c.Expected);
}

}  // namespace
