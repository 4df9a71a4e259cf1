// The MathML of a tree: MathML Core's elements for each construct, the operations a row leaves
// unwritten, the annotations, and validity against the MathML 3 DTD.
#include "mathtree/mathml_writer.h"

#include "mathtree/math_tree_builder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace build;

namespace {

// What lies between <semantics> and the first annotation: the presentation without its top row.
std::string Presentation(const MathNode& tree)
{
    // The search for the end relies on only the top row's closing tag standing directly before an
    // annotation; inner rows close before other elements. For a tree of the single letter x the
    // start tags take 17 characters and <mi>x</mi> the next 10, so the piece begins 17 after the
    // find and is 10 long.
    const std::string mathMl = WriteMathMl(tree);
    const std::string start = "<semantics><mrow>";
    const size_t from = mathMl.find(start);
    const size_t to = mathMl.rfind("</mrow><annotation");
    // Without this check a failed search would go on calculating with npos, which wraps round to a
    // small number. The whole text is returned instead, so the failing comparison shows what was
    // written.
    if (from == std::string::npos || to == std::string::npos)
        return "not written as presentation and annotations: " + mathMl;
    return mathMl.substr(from + start.size(), to - from - start.size());
}

// U+2062 stands between the factors of 4ac and 2a. There is none beside an operator, so the b
// after the minus sign has none before it.
TEST(MathMlWriter, QuadraticFormulaIsWrittenWithInvisibleTimesInItsProducts)
{
    EXPECT_EQ(Presentation(QuadraticFormula()),
              "<mi>x</mi><mo>=</mo><mfrac><mrow><mo>\u2212</mo><mi>b</mi><mo>\u00B1</mo><msqrt><msup><mi>b</mi>"
              "<mn>2</mn></msup><mo>\u2212</mo><mn>4</mn><mo>\u2062</mo><mi>a</mi><mo>\u2062</mo><mi>c</mi>"
              "</msqrt></mrow><mrow><mn>2</mn><mo>\u2062</mo><mi>a</mi></mrow></mfrac>");
}

// Covers the signs that a row leaves out as well as the elements. U+2061 follows a function name,
// even one with a script or a limit, if an argument comes next: sin x has it, sin + does not. A
// number before a bracket gets U+2062, while f before a bracket gets no sign at all.
TEST(MathMlWriter, EachConstructTakesItsCoreElements)
{
    // Rules at the outer edges are kept only as a frame, which needs all four sides. The "lcr"
    // table has a rule at its left but none at its right, so {1, 0, 2, 0} leaves just the inner
    // "none solid", and its last \hline is dropped too. Double rules and a partial \cline both
    // become "solid". Neighbouring digits join, 2 and 3 to 23, but a script or a colour of its own
    // keeps a digit apart. An Unknown node writes nothing, and the product around it still gets
    // its sign.
    const struct {
        MathNode Tree;
        std::string Expected;
    } cases[] = {
        {Row({Mi("sin"), Mi("x")}), "<mi>sin</mi><mo>\u2061</mo><mi>x</mi>"},
        {Row({Mi("f"), Fenced("(", {Mi("x")}, ")"), Mn("2"), Fenced("(", {Mi("y")}, ")")}),
         "<mi>f</mi><mrow><mo fence=\"true\" form=\"prefix\">(</mo><mi>x</mi><mo fence=\"true\" "
         "form=\"postfix\">)</mo></mrow><mn>2</mn><mo>\u2062</mo><mrow><mo fence=\"true\" form=\"prefix\">(</mo>"
         "<mi>y</mi><mo fence=\"true\" form=\"postfix\">)</mo></mrow>"},
        {Row({Limits(Mo("lim", MathClass::Op), Mi("n"), Row()), Mi("a")}),
         "<munder><mo>lim</mo><mi>n</mi></munder><mo>\u2061</mo><mi>a</mi>"},
        {Row({Sup(Mi("cos"), Mn("2")), Fenced("(", {Mi("y")}, ")")}),
         "<msup><mi>cos</mi><mn>2</mn></msup><mo>\u2061</mo><mrow><mo fence=\"true\" form=\"prefix\">(</mo><mi>y</mi>"
         "<mo fence=\"true\" form=\"postfix\">)</mo></mrow>"},
        {Row({Mi("sin"), Mo("+")}), "<mi>sin</mi><mo>+</mo>"},
        {Row({Limits(LargeOp("\u2211"), Row({Mi("i"), Rel("="), Mn("1")}), Mi("n")), Mi("i")}),
         "<munderover><mo>\u2211</mo><mrow><mi>i</mi><mo>=</mo><mn>1</mn></mrow><mi>n</mi></munderover><mi>i</mi>"},
        {Row({Sub(Spelled(LargeOp(""), "\\prod"), Mi("k"))}), "<msub><mo>\u220F</mo><mi>k</mi></msub>"},
        {Row({Spelled(LargeOp("\xD5"), "\\prod"), Spelled(LargeOp("\u222B"), "\\oint"), Mtext("a\xFF")}),
         "<mo>\u220F</mo><mo>\u222E</mo><mtext>a\uFFFD</mtext>"},
        {Row({Scripts(LargeOp("\u222B"), Mn("0"), Mn("1"))}), "<msubsup><mo>\u222B</mo><mn>0</mn><mn>1</mn></msubsup>"},
        {Row({Sub(Mi("x"), Mi("i"))}), "<msub><mi>x</mi><mi>i</mi></msub>"},
        {Row({Limits(Mi("lim"), Mi("n"), Row())}), "<munder><mi>lim</mi><mi>n</mi></munder>"},
        {Row({Frac(Mi("n"), Mi("k"), false)}),
         "<mrow><mo fence=\"true\" form=\"prefix\">(</mo><mfrac linethickness=\"0\"><mi>n</mi><mi>k</mi></mfrac>"
         "<mo fence=\"true\" form=\"postfix\">)</mo></mrow>"},
        {Row({Root(Row({Mi("x"), Mo("+"), Mn("1")}), Mn("3"))}),
         "<mroot><mrow><mi>x</mi><mo>+</mo><mn>1</mn></mrow><mn>3</mn></mroot>"},
        {Row({Fenced("\\langle", {Mi("v")}, ".")}),
         "<mrow><mo fence=\"true\" form=\"prefix\">\u27E8</mo><mi>v</mi></mrow>"},
        {Row({Table("pmatrix", {{Mi("a"), Mi("b")}, {Mi("c"), Mi("d")}})}),
         "<mrow><mo fence=\"true\" form=\"prefix\">(</mo><mtable><mtr><mtd><mi>a</mi></mtd><mtd><mi>b</mi></mtd></mtr>"
         "<mtr><mtd><mi>c</mi></mtd><mtd><mi>d</mi></mtd></mtr></mtable><mo fence=\"true\" form=\"postfix\">)</mo>"
         "</mrow>"},
        {Row({Table("cases", {{Mn("0")}})}),
         "<mrow><mo fence=\"true\" form=\"prefix\">{</mo><mtable columnalign=\"left\"><mtr><mtd><mn>0</mn></mtd></mtr>"
         "</mtable></mrow>"},
        {Row({Table("array", {{Mn("1"), Mn("2")}})}),
         "<mtable><mtr><mtd><mn>1</mn></mtd><mtd><mn>2</mn></mtd></mtr></mtable>"},
        {Row({Ruled("cc", {1, 1, 1}, {"\\hline", "\\hline\\hline", "\\hline"},
                    {{Mi("a"), Mi("b")}, {Mi("c"), Mi("d")}})}),
         "<mtable columnalign=\"center center\" rowlines=\"solid\" columnlines=\"solid\" "
         "frame=\"solid\"><mtr><mtd><mi>a</mi></mtd><mtd><mi>b</mi>"
         "</mtd></mtr><mtr><mtd><mi>c</mi></mtd><mtd><mi>d</mi></mtd></mtr></mtable>"},
        {Row({Ruled("lcr", {1, 0, 2, 0}, {"", "\\cline{1-2}", "", "\\hline"},
                    {{Mn("1"), Mn("2"), Mn("3")}, {Mn("4")}, {Mn("5")}})}),
         "<mtable columnalign=\"left center right\" rowlines=\"solid none\" columnlines=\"none solid\"><mtr><mtd>"
         "<mn>1</mn></mtd><mtd><mn>2</mn></mtd><mtd><mn>3</mn></mtd></mtr><mtr><mtd><mn>4</mn></mtd></mtr><mtr><mtd>"
         "<mn>5</mn></mtd></mtr></mtable>"},
        {Row({Accent("\\hat", Mi("a"))}), "<mover accent=\"true\"><mi>a</mi><mo stretchy=\"false\">^</mo></mover>"},
        {Row({Accent("\\underbrace", Row({Mi("a"), Mi("b")}))}),
         "<munder accentunder=\"true\"><mrow><mi>a</mi><mo>\u2062</mo><mi>b</mi></mrow>"
         "<mo stretchy=\"true\">\u23DF</mo></munder>"},
        {Row({Frame({Mi("x")})}), "<mrow style=\"border: 0.06em solid; padding: 0.15em\"><mi>x</mi></mrow>"},
        {Row({Mi("a"), Space(1), Space(-0.1667), Mtext("ha")}),
         "<mi>a</mi><mspace width=\"1em\"/><mspace width=\"-0.1667em\"/><mtext>ha</mtext>"},
        {Row({Mn("2"), Mn("3"), Mi("x"), Mn("2")}), "<mn>23</mn><mo>\u2062</mo><mi>x</mi><mn>2</mn>"},
        {Row({Sup(Mn("2"), Row({Mn("1"), Mn("0")})), Mn("1"), Colored(Mn("2"), 0xFF)}),
         "<msup><mn>2</mn><mn>10</mn></msup><mn>1</mn><mn mathcolor=\"#FF0000\">2</mn>"},
        {Row({Mi("x"), Unknown({0, 0, 5, 5}), Mi("y")}), "<mi>x</mi><mo>\u2062</mo><mi>y</mi>"},
    };
    // The expected text serves as the label, since a MathNode has no printed form here.
    for (const auto& c : cases)
        EXPECT_EQ(Presentation(c.Tree), c.Expected) << c.Expected;
}

// MathML sets an mi of one letter in italics and a longer one upright, so only a departure from
// that is written. Plain x needs nothing and an upright x needs "normal". A capital gamma is
// upright by default in the tree, so it says "normal", and its italic form says nothing. Two
// letters in italics have to say so.
TEST(MathMlWriter, VariantsAndColoursAreSaidOnlyWhereTheyDifferFromTheTokensOwn)
{
    // Colours store red in the lowest byte, so 0x804020 has to come out turned round as #204080. A
    // SystemColor value gives no mathcolor.
    const struct {
        MathNode Tree;
        std::string Expected;
    } cases[] = {
        {Mi("x"), "<mi>x</mi>"},
        {Mi("x", MathVariant::Upright), "<mi mathvariant=\"normal\">x</mi>"},
        {Mi("\u0393"), "<mi mathvariant=\"normal\">\u0393</mi>"},
        {Mi("\u0393", MathVariant::Italic), "<mi>\u0393</mi>"},
        {Mi("sin"), "<mi>sin</mi>"},
        {Mi("ab", MathVariant::Italic), "<mi mathvariant=\"italic\">ab</mi>"},
        {Mi("F", MathVariant::Bold), "<mi mathvariant=\"bold\">F</mi>"},
        {Mi("R", MathVariant::DoubleStruck), "<mi mathvariant=\"double-struck\">R</mi>"},
        {Mi("L", MathVariant::Calligraphic), "<mi mathvariant=\"script\">L</mi>"},
        {Colored(Mi("x"), 0x0000FF), "<mi mathcolor=\"#FF0000\">x</mi>"},
        {Colored(Mi("x"), SystemColor(8)), "<mi>x</mi>"},
        {Colored(Frac(Mn("1"), Mn("2")), 0x804020), "<mfrac mathcolor=\"#204080\"><mn>1</mn><mn>2</mn></mfrac>"},
    };
    // Each tree is put in a row because Presentation looks for the tags of the top row.
    for (const auto& c : cases)
        EXPECT_EQ(Presentation(Row({c.Tree})), c.Expected) << c.Expected;
}

// Beyond the escapes, the character U+0001 must disappear: XML 1.0 does not allow it, even as a
// character reference.
TEST(MathMlWriter, TextIsEscapedAsXml)
{
    EXPECT_EQ(Presentation(Row({Mo("<", MathClass::Rel), Mtext("a & \"b\"\x01")})),
              "<mo>&lt;</mo><mtext>a &amp; &quot;b&quot;</mtext>");
}

// Checks the frame around the presentation, which the other tests cut away through Presentation.
TEST(MathMlWriter, TheDocumentIsOneDisplayMathWithTheStarMathAnnotation)
{
    const MathNode tree = Row({Frac(Mi("a"), Mi("b")), Mo("+"), Mi("c")});
    const std::string mathMl = WriteMathMl(tree);
    EXPECT_TRUE(
        mathMl.starts_with("<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">"
                           "<semantics><mrow>"))
        << mathMl;
    // The closing tags are part of the search, so this annotation must be the last one in the
    // document.
    EXPECT_NE(mathMl.find("<annotation encoding=\"StarMath 5.0\">{a} over {b} + c</annotation></semantics></math>"),
              std::string::npos)
        << mathMl;
    // The declaration is off unless asked for; the next check asks for it and expects it before
    // <math>, on a line of its own.
    EXPECT_EQ(mathMl.find("<?xml"), std::string::npos);
    EXPECT_TRUE(WriteMathMl(tree, {.XmlDeclaration = true})
                    .starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<math xmlns="));
}

// Debian's w3c-sgml-lib; the path the XML catalogue's own copy may also take.
std::filesystem::path MathMl3Dtd()
{
    // The first path that exists wins.
    for (const char* path : {"/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-MathML3-20101021/mathml3.dtd",
                             "/usr/share/xml/schema/w3c/mathml/dtd/mathml3.dtd"}) {
        if (std::filesystem::exists(path))
            return path;
    }
    // An empty path means that the DTD is not installed, and the test then skips.
    return {};
}

// Writes each tree to a file and has xmllint validate it. It needs two things from the system, the
// DTD and the program, and skips when either is absent, so a skip says nothing about the writer.
TEST(MathMlWriter, EveryKindOfTreeIsValidAgainstTheMathMl3Dtd)
{
    const std::filesystem::path dtd = MathMl3Dtd();
    if (dtd.empty())
        GTEST_SKIP() << "the MathML 3 DTD (Debian w3c-sgml-lib) is not installed";
    // The shell also returns a non-zero status when it finds no such command, so this covers a
    // missing program. The output is discarded because only the status matters.
    if (std::system("xmllint --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xmllint (Debian libxml2-utils) is not installed";
    // The process number keeps test programs that run at the same time out of each other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("mathml_dtd_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    int index = 0;
    for (const MathNode& tree : TreesOfEveryKind()) {
        // The index is raised before use, so the first file is tree1, and the message below gives
        // the same number.
        const std::filesystem::path file = folder / ("tree" + std::to_string(++index) + ".mml");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before xmllint opens it.
        std::ofstream(file) << WriteMathMl(tree, {.XmlDeclaration = true});
        // --nonet keeps the check from fetching anything over the network. The quotes let the
        // paths contain spaces, and 2>&1 sends xmllint's complaints, which go to standard error,
        // into the pipe.
        const std::string command =
            "xmllint --noout --nonet --dtdvalid '" + dtd.string() + "' '" + file.string() + "' 2>&1";
        std::string output;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[512];
            // Reads to the end before pclose, so xmllint can write all its messages without losing
            // its reader.
            while (fgets(buffer, sizeof buffer, pipe) != nullptr)
                output += buffer;
            // pclose returns the command's exit status, which is 0 for a valid document. EXPECT
            // rather than ASSERT lets the remaining trees be checked and the folder be removed
            // afterwards.
            EXPECT_EQ(pclose(pipe), 0) << "tree " << index << ": " << output;
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
