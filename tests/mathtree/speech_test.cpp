// The spoken form of a tree in both languages of the texts, as ClearSpeak reads mathematics.
#include "mathtree/speech.h"

#include "mathtree/math_tree_builder.h"
#include "support/lang_texts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace build;

namespace {

// The language is state shared by the whole test program, so it is reset on both sides of each
// test. The reset before a test gives it the state in which SpeakMath answers in Hungarian, which
// the first test below relies on without loading anything. The reset after it keeps the English
// loaded by UseEnglish from reaching tests that run later in the same process.
class Speech : public ::testing::Test {
protected:
    void SetUp() override { ResetLanguageState(); }
    void TearDown() override { ResetLanguageState(); }

    // Switches the texts to English by way of a real language file: a copy is put in a fresh
    // folder, the language code is pointed at that folder, and only then is the language loaded.
    // The order matters, because loading needs both the file and the folder in place. ASSERT
    // macros return from the function they stand in, so this one has to return void.
    void UseEnglish()
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QFile::copy(DATA_DIR "/lang/Tovira2_E.lng", folder_.filePath("Tovira2_E.lng")));
        InitLanguage(folder_.path() + "/");
        LoadLanguage("E");
        // Confirms that the file was really read, so that a wrong path shows up here and not only
        // as a long list of Hungarian sentences where English was expected.
        ASSERT_TRUE(LanguageFileLoaded());
    }

private:
    // GoogleTest makes a new fixture object for each test, so the folder lives for one test and is
    // deleted with the object, after TearDown has run.
    QTemporaryDir folder_;
};

// One tree with its expected sentence in each language, kept together so that a new construct
// can't be added for one language and forgotten for the other.
struct Spoken {
    MathNode Tree;
    std::string English;
    std::string Hungarian;
};

