// MathML as other programs write it, read as TeX that the TeX layout reads: each element's TeX,
// the ways the <math> element arrives, and a clear refusal of what is no MathML.
#include "mathtree/mathml_reader.h"

#include "mathtree/math_tree_builder.h"
#include "mathtree/mathml_writer.h"
#include "tex/tex_error.h"
#include "tex/tex_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only the opening tag; TexOfMath adds the closing one.
constexpr const char* kMath = "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">";

// A refusal comes back as text that starts with "error: ", so a comparison with the expected TeX
// fails and shows the reason instead of throwing.
std::string TexOf(std::string_view mathMl)
{
    // The result needs a name of its own, since the pointer taken from it below points into it.
    const auto result = ReadMathMlAsTex(mathMl);
    if (const auto* error = std::get_if<MathMlReadError>(&result))
        return "error: " + error->Message;
    return std::get<std::string>(result);
}

// The fragment may hold several elements side by side, as they all become children of one <math>.
std::string TexOfMath(const std::string& inside) { return TexOf(kMath + inside + "</math>"); }

// The mirror of TexOf: a text that is read although it should be refused shows up as "read as "
// and its TeX.
std::string ErrorOf(std::string_view mathMl)
{
    const auto result = ReadMathMlAsTex(mathMl);
    const auto* error = std::get_if<MathMlReadError>(&result);
    return error ? error->Message : "read as " + std::get<std::string>(result);
}

// Tex is compared character for character, so the spaces in it count as well.
struct Case {
    std::string MathMl;  // inside <math>
    std::string Tex;
};

