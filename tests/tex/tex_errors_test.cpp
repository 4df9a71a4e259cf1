/*
 * Pins down the message and position the TeX parser gives for wrong input. ParseMessage returns
 * "line:column: message", or an empty string when the text parses, and the tables compare it
 * whole. Lines and columns start at 1. The later tests build inputs at a limit and past it, for
 * nesting, length and number of atoms; where a text breaks several limits, the one reached first
 * in reading order is reported.
 */
#include "tex_parsed.h"

#include "tex/tex_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

TEST(TexErrors, EachNamesTheConstructAndItsPosition)
{
    // A missing argument is reported at the command that wants it: in \sqrt{\frac} six characters
    // stand before \frac, which puts it at column 7. A group left open is reported where it was
    // opened, a surplus closing where it stands. A prime counts as a superscript, so x^2' has a
    // double one.
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"\\sqrt{\\frac}", "1:7: missing argument for \\frac"},
        {"\\frac{a}", "1:1: missing argument for \\frac"},
        {"x_", "1:2: missing argument for _"},
        {"x^}", "1:2: missing argument for ^"},
        {"\\hat^2", "1:1: missing argument for \\hat"},
        {"x^^2", "1:3: double superscript"},
        {"x^2^3", "1:4: double superscript"},
        {"x__2", "1:3: double subscript"},
        {"x_1_2", "1:4: double subscript"},
        {"x^2'", "1:4: double superscript"},
        {"\\left( x", "1:1: extra \\left"},
        {"{\\left( x}", "1:2: extra \\left"},
        {"x \\right)", "1:3: extra \\right"},
        {"\\undefinedcommand{x}", "1:1: \\undefinedcommand is not known"},
        {"a\\'b", "1:2: \\' is not known"},
        {"\\begin{pmatrix} a & b", "1:1: missing \\end for pmatrix"},
        {"\\begin{tabular} a \\end{tabular}", "1:1: environment tabular is not known"},
        {"\\begin{matrix} a \\end{pmatrix}", "1:18: \\end{pmatrix} ends another environment"},
        {"a \\end{matrix}", "1:3: extra \\end{matrix}"},
        {"}", "1:1: extra }"},
        {"{x", "1:1: missing closing }"},
        {"\\sqrt[3{x}", "1:6: missing closing ]"},
        {"\\text{ab", "1:6: missing closing }"},
        {"$x", "1:1: missing closing $"},
        {"$$x$", "1:1: missing closing $$"},
        {"\\[x", "1:1: missing closing \\]"},
        {"\\begin{equation} x", "1:1: missing closing \\end{equation}"},
        {"\\begin{equation} x \\end{equation*}", "1:20: \\end{equation*} ends another environment"},
        {"$a$ and $b$", "1:5: misplaced a"},
        {"a & b", "1:3: misplaced &"},
        {"{a \\\\ b}", "1:4: misplaced \\\\"},
        {"x^{a \\\\ b}", "1:6: misplaced \\\\"},
        {"a \\\\ b & c", "1:8: misplaced &"},
        {"\\begin{gather} a & b \\end{gather}", "1:18: misplaced &"},
        {"\\begin{multline} a \\\\ & b \\end{multline}", "1:23: misplaced &"},
        {"\\begin{eqnarray} a &=& b & c \\end{eqnarray}", "1:26: more columns than the array declares"},
        {"\\begin{align} a \\tag{1} b \\tag{2} \\end{align}", "1:27: misplaced \\tag"},
        {"a \\cr b", "1:3: misplaced \\cr"},
        {"a \\hline b", "1:3: misplaced \\hline"},
        {"\\begin{array}{c} a \\\\ \\cline{2} \\end{array}", "1:23: missing argument for \\cline"},
        {"\\begin{array}{c} a \\\\ \\cline{2-1} \\end{array}", "1:23: missing argument for \\cline"},
        {"\\matrix{a & b", "1:8: missing closing }"},
        {"\\matrix a", "1:1: missing argument for \\matrix"},
        {"a \\\\[2pt b", "1:5: missing closing ]"},
        {"\\tag", "1:1: missing argument for \\tag"},
        {"a $ b", "1:3: misplaced $"},
        {"x\\limits", "1:2: misplaced \\limits"},
        {"#", "1:1: misplaced #"},
        {"x\\begin{equation}", "1:2: misplaced \\begin{equation}"},
        {"\\text{a^b}", "1:8: misplaced ^"},
        {"\\text{\\alpha}", "1:7: \\alpha is not known"},
        {"\\left< x \\right\\alpha", "1:16: \\alpha is not a delimiter"},
        {"\\big x", "1:6: x is not a delimiter"},
        {"\\left", "1:1: missing argument for \\left"},
        {"\\begin{array}{lx} a \\end{array}", "1:16: x is not a column of array (l, c or r)"},
        {"\\begin{array}{} a \\end{array}", "1:14: } is not a column of array (l, c or r)"},
        {"\\begin{array}{c} a & b \\end{array}", "1:20: more columns than the array declares"},
        {"a \\over b \\over c", "1:11: ambiguous \\over: put one of them in braces"},
        {"\\text{\u4e2d}", "1:7: \u4e2d cannot be drawn: not in code page 1250"},
        {"x+\u4e2d", "1:3: \u4e2d cannot be drawn: not in code page 1250"},
        {"x\\", "1:2: misplaced \\"},
        {"\u00e1\u00e9\n  x}", "2:4: extra }"},  // columns count characters, not bytes
        {"a % comment }\n\\foo", "2:1: \\foo is not known"},
    };
    for (const auto& [tex, message] : cases)
        EXPECT_EQ(ParseMessage(tex), message) << tex;
}

