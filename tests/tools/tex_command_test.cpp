// formulatool tex as a user runs it: one formula, or every line of files of them.
#include "tool_run.h"

#include "platform/geometry.h"

#include <regex>

using testing::HasSubstr;
using namespace tool_test;

namespace {

TEST_F(FormulatoolTest, TexWritesTheLaidOutFormulaAsAFileOrAPictureThatCarriesIt)
{
    // The path has to outlive the first run, because the formula file it names is then read back
    // through the info command.
    const std::string frm = (dir_ / "half.frm").string();
    const ToolRun run = RunTool({"tex", "--size", "10", "x=\\frac{1}{2}", frm});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const ToolRun info = RunTool({"info", frm});
    EXPECT_THAT(info.Out, HasSubstr("\"kind\":8,"));   // the fraction bar
    EXPECT_THAT(info.Out, HasSubstr("\"kind\":16,"));  // a frame, so that it exports at once
    EXPECT_THAT(info.Out, HasSubstr("\"text\":\"x\",\"font_index\":0,\"font_size\":10,\"bold\":false,\"italic\":true"));

    const std::string png = (dir_ / "sum.png").string();
    ASSERT_EQ(RunTool({"tex", "--inline", "\\sum_{i=1}^n i", png}).ExitCode, 0);
    EXPECT_THAT(RunTool({"info", png}).Out, HasSubstr("\"kind\":1,"));
}

// The letters in TeX's math italic, the digits in its roman, named among the file's fonts; Times
// without the option.
TEST_F(FormulatoolTest, TexFontsCmDrawsTheLettersInTexsOwnFonts)
{
    const std::string cm = (dir_ / "cm.frm").string();
    ASSERT_EQ(RunTool({"tex", "--fonts", "cm", "x^2", cm}).ExitCode, 0);
    const std::string info = RunTool({"info", cm}).Out;
    EXPECT_THAT(info, HasSubstr("cmmi10"));
    EXPECT_THAT(info, HasSubstr("cmr10"));
    const std::string times = (dir_ / "times.frm").string();
    ASSERT_EQ(RunTool({"tex", "--fonts", "times", "x^2", times}).ExitCode, 0);
    EXPECT_THAT(RunTool({"info", times}).Out, testing::Not(HasSubstr("cm")));
}

// Opened in the editor, the formula lies as one typed on a sheet seen from its corner: the frame
// on the sheet, and the items in the editor's order, the frame beneath them and a root beneath
// its radicand, so that a click reaches the part under the pointer.
TEST_F(FormulatoolTest, TexPlacesTheFormulaAsTheEditorDoesWithItsFrameOnTheSheet)
{
    const std::string frm = (dir_ / "root.frm").string();
    ASSERT_EQ(RunTool({"tex", "\\sqrt{x}", frm}).ExitCode, 0);
    const std::string info = RunTool({"info", frm}).Out;
    const std::regex record(R"("kind":(\d+),"rect":\[(-?\d+),(-?\d+),)");
    std::vector<int> kinds;
    std::vector<TPoint> corners;
    for (auto m = std::sregex_iterator(info.begin(), info.end(), record); m != std::sregex_iterator(); ++m) {
        kinds.push_back(std::stoi((*m)[1]));
        corners.push_back({std::stoi((*m)[2]), std::stoi((*m)[3])});
    }
    ASSERT_EQ(kinds, (std::vector<int>{kFrame, 0, 14}));
    EXPECT_EQ(corners[0].X, 5) << "the frame";
    EXPECT_EQ(corners[0].Y, 5) << "the frame";
    EXPECT_EQ(std::min(corners[1].X, corners[2].X), 10);
    EXPECT_EQ(std::min(corners[1].Y, corners[2].Y), 10);
}

TEST_F(FormulatoolTest, TexThatCannotBeLaidOutWritesNothingAndSaysWhere)
{
    const ToolRun run = RunTool({"tex", "a+\\frac{b}", (dir_ / "bad.png").string()});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "formulatool: 1:3: missing argument for \\frac\n");
    EXPECT_TRUE(Entries().empty());
    const std::string text = (dir_ / "x.txt").string();
    const ToolRun unknown = RunTool({"tex", "x", text});
    EXPECT_EQ(unknown.ExitCode, 1);
    EXPECT_EQ(unknown.Err,
              "formulatool: cannot write " + text + ": the name ends in none of .frm, .bmp, .png, .svg and .pdf\n");
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(RunTool({"tex", "x"}).ExitCode, 2);
    EXPECT_EQ(RunTool({"export", "--inline", formula_, (dir_ / "x.png").string()}).ExitCode, 2);
}

TEST_F(FormulatoolTest, TexBatchLaysOutEveryLineAndNamesEachFailureByFileLineAndColumn)
{
    const fs::path list = dir_ / "formulas.txt";
    std::ofstream(list) << "# a comment\na+b\n\n  \nx^^2\n\\sqrt{x}\n";
    const fs::path out = dir_ / "out";
    const ToolRun run = RunTool({"tex", "--format", "svg", "--out-dir", out.string(), list.string()});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, list.string() + ":5:3: double superscript\n");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"formulas.txt", "out", "out/formulas-2.svg", "out/formulas-6.svg"}));
}

// TeX's layout draws its signs from TeX's glyphs, the default library's \mp among them: no user
// sign comes into the file, and a library named, as calls did before, is set aside with a word.
TEST_F(FormulatoolTest, TexDrawsTeXsGlyphsAndNeedsNoLibrary)
{
    const std::string frm = (dir_ / "mp.frm").string();
    const ToolRun run = RunTool({"tex", "x\\mp y\\mapsto z\\longrightarrow w", frm});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::string info = RunTool({"info", frm}).Out;
    EXPECT_THAT(info, HasSubstr("cmsy10"));
    EXPECT_THAT(info, HasSubstr("\"signs\":[]"));
    const ToolRun named = RunTool({"tex", "--library", "missing.tlb", "x", frm});
    EXPECT_EQ(named.ExitCode, 0);
    EXPECT_EQ(named.Err, "formulatool: tex draws every symbol with TeX's glyphs; --library is ignored\n");
}

TEST_F(FormulatoolTest, TexBatchWritesFormulaFilesWhenAsked)
{
    const fs::path list = dir_ / "formulas.txt";
    std::ofstream(list) << "\\mathcal{L}\n\\hbar\n";
    const fs::path out = dir_ / "out";
    const ToolRun run = RunTool({"tex", "--format", "frm", "--out-dir", out.string(), list.string()});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(Entries(), (std::vector<std::string>{"formulas.txt", "out", "out/formulas-1.frm", "out/formulas-2.frm"}));
    EXPECT_THAT(RunTool({"info", (out / "formulas-1.frm").string()}).Out, HasSubstr("\"text\":\"L\""));
    EXPECT_EQ(RunTool({"export", "--format", "frm", "--out-dir", out.string(), list.string()}).ExitCode, 2);
}

}  // namespace
