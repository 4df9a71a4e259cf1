// The editor's command line: the parser, and the built program answering at once.
#include "editor/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using Args = std::vector<std::string>;

// mkdtemp replaces the six X characters in place, so the name must be a writable string, and it
// holds the real path only after the call. An empty path stands for a folder that could not be
// made.
fs::path MakeTempFolder()
{
    std::string name = (fs::temp_directory_path() / "editor-cmdline-XXXXXX").string();
    return ::mkdtemp(name.data()) ? fs::path(name) : fs::path();
}

// The parent folders come first because ofstream creates none itself. The stream is a temporary
// that closes at the end of its statement, so the file is complete before a test parses a name.
void Touch(const fs::path& file)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "%HEAD\r\n";
}

// GoogleTest builds a new fixture for each test, so files touched in one test cannot decide a
// lookup in another. Both folders are handed to the parser, which leaves the working folder of the
// test process out of the results.
class CommandLine : public testing::Test {
protected:
    ~CommandLine() override
    {
        fs::remove_all(program_);
        fs::remove_all(current_);
    }

    TCommandLineResult Parse(const Args& args) const { return ParseCommandLine(args, program_, current_); }

    const fs::path program_ = MakeTempFolder();
    const fs::path current_ = MakeTempFolder();
};

TEST_F(CommandLine, EmbeddedModeNeedsBothSwitchesWithNonZeroNumbersInAnyCase)
{
    struct Case {
        Args Input;
        bool Embedded;
        int32_t P, Sha;
    };
    // A later switch replaces an earlier one: /P=5 followed by /P=0 leaves ParamP at 0, so the run
    // is not embedded although /SHA=7 is valid. A leading $ marks a hexadecimal number, so $10
    // gives 16.
    const Case cases[] = {
        {{"/P=5", "/SHA=7"}, true, 5, 7},
        {{"/sha=7", "/p=5"}, true, 5, 7},
        {{"/P=-3", "/Sha=$10"}, true, -3, 16},
        {{"/P=5"}, false, 5, 0},
        {{"/SHA=7"}, false, 0, 7},
        {{"/P=0", "/SHA=7"}, false, 0, 7},
        {{"/P=5", "/SHA=7", "/P=0"}, false, 0, 7},
        {{}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Input));
        const TCommandLineResult result = Parse(c.Input);
        ASSERT_TRUE(result.Run);
        EXPECT_EQ(result.Run->Embedded(), c.Embedded);
        EXPECT_EQ(result.Run->ParamP, c.P);
        EXPECT_EQ(result.Run->SharedId, c.Sha);
        EXPECT_EQ(result.Run->FileName, "");
    }
}

TEST_F(CommandLine, ASwitchValueThatIsNoNumberIsAOneLineError)
{
    // The whole value must be a number that fits: an empty value, trailing letters and even a
    // trailing blank are refused, and 99999999999 exceeds the 32-bit limit of 2147483647.
    for (const char* arg : {"/P=abc", "/SHA=", "/p=12x", "/Sha=7 ", "/P=99999999999"}) {
        SCOPED_TRACE(arg);
        const TCommandLineResult result = Parse({"a.frm", arg});
        EXPECT_FALSE(result.Run);
        EXPECT_THAT(result.Error, StartsWith("formula-editor: "));
        EXPECT_EQ(result.Error.find('\n'), std::string::npos);
        EXPECT_EQ(result.Output, "");
    }
}

