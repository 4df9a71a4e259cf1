// formulatool tex as a user runs it: one formula, or every line of files of them.
#include "tool_run.h"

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

TEST_F(FormulatoolTest, TexThatCannotBeLaidOutWritesNothingAndSaysWhere)
{
    // Columns count from 1: a is 1, + is 2, so the backslash of \frac, whose second argument is
    // missing, gives 1:3.
    const ToolRun run = RunTool({"tex", "a+\\frac{b}", (dir_ / "bad.png").string()});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "formulatool: 1:3: missing argument for \\frac\n");
    EXPECT_TRUE(Entries().empty());
    // Exit code 1 stands for a request that was understood but failed, 2 for a command line that
    // is refused, here a missing output file and --inline given to export.
    EXPECT_EQ(RunTool({"tex", "x", (dir_ / "x.txt").string()}).ExitCode, 1);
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

}  // namespace