// Two tests run over this table. A space follows a command only where a letter would otherwise
// join its name: "\\alpha x", but "\\alpha\\beta". A pair of brackets becomes \left and \right
// when it encloses its whole row and holds something tall: "(a+b)" stays plain and the fraction
// 1/2 gets them. A row that holds two pairs, "(\\frac{1}{2})(x)", stays plain, and so does one
// whose brackets say stretchy="false". A fraction without a line is \binom inside parentheses and
// \atop outside them.
const Case kCases[] = {
    {"<mi>x</mi><mo>=</mo><mn>2.5</mn>", "x=2.5"},
    {"<mi>&alpha;</mi><mo>&InvisibleTimes;</mo><mi>&#x3B2;</mi><mi>&#947;</mi>", "\\alpha\\beta\\gamma"},
    {"<mi>&alpha;</mi><mi>x</mi>", "\\alpha x"},
    {"<mi>sin</mi><mo>&ApplyFunction;</mo><mi>x</mi>", "\\sin x"},
    {"<mi>sgn</mi><mi>x</mi><mo>lim</mo><mo>arg max</mo>", "\\mathrm{sgn}x\\lim\\arg\\,\\max"},
    {"<mi mathvariant=\"normal\">d</mi><mi mathvariant=\"bold\">v</mi><mi mathvariant=\"double-struck\">R</mi>"
     "<mi>&#x1D431;</mi><mi>&reals;</mi><mi>&Gamma;</mi><mi mathvariant=\"italic\">&Gamma;</mi>",
     "\\mathrm{d}\\mathbf{v}\\mathbb{R}\\mathbf{x}\\mathbb{R}\\Gamma\\varGamma"},
    {"<mo>&le;</mo><mo>&#x2212;</mo><mo>&pm;</mo><mo>&times;</mo><mo>&rarr;</mo><mo>{</mo><mo>%</mo>",
     "\\leq-\\pm\\times\\to\\{\\%"},
    {"<mtext>if x &lt; 0 &amp; 50%</mtext>", "\\text{if x < 0 \\& 50\\%}"},
    {"<mfrac><mi>a</mi><mi>b</mi></mfrac><mo>+</mo><mi>c</mi>", "\\frac{a}{b}+c"},
    {"<mfrac linethickness=\"0\"><mi>n</mi><mi>k</mi></mfrac>", "{n \\atop k}"},
    {"<mrow><mo>(</mo><mfrac linethickness=\"0px\"><mi>n</mi><mi>k</mi></mfrac><mo>)</mo></mrow>", "\\binom{n}{k}"},
    {"<msqrt><mi>x</mi><mo>+</mo><mn>1</mn></msqrt><mroot><mi>x</mi><mn>3</mn></mroot>", "\\sqrt{x+1}\\sqrt[3]{x}"},
    {"<msup><mi>x</mi><mn>2</mn></msup><msub><mi>a</mi><mi>i</mi></msub>"
     "<msubsup><mi>y</mi><mn>1</mn><mn>2</mn></msubsup><msup><mrow><mi>a</mi><mo>+</mo><mi>b</mi></mrow><mi>n</mi>"
     "</msup>",
     "x^{2}a_{i}y_{1}^{2}{a+b}^{n}"},
    {"<munderover><mo>&sum;</mo><mrow><mi>i</mi><mo>=</mo><mn>1</mn></mrow><mi>n</mi></munderover><mi>i</mi>",
     "\\sum_{i=1}^{n}i"},
    {"<munderover><mo>&int;</mo><mi>a</mi><mi>b</mi></munderover><msubsup><mo>&int;</mo><mn>0</mn><mn>1</mn>"
     "</msubsup>",
     "\\int\\limits_{a}^{b}\\int_{0}^{1}"},
    {"<munder><mi>lim</mi><mrow><mi>x</mi><mo>&rarr;</mo><mn>0</mn></mrow></munder>", "\\lim_{x\\to0}"},
    {"<mover accent=\"true\"><mi>a</mi><mo>^</mo></mover><mover><mrow><mi>x</mi><mi>y</mi></mrow><mo>&#xAF;</mo>"
     "</mover><mover><mi>v</mi><mo>&#x2192;</mo></mover><munder><mi>x</mi><mo>&#x23DF;</mo></munder>",
     "\\hat{a}\\overline{xy}\\vec{v}\\underbrace{x}"},
    {"<mover><mrow><mi>d</mi><mi>r</mi></mrow><mo stretchy=\"false\">&#x2192;</mo></mover>"
     "<mover><mi>x</mi><mo stretchy=\"true\">~</mo></mover>",
     "\\vec{dr}\\widetilde{x}"},
    {"<mover><mi>x</mi><mi>n</mi></mover><munder><mi>x</mi><mi>k</mi></munder>"
     "<munderover><mi>x</mi><mn>1</mn><mn>2</mn></munderover>",
     "\\overset{n}{x}\\underset{k}{x}\\overset{2}{\\underset{1}{x}}"},
    {"<mrow><mo>(</mo><mi>a</mi><mo>+</mo><mi>b</mi><mo>)</mo></mrow>", "(a+b)"},
    {"<mrow><mo>(</mo><mfrac><mn>1</mn><mn>2</mn></mfrac><mo>)</mo></mrow>", "\\left(\\frac{1}{2}\\right)"},
    {"<mrow><mo>(</mo><mfrac><mn>1</mn><mn>2</mn></mfrac><mo>)</mo><mo>(</mo><mi>x</mi><mo>)</mo></mrow>",
     "(\\frac{1}{2})(x)"},
    {"<mrow><mo stretchy=\"false\">(</mo><mfrac><mn>1</mn><mn>2</mn></mfrac><mo stretchy=\"false\">)</mo></mrow>",
     "(\\frac{1}{2})"},
    {"<mrow><mo>&langle;</mo><mfrac><mn>1</mn><mn>2</mn></mfrac><mo>|</mo></mrow>",
     "\\left\\langle\\frac{1}{2}\\right|"},
    {"<mrow><mo>(</mo><mtable><mtr><mtd><mi>a</mi></mtd><mtd><mi>b</mi></mtd></mtr><mtr><mtd><mi>c</mi></mtd>"
     "<mtd><mi>d</mi></mtd></mtr></mtable><mo>)</mo></mrow>",
     "\\begin{pmatrix}a & b \\\\ c & d\\end{pmatrix}"},
    {"<mrow><mo>{</mo><mtable columnalign=\"left\"><mtr><mtd><mn>0</mn></mtd><mtd><mtext>if x</mtext></mtd></mtr>"
     "</mtable></mrow>",
     "\\begin{cases}0 & \\text{if x}\\end{cases}"},
    {"<mtable columnalign=\"right left\"><mtr><mtd><mi>a</mi></mtd><mtd><mi>b</mi></mtd><mtd><mi>c</mi></mtd></mtr>"
     "</mtable><mtable><mlabeledtr><mtd><mtext>(1)</mtext></mtd><mtd><mi>x</mi></mtd></mlabeledtr></mtable>",
     "\\begin{array}{rll}a & b & c\\end{array}\\begin{matrix}x\\end{matrix}"},
    {"<mtable frame=\"solid\" rowlines=\"none solid\" columnlines=\"solid\"><mtr><mtd><mi>a</mi></mtd><mtd><mi>b</mi>"
     "</mtd><mtd><mi>c</mi></mtd></mtr><mtr><mtd><mn>1</mn></mtd></mtr><mtr><mtd><mn>2</mn></mtd></mtr></mtable>",
     "\\begin{array}{|c|c|c|}\\hline a & b & c \\\\ 1 \\\\ \\hline 2 \\\\ \\hline\\end{array}"},
    {"<mtable columnalign=\"left right\" columnlines=\"none dashed\" rowlines=\"bogus\"><mtr><mtd><mi>a</mi></mtd>"
     "<mtd><mi>b</mi></mtd><mtd><mi>c</mi></mtd></mtr></mtable>",
     "\\begin{array}{lr|r}a & b & c\\end{array}"},
    {"<mrow><mo>(</mo><mtable columnlines=\"none solid\"><mtr><mtd><mn>1</mn></mtd><mtd><mn>0</mn></mtd><mtd>"
     "<mi>x</mi></mtd></mtr></mtable><mo>)</mo></mrow><mrow><mo>[</mo><mtable rowlines=\"solid\"><mtr><mtd><mi>a</mi>"
     "</mtd></mtr><mtr><mtd><mi>b</mi></mtd></mtr></mtable><mo>]</mo></mrow>",
     "\\left(\\begin{array}{cc|c}1 & 0 & x\\end{array}\\right)\\begin{bmatrix}a \\\\ \\hline b\\end{bmatrix}"},
    {"<mfenced><mi>a</mi><mi>b</mi></mfenced><mfenced open=\"[\" close=\"]\" separators=\";\"><mi>x</mi></mfenced>",
     "\\left(a,b\\right)\\left[x\\right]"},
    {"<mi>a</mi><mspace width=\"0.1667em\"/><mspace width=\"1em\"/><mspace width=\"thickmathspace\"/>"
     "<mspace width=\"-3mu\"/><mspace width=\"0.5em\"/><mi>b</mi>",
     "a\\,\\quad\\;\\!\\hspace{0.5em}b"},
    {"<mstyle mathcolor=\"#f00\"><mi>x</mi></mstyle><mi mathcolor=\"blue\">y</mi><mi mathcolor=\"nonsense\">z</mi>",
     "\\textcolor[HTML]{FF0000}{x}\\textcolor[HTML]{0000FF}{y}z"},
    {"<mpadded><mphantom><mi>x</mi></mphantom></mpadded><menclose notation=\"box\"><mi>y</mi></menclose>"
     "<mfoo><mi>z</mi></mfoo><maction><mi>u</mi><mi>w</mi></maction>",
     "\\phantom{x}yzu"},
    {"<mmultiscripts><mi>X</mi><mi>a</mi><none/><mprescripts/><mi>b</mi><mi>c</mi></mmultiscripts>",
     "{}_{b}^{c}{X}_{a}"},
    {"<semantics><mrow><mi>x</mi></mrow><annotation encoding=\"application/x-tex\">y</annotation></semantics>", "x"},
    {"<semantics><mrow/><annotation encoding=\"application/x-tex\">\\frac{1}{2}</annotation></semantics>",
     "\\frac{1}{2}"},
    {"<!-- a note --><mi><![CDATA[x<y]]></mi>", "x<y"},
};

