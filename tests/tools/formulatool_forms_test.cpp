// formulatool giving a formula's structure back: as TeX and MathML files, in info, and in what
// its pictures say they show.
#include "tool_run.h"

#include "platform/picture_note_png.h"

#include <regex>

using testing::HasSubstr;
using testing::StartsWith;
using namespace tool_test;

namespace {

// Checks that formulatool can turn a stored formula back into text, as TeX, MathML or spoken
// words. Most tests start with Typed(), which has the tool's tex command build a formula file in
// the test's folder; that file then goes to export or info, and the result is compared with the
// TeX it came from. The round trip therefore depends on both directions, and a failure may lie in
// reading TeX as well as in writing it.
class FormulatoolForms : public FormulatoolTest {
protected:
    // A formula file of the TeX, laid out as formulatool tex lays it out.
    std::string Typed(const std::string& tex, const std::string& name)
    {
        const std::string frm = (dir_ / name).string();
        const ToolRun run = RunTool({"tex", tex, frm});
        // An ASSERT would not compile in a function that returns a value, so a failure is recorded
        // here and the test goes on with the path.
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        return frm;
    }
};

TEST_F(FormulatoolForms, ExportWritesTheTexOrTheMathMlThatTheOutputsExtensionNames)
{
    const std::string frm = Typed("\\frac{a}{b}+x^{2}", "f.frm");
    const fs::path tex = dir_ / "f.tex";
    // The capitals are deliberate: the extension has to be recognised whatever its case.
    const fs::path mml = dir_ / "f.MML";
    for (const fs::path& out : {tex, mml}) {
        const ToolRun run = RunTool({"export", frm, out.string()});
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
    }
    EXPECT_EQ(ReadAll(tex), "\\frac{a}{b}+x^{2}\n");
    const std::string mathMl = ReadAll(mml);
    EXPECT_THAT(mathMl, StartsWith("<?xml"));
    EXPECT_THAT(mathMl, HasSubstr("<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">"));
    EXPECT_THAT(mathMl, HasSubstr("<mfrac>"));
    EXPECT_THAT(mathMl, HasSubstr("<annotation encoding=\"application/x-tex\">\\frac{a}{b}+x^{2}</annotation>"));
    EXPECT_EQ(mathMl.back(), '\n');
}

TEST_F(FormulatoolForms, ABatchWritesEveryFormulaInTheFormatAsked)
{
    const std::string a = Typed("\\sqrt{y}", "a.frm");
    const std::string b = Typed("\\alpha", "b.frm");
    const fs::path out = dir_ / "out";
    // The test does not create the out folder, so the command has to. Each output takes its
    // input's name with the format as extension, a.frm becoming out/a.tex.
    const ToolRun run = RunTool({"export", "--format", "tex", "--out-dir", out.string(), a, b});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(ReadAll(out / "a.tex"), "\\sqrt{y}\n");
    EXPECT_EQ(ReadAll(out / "b.tex"), "\\alpha\n");
    ASSERT_EQ(RunTool({"export", "--format", "mml", "--out-dir", out.string(), a}).ExitCode, 0);
    EXPECT_THAT(ReadAll(out / "a.mml"), HasSubstr("<msqrt>"));
}

// A user sign has no TeX form: info says where it is and gives no TeX, export writes nothing.
TEST_F(FormulatoolForms, AnItemWithoutATexFormIsNamedAndNoTextFormIsWritten)
{
    const ToolRun info = RunTool({"info", "--library", library_, formula_});
    ASSERT_EQ(info.ExitCode, 0) << info.Err;
    // The two opening brackets require at least one entry in without_tex; an empty list would read
    // "[]". For info this is a result and no failure, so it still exits with 0, while export of
    // the same formula exits with 1.
    EXPECT_THAT(info.Out, HasSubstr("\"tex\":null,\"speech\":null,\"without_tex\":[["));
    const fs::path tex = dir_ / "small.tex";
    const ToolRun run = RunTool({"export", "--library", library_, formula_, tex.string()});
    EXPECT_EQ(run.ExitCode, 1);
    // MatchesRegex has to match the whole message, so nothing may be printed besides this one
    // line. The coordinates may be negative.
    EXPECT_THAT(run.Err, testing::MatchesRegex("formulatool: cannot export to .*small.tex: the item at \\(-?[0-9]+, "
                                               "-?[0-9]+\\) has no TeX form\n"));
    EXPECT_FALSE(fs::exists(tex));
}

TEST_F(FormulatoolForms, InfoGivesTheTexAndTheSpokenForm)
{
    const ToolRun run = RunTool({"info", Typed("\\frac{a}{b}", "f.frm")});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // Four backslashes in the source are two in the output, which is how JSON writes the single
    // one of \frac.
    EXPECT_THAT(run.Out, HasSubstr("\"tex\":\"\\\\frac{a}{b}\",\"speech\":\""));
    EXPECT_THAT(run.Out, HasSubstr("\"without_tex\":[]"));
    EXPECT_THAT(run.Out, testing::ContainsRegex("\"speech\":\"[^\"]+\""));
}

// The formula read aloud as the editor's texts are written: English for an English locale.
TEST_F(FormulatoolForms, TheSpokenFormIsInTheLanguageOfTheTexts)
{
    const std::string frm = Typed("x=\\frac{-b\\pm\\sqrt{b^2-4ac}}{2a}", "q.frm");
    struct Case {
        const char* Locale;
        const char* Speech;
    };
    for (const Case c : {Case{"en_US.UTF-8",
                              "x equals the fraction with numerator negative b plus or minus the square "
                              "root of b squared minus 4 a c and denominator 2 a"},
                         Case{"hu_HU.UTF-8", "x egyenlő tört"}}) {
        SCOPED_TRACE(c.Locale);
        // LC_ALL and LC_MESSAGES take precedence over LANG, so values inherited from the machine
        // running the test would hide the locale set here.
        const ToolRun run = RunProgram(kTool, {"info", frm}, [&] {
            ::unsetenv("LC_ALL");
            ::unsetenv("LC_MESSAGES");
            ::setenv("LANG", c.Locale, 1);
        });
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        // The expected text has no closing quote, so it only has to be how the speech begins; the
        // Hungarian case gives just the first words.
        EXPECT_THAT(run.Out, HasSubstr(std::string("\"speech\":\"") + c.Speech));
    }
}

// Every picture export and tex writes says what it shows; the editor's export does the same.
TEST_F(FormulatoolForms, PicturesSayWhatTheyShow)
{
    const std::string frm = Typed("x^{2}", "f.frm");
    const fs::path png = dir_ / "f.png";
    const fs::path svg = dir_ / "f.svg";
    // The PNG comes from a formula file through export and the SVG straight from TeX, so both
    // commands are covered.
    ASSERT_EQ(RunTool({"export", frm, png.string()}).ExitCode, 0);
    ASSERT_EQ(RunTool({"tex", "x^{2}", svg.string()}).ExitCode, 0);
    EXPECT_EQ(ReadPngNoteText(ReadAll(png), "Description"), "x^{2}");
    const std::string drawing = ReadAll(svg);
    EXPECT_THAT(drawing, HasSubstr("<svg role=\"img\""));
    EXPECT_THAT(drawing, HasSubstr("<title>x^{2}</title>"));
    // Excluding "<" keeps the match inside one desc element, so an x elsewhere in the drawing does
    // not count.
    EXPECT_THAT(drawing, testing::ContainsRegex("<desc>[^<]*x[^<]*</desc>"));
}

}  // namespace
