// "-" for a file: formulatool reads standard input and writes standard output as Unix tools do.
#include "tool_run.h"

#include <regex>

using testing::HasSubstr;
using namespace tool_test;

namespace {

// A PDF names the second it was made in, which two runs need not share.
std::string WithoutCreationTime(const std::string& bytes)
{
    static const std::regex creation("/CreationDate \\(D:[0-9]+Z\\)");
    return std::regex_replace(bytes, creation, "/CreationDate ()");
}

class FormulatoolStreams : public FormulatoolTest {
protected:
    // The call with each "<in>" and "<out>" put in: the formula and a file of the folder.
    std::vector<std::string> Call(const std::vector<std::string>& shape, const std::string& in,
                                  const std::string& out) const
    {
        std::vector<std::string> args;
        for (const std::string& arg : shape)
            args.push_back(arg == "<in>" ? in : arg == "<out>" ? out : arg);
        return args;
    }
};

// Every command gives on standard output the very bytes it writes into a file, pictures with
// their zero bytes too, and reads from standard input, a pipe or a file, what it reads from a
// file of the same bytes.
TEST_F(FormulatoolStreams, StandardStreamsCarryTheBytesOfTheFiles)
{
    struct Case {
        std::vector<std::string> Shape;
        std::vector<std::string> Format;  // what "-" as the output adds
    };
    const Case cases[] = {
        {{"info", "<in>"}, {}},
        {{"normalize", "<in>", "<out>"}, {}},
        {{"export", "<in>", "<out>"}, {}},
        {{"export", "--mode", "bw", "<in>", "<out>"}, {}},
        {{"export", "--scale", "2", "<in>", "<out>"}, {}},
        {{"thumbnail", "-s", "48", "<in>", "<out>"}, {}},
        {{"tex", "\\frac{a}{b}", "<out>"}, {}},
    };
    struct Output {
        const char* Name;
        std::vector<std::string> Format;
    };
    for (const Case& c : cases) {
        const bool info = c.Shape[0] == "info", tex = c.Shape[0] == "tex";
        const std::vector<Output> outputs =
            c.Shape[0] == "normalize" || c.Shape[0] == "thumbnail" || info
                ? std::vector<Output>{{info                        ? ""
                                       : c.Shape[0] == "normalize" ? "out.frm"
                                                                   : "out.png",
                                       {}}}
                : std::vector<Output>{{"out.png", {"--format", "png"}},
                                      {"out.bmp", {"--format", "bmp"}},
                                      {"out.pdf", {"--format", "pdf"}},
                                      {tex ? "out.frm" : "out.svg", {"--format", tex ? "frm" : "svg"}}};
        for (const Output& output : outputs) {
            SCOPED_TRACE(testing::PrintToString(c.Shape) + " " + output.Name);
            const std::string file = dir_ / output.Name;
            const ToolRun named = RunTool(Call(c.Shape, formula_, file));
            ASSERT_EQ(named.ExitCode, 0) << named.Err;
            const std::string expected = WithoutCreationTime(info ? named.Out : ReadAll(file));
            ASSERT_FALSE(expected.empty());

            std::vector<std::string> toStandardOutput = Call(c.Shape, formula_, "-");
            toStandardOutput.insert(toStandardOutput.end(), output.Format.begin(), output.Format.end());
            const ToolRun written = RunTool(toStandardOutput);
            EXPECT_EQ(written.ExitCode, 0) << written.Err;
            EXPECT_EQ(WithoutCreationTime(written.Out), expected);
            EXPECT_EQ(written.Err, "");
            if (tex)
                continue;
            for (const bool throughPipe : {false, true}) {
                const ToolRun read = RunToolReading(Call(toStandardOutput, "-", "-"), formula_, throughPipe);
                EXPECT_EQ(read.ExitCode, 0) << read.Err;
                EXPECT_EQ(WithoutCreationTime(read.Out), expected) << (throughPipe ? "from a pipe" : "from a file");
            }
        }
    }
    EXPECT_EQ(Entries(), (std::vector<std::string>{"out.bmp", "out.frm", "out.pdf", "out.png", "out.svg"}))
        << "nothing but the named files";
}

// What cannot be read from standard input fails as a file would, in one line, writing nothing;
// nothing at all is an empty formula, as an empty file is.
TEST_F(FormulatoolStreams, StandardInputThatHoldsNoFormulaFailsInOneLine)
{
    const std::string text = dir_ / "text.txt";
    std::ofstream(text, std::ios::binary) << "no formula\n";
    const std::string picture = dir_ / "out.png";
    struct Case {
        std::string Input;
        std::string Reason;
    };
    const Case cases[] = {
        {text, "formulatool: cannot read -: not a formula file\n"},
        {"/dev/null", "formulatool: cannot export to " + picture + ": the formula has no items\n"},
        {dir_.string(), "formulatool: cannot read -: Is a directory\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunToolReading({"export", "-", picture}, c.Input, false);
        EXPECT_EQ(run.ExitCode, 1) << c.Input;
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, c.Reason);
    }
    EXPECT_FALSE(fs::exists(picture));
}

// A picture would garble a terminal: it is refused there with a line saying what to do, while
// text, a drawing or a formula file, is shown.
TEST_F(FormulatoolStreams, ATerminalIsGivenTextButNoPicture)
{
    for (const char* format : {"png", "bmp", "pdf"}) {
        const ToolRun run = RunToolOnTerminal({"export", formula_, "-", "--format", format});
        EXPECT_EQ(run.ExitCode, 1) << format;
        EXPECT_THAT(run.Err, HasSubstr("cannot export to -: standard output is a terminal, which takes no picture: "
                                       "redirect it or name a file"))
            << format;
        EXPECT_EQ(LineCount(run.Err), 1u) << run.Err;
    }
    const ToolRun svg = RunToolOnTerminal({"export", formula_, "-", "--format", "svg"});
    EXPECT_EQ(svg.ExitCode, 0) << svg.Err;
    EXPECT_THAT(svg.Err, HasSubstr("<svg"));
    const ToolRun frm = RunToolOnTerminal({"normalize", formula_, "-"});
    EXPECT_EQ(frm.ExitCode, 0) << frm.Err;
    EXPECT_THAT(frm.Err, HasSubstr("%HEAD"));
}

}  // namespace