// In tables a short list of attributes repeats its last entry: columnalign "right left" over three
// columns gives "rll", and columnlines "solid" rules every inner boundary. A dashed line becomes a
// solid one, while an unknown word such as "bogus" gives no line. The label of an mlabeledtr is
// dropped. Scripts set under and over need \limits on \int, which sets them at its side by
// default, but not on \sum. An unknown element gives way to its content, and maction to its first
// child.
TEST(MathMlReader, EachElementBecomesTheTexThatLaysItOut)
{
    for (const Case& c : kCases)
        EXPECT_EQ(TexOfMath(c.MathMl), c.Tex) << c.MathMl;
}

// Runs the same table through the TeX parser, so that what the reader writes also stays within the
// commands ParseTex knows. The text itself is compared in the test before.
TEST(MathMlReader, WhatItWritesTheTexReaderReads)
{
    for (const Case& c : kCases) {
        const std::string tex = TexOfMath(c.MathMl);
        const auto parsed = ParseTex(tex);
        const auto* error = std::get_if<TexError>(&parsed);
        // The pointer is null when the parse succeeded, so the message is asked for only when
        // there is an error to describe.
        EXPECT_EQ(error, nullptr) << tex << ": " << (error ? TexErrorMessage(*error) : "");
    }
}

// All the texts hold the same formula, so whatever surrounds or decorates the element must leave
// no trace in the result.
TEST(MathMlReader, FindsTheMathElementWhereverItArrives)
{
    // In turn: the bare element; an XML declaration and a DOCTYPE that itself contains the word
    // math; a namespace prefix on every tag; an HTML clipboard fragment with an unquoted attribute
    // and a <mathematics> tag before the real one; and single quotes, line breaks inside a tag,
    // spaces around the x and text after the end.
    const char* texts[] = {
        "<math><mi>x</mi></math>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE math PUBLIC \"-//W3C//DTD MathML 3.0//EN\" "
        "\"mathml3.dtd\">\n<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"><mi>x</mi></math>",
        "<m:math xmlns:m=\"http://www.w3.org/1998/Math/MathML\"><m:mrow><m:mi>x</m:mi></m:mrow></m:math>",
        "<html><body><!--StartFragment--><p>The <mathematics>: <math display=block><mi>x</mi></math></p>"
        "<!--EndFragment--></body></html>",
        "<math\n  display='block'\n>\n  <mrow>\n    <mi> x </mi>\n  </mrow>\n</math>\n trailing text",
    };
    for (const char* text : texts)
        EXPECT_EQ(TexOf(text), "x") << text;
}