TEST_F(CommandLine, TheLastFileNameWinsAndKeepsItsCase)
{
    struct Case {
        Args Input;
        const char* File;
    };
    // No file is created here, so each expected name falls back to the program folder.
    const Case cases[] = {
        {{"a.frm", "Mixed.Frm"}, "Mixed.Frm"},
        {{"b.frm", "/P=3"}, "b.frm"},
        {{"/SHA=3", "sub/ÉKEZET.frm"}, "sub/ÉKEZET.frm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        const TCommandLineResult result = Parse(c.Input);
        ASSERT_TRUE(result.Run);
        EXPECT_EQ(result.Run->FileName, (program_ / c.File).string());
    }
}

TEST_F(CommandLine, ARelativeNameIsLookedUpBesideTheProgramThenInTheCurrentFolder)
{
    struct Case {
        const char* Name;
        bool BesideProgram, InCurrent;
        bool TakenFromCurrent;
    };
    // The program folder wins when both hold the file, and it also supplies the path when neither
    // does, so a name not found still gives a full path.
    const Case cases[] = {
        {"program.frm", true, false, false},
        {"current.frm", false, true, true},
        {"both.frm", true, true, false},
        {"neither.frm", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.BesideProgram)
            Touch(program_ / c.Name);
        if (c.InCurrent)
            Touch(current_ / c.Name);
        const TCommandLineResult result = Parse({c.Name});
        ASSERT_TRUE(result.Run);
        EXPECT_EQ(result.Run->FileName, ((c.TakenFromCurrent ? current_ : program_) / c.Name).string());
    }
    // An absolute name is taken as it stands, without being joined to the program folder.
    Touch(current_ / "absolute.frm");
    EXPECT_EQ(Parse({(current_ / "absolute.frm").string()}).Run->FileName, (current_ / "absolute.frm").string());
}

TEST_F(CommandLine, HelpAndVersionAnswerWithoutRunning)
{
    // In the last case help wins over both the file name before it and the bad number after it,
    // which on its own would be an error.
    for (const Args& input : {Args{"--help"}, Args{"--HELP"}, Args{"-h"}, Args{"x.frm", "--help", "/P=bad"}}) {
        SCOPED_TRACE(testing::PrintToString(input));
        const TCommandLineResult result = Parse(input);
        EXPECT_FALSE(result.Run);
        EXPECT_THAT(result.Output, StartsWith("usage: formula-editor"));
        EXPECT_EQ(result.Error, "");
    }
    const TCommandLineResult version = Parse({"--version"});
    EXPECT_FALSE(version.Run);
    EXPECT_THAT(version.Output, StartsWith("formula-editor "));
    EXPECT_EQ(version.Output.back(), '\n');
}

// An ExitCode of -1 means that no normal exit was seen, which keeps it apart from the codes 0 to
// 255 a program can return.
struct ProgramRun {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// Runs the built editor with one argument that makes it answer without opening a window.
ProgramRun RunEditor(const std::string& arg, const fs::path& folder)
{
    const fs::path out = folder / "out.txt";
    const fs::path err = folder / "err.txt";
    // BIN_DIR joins the neighbouring literals at compile time. The single quotes keep the shell
    // from splitting or expanding the argument and paths, so none of these may contain one. Input
    // comes from /dev/null, so the program cannot wait for typing.
    const std::string command =
        "'" BIN_DIR "/formula-editor' '" + arg + "' >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
    const int status = std::system(command.c_str());
    // An empty file reads as an empty string: inserting an empty buffer only sets the fail bit of
    // the text stream.
    const auto read = [](const fs::path& file) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out), read(err)};
}

TEST_F(CommandLine, TheProgramAnswersOnItsStandardStreams)
{
    // Runs share the same two output files, which the shell truncates each time; RunEditor reads
    // them before it returns, so results do not mix.
    const ProgramRun help = RunEditor("--help", current_);
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_THAT(help.Out, StartsWith("usage: formula-editor"));
    EXPECT_EQ(help.Err, "");

    const ProgramRun version = RunEditor("--version", current_);
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_THAT(version.Out, StartsWith("formula-editor "));

    const ProgramRun bad = RunEditor("/P=five", current_);
    EXPECT_NE(bad.ExitCode, 0);
    EXPECT_EQ(bad.Out, "");
    EXPECT_THAT(bad.Err, HasSubstr("five"));
    // The parser's error has no line break, while the program's output must have exactly one.
    EXPECT_EQ(std::count(bad.Err.begin(), bad.Err.end(), '\n'), 1);
}

}  // namespace