// Lengths, colours and the arguments of the structures: the part that is wrong, where it stands.
TEST(TexErrors, MisusedLengthsColoursAndStructuresNameTheirPart)
{
    // An unknown part is named where it starts: in \hspace{3xy} the unit stands at column 10. A
    // number without a unit, or a unit without a number, counts as a missing argument and points
    // at the command. \mkern refuses pt. Colour values must fit their model: rgb rejects 2, RGB
    // wants three numbers and HTML rejects the G.
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"\\hspace{3xy}", "1:10: xy is not known"},
        {"\\hspace{3}", "1:1: missing argument for \\hspace"},
        {"\\hspace{em}", "1:1: missing argument for \\hspace"},
        {"\\hspace 3pt", "1:1: missing argument for \\hspace"},
        {"\\kern x", "1:1: missing argument for \\kern"},
        {"\\kern-3", "1:1: missing argument for \\kern"},
        {"\\kern3pp", "1:7: pp is not known"},
        {"\\mkern3pt", "1:8: pt is not known"},
        {"\\vspace{1}", "1:1: missing argument for \\vspace"},
        {"\\color{purplish}x", "1:8: purplish is not known"},
        {"\\color x", "1:1: missing argument for \\color"},
        {"\\textcolor{red}", "1:1: missing argument for \\textcolor"},
        {"\\textcolor[cmyk]{0,1,1,0}{x}", "1:12: cmyk is not known"},
        {"\\textcolor[rgb]{2,0,0}{x}", "1:17: 2,0,0 is not known"},
        {"\\textcolor[RGB]{255,0}{x}", "1:17: 255,0 is not known"},
        {"\\textcolor[HTML]{FF00G0}{x}", "1:18: FF00G0 is not known"},
        {"\\textcolor[rgb{1,0,0}{x}", "1:11: missing closing ]"},
        {"\\stackrel{a}", "1:1: missing argument for \\stackrel"},
        {"\\underbrace", "1:1: missing argument for \\underbrace"},
        {"\\xrightarrow[a{b}", "1:13: missing closing ]"},
        {"\\not", "1:1: missing argument for \\not"},
        {"\\phantom}", "1:1: missing argument for \\phantom"},
        {"\\mbox{if $x}", "1:12: extra }"},
        {"\\mbox{if $x", "1:10: missing closing $"},
        {"\\text{\\foo}", "1:7: \\foo is not known"},
        {"\\pmod", "1:1: missing argument for \\pmod"},
        {"\\mathop", "1:1: missing argument for \\mathop"},
        {"{\\large}}", "1:9: extra }"},
    };
    for (const auto& [tex, message] : cases)
        EXPECT_EQ(ParseMessage(tex), message) << tex;
}

TEST(TexErrors, TextThatIsNotUtf8IsRefusedWhereItBreaks)
{
    // A lead byte with nothing after it. The column is that of the first byte of the broken
    // sequence, so two good characters before it give 3.
    EXPECT_EQ(ParseMessage("ab\xC3"), "1:3: the text is not UTF-8");
    EXPECT_EQ(ParseMessage("a\xC0\xAF"), "1:2: the text is not UTF-8");             // overlong
    EXPECT_EQ(ParseMessage("\\text{\xED\xA0\x80}"), "1:7: the text is not UTF-8");  // a surrogate
}