// Joins writer and reader, so a change in the form one of them uses shows up here even when the
// other's own tests still pass.
TEST(MathMlReader, ReadsBackWhatTheMathMlWriterWrites)
{
    using namespace build;
    // The declaration is switched on so that the reader has to pass it. The writer's invisible
    // times signs between 4, a and c must vanish again, and its U+2212 must become a plain "-".
    EXPECT_EQ(TexOf(WriteMathMl(QuadraticFormula(), {.XmlDeclaration = true})),
              "x=\\frac{-b\\pm\\sqrt{b^{2}-4ac}}{2a}");
    // The writer spells pmatrix as a row of two parentheses around an mtable, and the reader has
    // to put the environment together again. The function application sign after sin leaves only
    // the space in "\\sin x".
    EXPECT_EQ(TexOf(WriteMathMl(Row({Limits(LargeOp("\u2211"), Row({Mi("i"), Rel("="), Mn("1")}), Mi("n")),
                                     Table("pmatrix", {{Mi("a")}}), Mi("sin"), Mi("x")}))),
              "\\sum_{i=1}^{n}\\begin{pmatrix}a\\end{pmatrix}\\sin x");
    // With every boundary ruled, the writer can use frame, rowlines and columnlines together, so
    // no rule is lost: {1, 1, 1} returns as "|c|c|" and the three \hline return in their places.
    EXPECT_EQ(TexOf(WriteMathMl(Row({Ruled("cc", {1, 1, 1}, {"\\hline", "\\hline", "\\hline"},
                                           {{Mi("a"), Mi("b")}, {Mi("c"), Mi("d")}})}))),
              "\\begin{array}{|c|c|}\\hline a & b \\\\ \\hline c & d \\\\ \\hline\\end{array}");
}