std::vector<Spoken> Constructs()
{
    // The cases pair short and long forms of a construct. A single-digit or all-digit exponent
    // needs no closing words, so digits 1 and 0 in a row give "to the power 10", while the
    // exponent i x is closed with "end exponent" to show where it stops. Likewise a over b is read
    // plainly, but the quadratic formula names its numerator and denominator. Neighbouring digits
    // join into one number: 1, 0, 2, 4 is read as 1024. An integral sign spelled \oint is read as
    // a contour integral, so the spelling outweighs the sign. A sign without words, such as
    // U+2203, comes through unchanged.
    return {
        {QuadraticFormula(),
         "x equals the fraction with numerator negative b plus or minus the square root of b squared minus 4 a c and "
         "denominator 2 a",
         "x egyenlő tört, számláló: mínusz b plusz-mínusz négyzetgyök b négyzet mínusz 4 a c, nevező: 2 a"},
        {Row({Frac(Mi("a"), Mi("b")), Mo("+"), Frac(Mn("1"), Mn("2"))}), "a over b plus 1 over 2",
         "a per b plusz 1 per 2"},
        {Row({Sup(Mi("x"), Mn("3")), Mo("\u2212"), Sup(Mi("x"), Mi("n")), Mo("+"), Sup(Mi("e"), Mn("10"))}),
         "x cubed minus x to the n-th power plus e to the power 10", "x köb mínusz x, kitevő: n plusz e, kitevő: 10"},
        {Row({Sup(Mi("e"), Row({Mi("i"), Mi("x")})), Scripts(Mi("x"), Mi("i"), Mn("2"))}),
         "e raised to the exponent i x, end exponent x sub i squared",
         "e, kitevő: i x, kitevő vége x alsó index i négyzet"},
        {Row({Sup(Mn("2"), Row({Mn("1"), Mn("0")})), Rel("="), Mn("1"), Mn("0"), Mn("2"), Mn("4")}),
         "2 to the power 10 equals 1024", "2, kitevő: 10 egyenlő 1024"},
        {Row({Sub(Mi("a"), Row({Mi("n"), Mo("+"), Mn("1")}))}), "a sub n plus 1, end sub",
         "a alsó index n plusz 1, index vége"},
        {Row({Limits(LargeOp("\u2211"), Row({Mi("i"), Rel("="), Mn("1")}), Mi("n")), Sup(Mi("i"), Mn("2"))}),
         "the sum from i equals 1 to n of i squared", "szumma, alsó határ: i egyenlő 1, felső határ: n: i négyzet"},
        {Row({Scripts(LargeOp("\u222B"), Mi("a"), Mi("b")), Mi("f"), Mi("d"), Mi("x")}),
         "the integral from a to b of f d x", "integrál, alsó határ: a, felső határ: b: f d x"},
        {Row({Limits(Mi("lim"), Row({Mi("x"), Rel("\u2192"), Mn("0")}), Row()), Mi("f")}),
         "the limit as x approaches 0 of f", "határérték, ha x tart 0: f"},
        {Row({Limits(Mo("lim", MathClass::Op), Mi("n"), Row()), Mi("a"), Mo("+"), LargeOp("\u2211"), Mi("x")}),
         "the limit as n of a plus the sum of x", "határérték, ha n: a plusz szumma x"},
        {Row({Mi("sin"), Mi("x"), Mo("+"), Sup(Mi("cos"), Mn("2")), Mi("y"), Mo("+"), Mi("sgn"), Mi("z")}),
         "sine of x plus cosine squared of y plus sgn of z", "szinusz x plusz koszinusz négyzet y plusz sgn z"},
        {Row({Root(Mi("x"), Mn("3")), Root(Mi("y"), Mi("n"))}), "the cube root of x the n-th root of y",
         "köbgyök x n-edik gyök y"},
        {Row({Fenced("(", {Mi("a"), Mo("+"), Mi("b")}, ")"), Fenced("[", {Mi("c")}, "]"), Fenced("|", {Mi("x")}, "|")}),
         "open paren a plus b close paren open bracket c close bracket the absolute value of x",
         "nyitó zárójel a plusz b záró zárójel nyitó szögletes zárójel c záró szögletes zárójel x abszolút értéke"},
        {Row({Frac(Mi("n"), Mi("k"), false)}), "n choose k", "n alatt a k"},
        {Row({Limits(Spelled(LargeOp(""), "\\sum"), Mi("i"), Row()),
              Sub(Spelled(LargeOp("\u222B"), "\\oint"), Mi("C"))}),
         "the sum over i of the contour integral over C of", "szumma, alsó határ: i: körintegrál, alsó határ: C:"},
        {Row({Table("pmatrix", {{Mi("a"), Mi("b")}, {Mi("c"), Mi("d")}})}),
         "the 2 by 2 matrix; row 1: a, b; row 2: c, d", "mátrix, 2 sor, 2 oszlop; 1. sor: a, b; 2. sor: c, d"},
        {Row({Table("vmatrix", {{Mn("1"), Mn("0"), Mn("2")}})}), "the 1 by 3 determinant; row 1: 1, 0, 2",
         "determináns, 1 sor, 3 oszlop; 1. sor: 1, 0, 2"},
        {Row({Table("cases", {{Mn("0"), Mtext("if x < 0")}, {Mn("1"), Mtext("otherwise")}})}),
         "2 cases; case 1: 0, if x < 0; case 2: 1, otherwise", "2 eset; 1. eset: 0, if x < 0; 2. eset: 1, otherwise"},
        {Row({Mi("\u03B1"), Mi("\u0393"), Mi("\u03C6"), Mi("\u03D5"), Rel("\u2264"), Mi("\u03C0")}),
         "alpha capital gamma phi phi is less than or equal to pi",
         "alfa nagy gamma fí fí kisebb vagy egyenlő, mint pí"},
        {Row({Accent("\\hat", Mi("a")), Accent("\\vec", Mi("v")), Accent("\\overline", Mi("z"))}),
         "a hat vector v z bar", "a kalap v vektor z felülvonás"},
        {Row({Mi("a"), Mo(","), Mi("b"), Mo("\u2208"), Mi("S"), Space(1), Mo("\u2203")}),
         "a, b is an element of S \u2203", "a, b eleme S \u2203"},
        {Row({Frame({Mi("E")}), Unknown({1, 1, 2, 2})}), "boxed E, end box unknown sign",
         "keretben: E, keret vége ismeretlen jel"},
        {Lines({Row({Mi("a"), Rel("="), Mn("1")}), Row({Mi("b")})}), "line 1: a equals 1; line 2: b",
         "1. sor: a egyenlő 1; 2. sor: b"},
    };
}

TEST_F(Speech, HungarianReadsEachConstructInItsOwnWordOrder)
{
    for (const Spoken& c : Constructs())
        EXPECT_EQ(SpeakMath(c.Tree), c.Hungarian);
}

// Runs the same trees as the Hungarian test, after the language has been switched. SpeakMath takes
// no language argument, so the loaded texts alone decide the outcome.
TEST_F(Speech, EnglishReadsEachConstructAsClearSpeakDoes)
{
    UseEnglish();
    for (const Spoken& c : Constructs())
        EXPECT_EQ(SpeakMath(c.Tree), c.English);
}

// Guards against a kind of node that yields no speech at all. The wording isn't compared, and
// since no language file is loaded the trees are read in the state left by the reset.
TEST_F(Speech, EveryKindOfTreeIsReadInWords)
{
    for (const MathNode& tree : TreesOfEveryKind())
        EXPECT_FALSE(SpeakMath(tree).empty());
}

}  // namespace
