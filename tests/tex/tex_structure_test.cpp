/*
 * Checks the tree the parser builds from TeX source against tables of source and expected text.
 * Each test hands its table to one loop, which has ParsedTree parse a source and write out its
 * tree, then compares the strings whole. In that text a blank parts the atoms of a list, a prefix
 * such as bin: or rel: gives an atom's class, ordinary atoms have no prefix, and scripts follow as
 * ^{...} and _{...}. The cases share no state, so their order is free, but a change to the
 * notation touches many tables at once.
 */
#include "tex_parsed.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

namespace {

using Cases = std::vector<std::pair<std::string_view, std::string_view>>;

// A mismatch does not stop the loop, so one run shows the failing rows of a table, each with its
// TeX source.
void ExpectTrees(const Cases& cases)
{
    for (const auto& [tex, tree] : cases)
        EXPECT_EQ(ParsedTree(tex), tree) << tex;
}

// A colon is a relation and ! a closing mark, while | and / are ordinary. The typed - and * become
// U+2212 and U+2217. A % drops the rest of its line, so the + on the next line follows x directly.
TEST(TexStructure, LettersDigitsAndOperatorsGetTheirClasses)
{
    ExpectTrees({
        {"a+b=c", "a bin:+ b rel:= c"},
        {"2x-3", "2 x bin:\u2212 3"},
        {"f(x),y;z", "f open:( x close:) punct:, y punct:; z"},
        {"[a]!|b|/c:d*e", "open:[ a close:] close:! | b | / c rel:: d bin:\u2217 e"},
        {"a < b > c", "a rel:< b rel:> c"},
        {"x % a comment\n+y", "x bin:+ y"},
    });
}

// The superscript is written first whatever the source order: x_i^2 gives x^{2}_{i}. In {x^2}_i
// the subscript belongs to the group, not to x. A script at the start or after a space gets the
// empty atom {} as its base, since a space cannot carry one.
TEST(TexStructure, ScriptsAttachToTheAtomBeforeThem)
{
    ExpectTrees({
        {"x^2", "x^{2}"},
        {"x_i^2", "x^{2}_{i}"},
        {"a_{ij}b^{jk}", "a_{i j} b^{j k}"},
        {"x^{2^{n}}", "x^{2^{n}}"},
        {"{x^2}_i", "{x^{2}}_{i}"},
        {"^2", "{}^{2}"},
        {"x\\sp{2}\\sb 3", "x^{2}_{3}"},
        {"x^\\alpha", "x^{\u03b1}"},
        {"\\,^2", "space3 {}^{2}"},
    });
}

// A ^ after primes adds to their list instead of being a second superscript, so f'^2 holds the
// prime and then 2.
TEST(TexStructure, PrimesAreASuperscriptThatACaretAddsTo)
{
    ExpectTrees({
        {"f'", "f^{\u2032}"},
        {"f''(x)", "f^{\u2032 \u2032} open:( x close:)"},
        {"f'^2", "f^{\u2032 2}"},
        {"a^{\\prime}", "a^{\u2032}"},
    });
}

// An argument without braces is one token, so \frac12 is 1 over 2. \over instead splits the list
// it stands in, up to the enclosing braces or, without any, the whole formula.
TEST(TexStructure, FractionsKeepTheirPartsStyleAndBar)
{
    ExpectTrees({
        {"\\frac{a}{b}", "inner:frac(a|b)"},
        {"\\frac12", "inner:frac(1|2)"},
        {"\\dfrac{1}{x}", "inner:dfrac(1|x)"},
        {"\\tfrac{1}{2}m", "inner:tfrac(1|2) m"},
        {"\\binom{n}{k}", "inner:binom()(n|k)"},
        {"{a \\over b+c}", "{inner:frac(a|b bin:+ c)}"},
        {"1 \\over 2", "inner:frac(1|2)"},
        {"\\frac{\\frac{a}{b}}{c}", "inner:frac(inner:frac(a|b)|c)"},
    });
}

// The index is parsed as a list of its own, so n+1 keeps its bin:+. Digits are not joined into
// numbers: 27 is two atoms.
TEST(TexStructure, RadicalsTakeAnOptionalIndex)
{
    ExpectTrees({
        {"\\sqrt{2}", "sqrt(2)"},
        {"\\sqrt[3]{27}", "sqrt[3](2 7)"},
        {"\\sqrt[n+1]x", "sqrt[n bin:+ 1](x)"},
        {"\\sqrt{\\sqrt{x}}", "sqrt(sqrt(x))"},
    });
}

// The kind sets the default: sums and \lim take D, integrals and \sin take S. \limits then forces
// L and \nolimits S, while \displaylimits turns an integral's S into D. The star of \operatorname*
// changes S to D.
TEST(TexStructure, BigOperatorsAndFunctionsPlaceTheirLimitsByKind)
{
    ExpectTrees({
        {"\\sum_{i=1}^{n} i", "op:\u2211/D^{n}_{i rel:= 1} i"},
        {"\\int_a^b", "op:\u222b/S^{b}_{a}"},
        {"\\int\\limits_a^b", "op:\u222b/L^{b}_{a}"},
        {"\\sum\\nolimits_i", "op:\u2211/S_{i}"},
        {"\\oint\\displaylimits", "op:\u222e/D"},
        {"\\prod \\iint \\bigcup \\bigcap", "op:\u220f/D op:\u222c/S op:\u22c3/D op:\u22c2/D"},
        {"\\lim_{x\\to 0}", "op:word(lim)/D_{x rel:\u2192 0}"},
        {"\\max \\min \\sup \\inf", "op:word(max)/D op:word(min)/D op:word(sup)/D op:word(inf)/D"},
        {"\\sin^2\\theta", "op:word(sin)/S^{2} \u03b8"},
        {"\\log_2 8", "op:word(log)/S_{2} 8"},
        {"\\operatorname{rank}(A)", "op:word(rank)/S open:( A close:)"},
        {"\\operatorname*{argmax}_x", "op:word(argmax)/D_{x}"},
    });
}

// \left and \right fold what they enclose into one inner atom, so the ^2 after \right) raises the
// whole. A dot stands for no delimiter. \big to \Bigg are sizes 1 to 4 and ordinary atoms; the l,
// r and m forms give open, close and rel, and with that other spacing.
TEST(TexStructure, DelimitersKeepTheirShapesAndSizes)
{
    ExpectTrees({
        {"\\left(\\frac{a}{b}\\right)^2", "inner:left( inner:frac(a|b) right)^{2}"},
        {"\\left[x\\right]", "inner:left[ x right]"},
        {"\\left\\{ x \\right\\}", "inner:left{ x right}"},
        {"\\left\\lbrace x \\right\\rbrace", "inner:left{ x right}"},
        {"\\left| x \\right\\|", "inner:left| x right||"},
        {"\\left\\vert x \\right\\Vert", "inner:left| x right||"},
        {"\\left.\\frac{df}{dx}\\right|_{x=0}", "inner:left. inner:frac(d f|d x) right|_{x rel:= 0}"},
        {"\\left\\langle x \\right\\rangle", "inner:left< x right>"},
        {"\\left\\lfloor x \\right\\rceil", "inner:leftlfloor x rightrceil"},
        {"\\big( \\Big[ \\bigg| \\Bigg\\}", "big1( big2[ big3| big4}"},
        {"\\bigl( x \\bigr) \\Bigm|", "open:big1( x close:big1) rel:big2|"},
        {"\\langle x,y\\rangle", "open:\u2329 x punct:, y close:\u232a"},
    });
}

// The tree text does not show the font of a math group, so a wrong one would pass here;
// tex_symbols_test.cpp checks it. In text, runs of blanks shrink to one and inner braces vanish.
TEST(TexStructure, FontGroupsAndTextKeepTheirWords)
{
    ExpectTrees({
        {"\\mathrm{d}x", "{d} x"},
        {"\\mathbf{v}", "{v}"},
        {"\\text{if } x", "word(if ) x"},
        {"\\mbox{a  b}", "word(a b)"},
        {"\\text{a{b}c\\ d~e\\{}", "word(abc d e{)"},
        {"\\textbf{x}\\textit{y}", "word(x) word(y)"},
        {"{\\rm d}x", "{d} x"},
    });
}

TEST(TexStructure, AccentsCoverTheirBase)
{
    ExpectTrees({
        {"\\bar{x}", "bar(x)"},
        {"\\overline{AB}", "overline(A B)"},
        {"\\hat\\theta", "hat(\u03b8)"},
        {"\\tilde{f} \\vec{v} \\dot{x} \\ddot{x}", "tilde(f) vec(v) dot(x) ddot(x)"},
        {"\\widehat{ab}\\widetilde{c}", "widehat(a b) widetilde(c)"},
    });
}

// The numbers are in mu, 18 to the em, so \qquad is 36. A style switch is an item of the list and
// encloses nothing; its place decides what it governs.
TEST(TexStructure, SpacesAndStylesStandInTheList)
{
    ExpectTrees({
        {"a\\,b\\:c\\;d\\!e", "a space3 b space4 c space5 d space-3 e"},
        {"a\\quad b\\qquad c", "a space18 b space36 c"},
        {"a~b\\ c", "a space0 b space0 c"},
        {"\\displaystyle x\\textstyle y", "style:display x style:text y"},
    });
}

// After the name come the two delimiters, a dot for none, then the column letters and the cells, a
// comma between cells and a semicolon between rows. Delimiters make the whole an inner atom.
// Vmatrix shows four bars because each side is a double one.
TEST(TexStructure, MatricesKeepRowsColumnsAndDelimiters)
{
    ExpectTrees({
        {"\\begin{matrix} x & y \\\\ z & w \\end{matrix}", "matrix..[cc](x,y;z,w)"},
        {"\\begin{pmatrix} a & b \\\\ c & d \\end{pmatrix}", "inner:matrix()[cc](a,b;c,d)"},
        {"\\begin{bmatrix}1\\\\2\\\\\\end{bmatrix}", "inner:matrix[][c](1;2)"},
        {"\\begin{Bmatrix}a\\end{Bmatrix}", "inner:matrix{}[c](a)"},
        {"\\begin{vmatrix}a&b\\\\c\\end{vmatrix}", "inner:matrix||[cc](a,b;c)"},
        {"\\begin{Vmatrix}a\\end{Vmatrix}", "inner:matrix||||[c](a)"},
        {"\\begin{cases} x & x\\geq 0\\\\ -x & x<0\\end{cases}",
         "inner:matrix{.[ll](x,x rel:\u2265 0;bin:\u2212 x,x rel:< 0)"},
        {"\\begin{array}{l c r} 1 & 2 & 3 \\end{array}", "matrix..[lcr](1,2,3)"},
        {"\\begin{array}{cc} a & \\\\ & b \\end{array}", "matrix..[cc](a,;,b)"},
        {"\\begin{array}{|l||c|} a & b \\\\ \\hline\\hline c & d \\\\ \\cline{1-1} \\cline{2-2} \\end{array}",
         "matrix..[|l||c|](a,b;--c,d~1-1~2-2)"},
        {"\\begin{array}{c} \\hline a \\\\ \\hline \\end{array}", "matrix..[c](-a-)"},
        {"\\matrix{a & b \\cr c & d}", "matrix..[cc](a,b;c,d)"},
        {"\\pmatrix{1 \\cr 2 \\cr}", "inner:matrix()[c](1;2)"},
        {"\\cases{1 & x>0 \\cr 0 & {\\rm else}}", "inner:matrix{.[ll](1,x rel:> 0;0,{e l s e})"},
        {"\\begin{pmatrix} a \\cr b \\end{pmatrix}", "inner:matrix()[c](a;b)"},
        {"\\sum_{\\substack{i<n \\\\ j}} x", "op:\u2211/D_{substack..[c](i rel:< n;j)} x"},
    });
}

// The lines of align pair a right-aligned and a left-aligned column, the = after & keeping its
// space as after {}; a \tag leaves its cell for the right of its line. A \\ outside any
// environment makes the formula gather's lines.
TEST(TexStructure, LinesKeepTheirRowsCellsAndTags)
{
    ExpectTrees({
        {"\\begin{align} a &= b \\tag{1} \\\\ &= c & d &= e \\end{align}",
         "align(a,{} rel:= b tag((1));,{} rel:= c,d,{} rel:= e)"},
        {"\\begin{align*} x \\\\[2pt] y \\\\* z \\end{align*}", "align(x;y;z)"},
        {"\\begin{gather} a \\\\ b \\tag*{A} \\notag \\end{gather}", "gather(a;b tag(A))"},
        {"\\begin{multline} a \\\\ b \\\\ c \\end{multline}", "multline(a;b;c)"},
        {"\\begin{eqnarray*} a &=& b \\end{eqnarray*}", "eqnarray(a,{} rel:= {},b)"},
        {"\\begin{alignat}{2} a &= b \\end{alignat}", "align(a,{} rel:= b)"},
        {"\\left(\\begin{aligned} a &= b \\tag{1} \\end{aligned}\\right)",
         "inner:left( align(a,{} rel:= b tag((1))) right)"},
        {"\\begin{equation}\\begin{split} a &= b \\end{split}\\tag{4}\\end{equation}", "align(a,{} rel:= b) tag((4))"},
        {"a = b \\\\ c \\tag{2} \\\\[1ex] d", "gather(a rel:= b;c tag((2));d)"},
        {"$a \\\\ b$", "gather(a;b)"},
        {"\\eqref{eq:1} \\ref{s}", "word((eq:1)) word(s)"},
    });
}

// These share the node of \binom, with the delimiters written after its name and none for \atop,
// so \choose must give what \binom gives.
TEST(TexStructure, InfixFractionsTakeTheListsAroundThem)
{
    ExpectTrees({
        {"{n \\choose k}", "{inner:binom()(n|k)}"},
        {"a \\atop b", "inner:binom(a|b)"},
        {"n \\brack k", "inner:binom[](n|k)"},
        {"n \\brace k", "inner:binom{}(n|k)"},
        {"1 \\over 2", "inner:frac(1|2)"},
    });
}

// A pmatrix at the start is content and must survive, even with blanks before it and b after it.
TEST(TexStructure, PastedWrappersAndLabelsFallAway)
{
    ExpectTrees({
        {"$x+1$", "x bin:+ 1"},
        {"$$ x $$", "x"},
        {"\\[x\\]", "x"},
        {"\\(x\\)", "x"},
        {"\\begin{equation} x \\label{eq:one_1} \\end{equation}", "x"},
        {"\\begin{equation*} x \\nonumber \\notag \\end{equation*}", "x"},
        {"  \\begin{pmatrix}a\\end{pmatrix} b", "inner:matrix()[c](a) b"},
    });
}

// The base sits in an inner op atom with limits fixed at L, so the mark stays above or below in
// any style. The outer atom takes the base's class: = stays a relation, while the list bc is
// ordinary.
TEST(TexStructure, MarksOverAndUnderKeepTheirBaseAndSpaceAsItDoes)
{
    ExpectTrees({
        {"\\stackrel{def}{=}", "rel:{op:{rel:=}/L^{d e f}}"},
        {"\\overset{!}{=}", "rel:{op:{rel:=}/L^{close:!}}"},
        {"\\underset{x}{\\lim}", "op:{op:{op:word(lim)/D}/L_{x}}/S"},
        {"\\overset{a}{bc}", "{op:{b c}/L^{a}}"},
        {"\\underline{x}", "underline{x}"},
        {"\\underbrace{a+b}_{n}", "op:underbrace{a bin:+ b}/L_{n}"},
        {"\\overbrace{xy}^2", "op:overbrace{x y}/L^{2}"},
        {"\\overrightarrow{AB}\\overleftarrow c", "overrightarrow{A B} overleftarrow{c}"},
        {"\\xrightarrow{f}\\xleftarrow[g]{}", "rel:xrightarrow{f} rel:xleftarrow[g]{}"},
        {"\\not=\\not\\in", "rel:not{rel:=} rel:not{rel:\u2208}"},
        {"\\breve a\\check b\\acute c\\grave d\\mathring e", "breve(a) check(b) acute(c) grave(d) mathring(e)"},
    });
}

// The gap after the word mod is a third of an em, 6 of its 18 mu. \pod keeps the parentheses
// without the word, \mod the word without the parentheses.
TEST(TexStructure, OperatorsAndModuliSpaceAsTeXs)
{
    ExpectTrees({
        {"\\mathop{Tr}_A", "op:{T r}/D_{A}"},
        {"\\mathop{sn}\\limits^x", "op:{s n}/L^{x}"},
        {"\\mathrel{:=}\\mathbin{\\star}", "rel:{rel:: rel:=} bin:{bin:\u22c6}"},
        {"a\\bmod b", "a bin:word(mod) b"},
        {"a\\pmod{n}", "a space18 open:( word(mod) kern0.333333em {n} close:)"},
        {"a\\pod n", "a space18 open:( {n} close:)"},
        {"a\\mod{n}", "a space18 word(mod) kern0.333333em {n}"},
    });
}

// An em counts as 10pt, so 3pt is 0.3em and 1in, which is 72.27pt, is 7.227em; ex stays ex. 12px
// is 12/96 of an inch, 9.03375pt, so 0.903375em. The comma in 1,5pc is a decimal point: 1.5 times
// 12pt is 18pt, or 1.8em. Vertical space leaves nothing in the list.
TEST(TexStructure, LengthsAreReadInTheirUnits)
{
    ExpectTrees({
        {"\\hspace{1em}\\hspace*{-2pt}\\hspace{ 1.5 ex }", "kern1em kern-0.2em kern1.5ex"},
        {"\\kern3pt\\kern-.5em\\hskip 1in x", "kern0.3em kern-0.5em kern7.227em x"},
        {"\\mkern18mu\\mskip-3mu", "kern1em kern-0.166667em"},
        {"\\hspace{1cm}\\hspace{10mm}\\hspace{12px}\\hspace{1,5pc}",
         "kern2.84528em kern2.84528em kern0.903375em kern1.8em"},
        {"\\vspace{2mm}x\\smallskip\\medskip\\bigskip", "x"},
        {"\\phantom{x}\\hphantom{y}\\vphantom{z}\\smash{w}", "phantom{x} hphantom{y} vphantom{z} smash{w}"},
    });
}

// Plain text is one word; with math or another text command inside it becomes a group, whose words
// keep the blanks at their edges as the gap to their neighbours.
TEST(TexStructure, TextKeepsItsSpacesAndTheMathInIt)
{
    ExpectTrees({
        {"\\mbox{if $x>0$}", "{word(if ) {x rel:> 0}}"},
        {"\\text{$a$ and $b$}", "{{a} word( and ) {b}}"},
        {"\\hbox{a}\\vbox{b}", "word(a) word(b)"},
        {"\\text{a \\textbf{b} c}", "{word(a ) word(b) word( c)}"},
        {"\\textit{}", "word()"},
    });
}

// The wrapper runs to the end of its group, so a second \color nests in the first, and \Huge x
// \over y has the size around the whole fraction. Around a single = it stays a relation. In rgb,
// 0.5 times 255 is 127.5, rounded to 128, which is hex 80.
TEST(TexStructure, SizesAndColoursHoldTheRestOfTheirGroup)
{
    ExpectTrees({
        {"{\\large x y} z", "{size120{x y}} z"},
        {"a {\\tiny =} b", "a {rel:size50{rel:=}} b"},
        {"\\Huge x \\over y", "inner:size249{inner:frac(x|y)}"},
        {"\\color{red} x", "colorFF0000{x}"},
        {"{\\color{blue} a \\color{green} b}", "{color0000FF{a color00FF00{b}}}"},
        {"\\textcolor{red}{=}", "rel:colorFF0000{rel:=}"},
        {"\\color[rgb]{0,0.5,1}x\\textcolor[RGB]{255,0,0}{y}\\textcolor[HTML]{00ff80}z",
         "color0080FF{x colorFF0000{y} color00FF80{z}}"},
    });
}

}  // namespace