TEST(TexErrors, AtomsRememberWhereTheyWereTyped)
{
    const auto result = ParseTex("\u00e1 +\n  \\frac{x}{y}");
    const MathList& list = std::get<TexFormula>(result).list;
    ASSERT_EQ(list.atoms.size(), 3u);
    EXPECT_EQ(list.atoms[1].where, (SourcePosition{1, 3}));
    EXPECT_EQ(list.atoms[2].where, (SourcePosition{2, 3}));
}

TEST(TexErrors, NestingPastTheLimitStops)
{
    // Repeats open, then puts x, then repeats close; close is empty for commands that take their
    // argument without braces.
    const auto nested = [](int depth, std::string_view open, std::string_view close) {
        std::string tex;
        for (int i = 0; i < depth; ++i)
            tex += open;
        tex += "x";
        for (int i = 0; i < depth; ++i)
            tex += close;
        return tex;
    };
    EXPECT_EQ(ParseMessage(nested(kTexMaxNesting, "{", "}")), "");
    EXPECT_EQ(ParseMessage(nested(kTexMaxNesting + 1, "{", "}")), "1:101: nested deeper than 100");
    // \sqrt and its space take six characters, so after 101 of them column 607 is where the
    // argument of the last one starts.
    EXPECT_EQ(ParseMessage(nested(kTexMaxNesting + 1, "\\sqrt ", "")), "1:607: nested deeper than 100");
    // This text is also far past the length limit, yet nesting is reported, at the 101st brace:
    // 101 * 3 = 303.
    EXPECT_EQ(ParseMessage(nested(100000, "x^{", "}")), "1:303: nested deeper than 100");
    EXPECT_EQ(ParseMessage(nested(100000, "\\left(", "\\right)")), "1:601: nested deeper than 100");
    // \tiny and \color each add a level, so one repeat of 16 characters counts twice: 50 repeats
    // reach the limit, and the next \tiny stands at 50 * 16 + 1 = 801.
    EXPECT_EQ(ParseMessage(nested(100000, "\\tiny\\color{red}", "")), "1:801: nested deeper than 100");
}

// Characters count, not bytes, also those of a comment.
TEST(TexErrors, TextPastTheLengthLimitStopsAtItsFirstCharacterTooMany)
{
    // One less than the limit, which leaves room for the x. Spaces add no atoms, so the atom limit
    // stays out of play.
    const std::string spaces(kTexMaxLength - 1, ' ');
    EXPECT_EQ(ParseMessage("x" + spaces), "");
    EXPECT_EQ(ParseMessage("x" + spaces + "y"), "1:100001: longer than 100000 characters");
    std::string comment = "x%";
    // Together with "x%" this makes exactly 100000 characters but 199998 bytes, so a limit counted
    // in bytes would fail here.
    for (int i = 0; i < kTexMaxLength - 2; ++i)
        comment += "\u00e9";
    EXPECT_EQ(ParseMessage(comment), "");
    EXPECT_EQ(ParseMessage(comment + "\u00e9"), "1:100001: longer than 100000 characters");
    // The line break counts towards the length but restarts the column: 2 + 99999 characters are
    // one too many, and the last space is the one named.
    EXPECT_EQ(ParseMessage("x\n" + spaces), "2:99999: longer than 100000 characters");
}

TEST(TexErrors, ResultsPastTheAtomLimitStop)
{
    EXPECT_EQ(ParseMessage(std::string(kTexMaxAtoms, 'x')), "");
    EXPECT_EQ(ParseMessage(std::string(kTexMaxAtoms + 1, 'x')), "1:10001: more than 10000 atoms");
    // Each & counts towards the limit though the cells are empty: \begin{matrix} takes 14 columns,
    // so the 10001st & stands at 10015. The text is also too long, but the atom limit is met
    // first.
    EXPECT_EQ(ParseMessage("\\begin{matrix}" + std::string(1000000, '&')), "1:10015: more than 10000 atoms");
    // Again past the length limit as well, but the 101st brace already stops the parser.
    EXPECT_EQ(ParseMessage(std::string(1000000, '{')), "1:101: nested deeper than 100");
}

}  // namespace