// The messages are compared whole, so a change of wording has to be made here too.
TEST(MathMlReader, RefusesWhatIsNoMathMlWithAReason)
{
    const struct {
        std::string Text;
        std::string Message;
    } cases[] = {
        {"", "The MathML cannot be read: no <math> element found."},
        {"<mathematics/> <p>math</p>", "The MathML cannot be read: no <math> element found."},
        {"<math><mi>x</mi>", "The MathML cannot be read: the <math> element is not closed."},
        {"<math><mi>x</mo></math>", "The MathML cannot be read: </mo> at line 1 closes no open element of its name."},
        {"<math>\n<mi>&bogus;</mi></math>", "The MathML cannot be read: unknown entity &bogus; at line 2."},
        {"<math><mi>a & b</mi></math>", "The MathML cannot be read: an '&' at line 1 starts no entity."},
        {"<math><mi x=\"1></math>", "The MathML cannot be read: an attribute value at line 1 is not closed."},
        {"<math><mi", "The MathML cannot be read: the tag <mi> at line 1 is not closed."},
        {"<math><!-- x </math>", "The MathML cannot be read: a comment at line 1 is not closed."},
        {"<math><mrow></mrow></math>", "The MathML holds nothing to lay out."},
        {"<math/>", "The MathML holds nothing to lay out."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.Text), c.Message) << c.Text;
}

// Checks both sides of the limit of 40 elements: input far beyond it is refused, and input exactly
// at it is read.
TEST(MathMlReader, BoundsHowDeepElementsNest)
{
    // These elements are never closed, yet the expected message is about depth. The limit must
    // therefore act while the tags are being opened, before the end of the text is reached.
    std::string deep = "<math>";
    for (int i = 0; i < 100000; ++i)
        deep += "<mrow>";
    EXPECT_EQ(ErrorOf(deep), "The MathML cannot be read: the MathML nests deeper than 40 elements.");
    // This one reaches the limit exactly: <math>, 38 <msqrt> and the <mi> make 40 open elements at
    // the innermost point. One more <msqrt> would go beyond it.
    std::string within = "<math>";
    for (int i = 0; i < 38; ++i)
        within += "<msqrt>";
    within += "<mi>x</mi>";
    // As many closing tags as opening ones, since an element left open would be refused for that
    // instead.
    for (int i = 0; i < 38; ++i)
        within += "</msqrt>";
    within += "</math>";
    const std::string tex = TexOf(within);
    // The start is enough to tell nested roots from an error text, which would begin with "error:
    // ".
    EXPECT_TRUE(tex.starts_with("\\sqrt{\\sqrt{")) << tex;
    // The 38 nested roots must also pass the TeX parser, so its own bound on nesting, if lowered,
    // has to stay above what the reader lets through.
    const auto parsed = ParseTex(tex);
    EXPECT_EQ(std::get_if<TexError>(&parsed), nullptr);
}

}  // namespace
