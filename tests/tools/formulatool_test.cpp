// Runs the built formulatool program as a user would.
#include "tool_run.h"

#include <regex>

using testing::HasSubstr;
using testing::StartsWith;
using namespace tool_test;

namespace {

// Counts matches that don't overlap, since each search resumes behind the match just found: "aa"
// is counted twice in "aaaa". The part must not be empty, because an empty one matches without
// moving forward and the loop would not end.
size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Gives "NAME WIDTH" for each sign of info's JSON, in the order listed and with repeats kept, so
// that a test can compare order and origin at once: {"name":"LibSign","width":10 becomes "LibSign
// 10". Without a "signs" list the result is empty.
std::vector<std::string> SignsListed(const std::string& json)
{
    // The width must follow the name directly, which keeps other objects out. The name ends at the
    // first quote, so a sign whose name holds an escaped quote is not matched: fixtures need plain
    // names.
    const std::regex sign(R"re(\{"name":"([^"]*)","width":(-?\d+))re");
    std::vector<std::string> found;
    const size_t list = json.find("\"signs\":[");
    if (list == std::string::npos)
        return found;
    // The search begins at the list itself, so nothing in front of it, such as an item's text, can
    // be taken for a sign.
    for (auto it = std::sregex_iterator(json.begin() + static_cast<std::ptrdiff_t>(list), json.end(), sign);
         it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str() + " " + (*it)[2].str());
    return found;
}

TEST_F(FormulatoolTest, InfoDescribesTheFormulaInUtf8)
{
    const ToolRun run = RunTool({"info", "--library", library_, formula_});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    // A prefix match pins the order of the leading keys as well as their values.
    EXPECT_THAT(run.Out,
                StartsWith(R"({"version":"1.10","read_result":4,)"
                           R"("grid":{"x":10,"y":20,"visible":true},"fonts":["Arial","Symbol"],"sel_index":2,)"));
    EXPECT_EQ(LineCount(run.Out), 1u);
    // CP1250 byte 0xF5 is U+0151; quote and backslash are escaped
    EXPECT_THAT(run.Out,
                HasSubstr("{\"kind\":14,\"rect\":[10,20,60,40],\"text\":\"\xC5\x91 a\\\"b\\\\\",\"font_index\":0,"
                          "\"font_size\":13,\"bold\":true,\"italic\":false,\"selected\":false,\"color\":255}"));
    // An item keeps the name of its sign whether or not a definition is found: "OwnSign" has a
    // block in the formula file, "Missing" is defined neither there nor in the library.
    EXPECT_THAT(run.Out, HasSubstr("\"color\":16711680,\"sign\":\"OwnSign\"}"));
    EXPECT_THAT(run.Out, HasSubstr("\"sign\":\"Missing\"}"));
}

TEST_F(FormulatoolTest, InfoListsLibrarySignsBeforeTheFileOwnBlocks)
{
    const ToolRun withLibrary = RunTool({"info", "--library", library_, formula_});
    ASSERT_EQ(withLibrary.ExitCode, 0) << withLibrary.Err;
    // LibSign is expected twice, as the list does not merge equal names: width 10 comes from the
    // library and stands first, width 99 is the file's own block. A lookup that takes the first
    // match therefore gets the library's version.
    EXPECT_EQ(SignsListed(withLibrary.Out), (std::vector<std::string>{"LibSign 10", "OwnSign 20", "LibSign 99"}));
    EXPECT_THAT(withLibrary.Out,
                HasSubstr(R"({"name":"LibSign","width":10,"height":10,"regions":[{"kind":0,)"
                          R"("pen":{"style":0,"width":2,"color":16711680},"brush":{"style":1,"color":0},)"
                          R"("points":[[0,0,0],[10,10,0]]}]})"));
    EXPECT_THAT(withLibrary.Out, HasSubstr(R"("points":[[0,0,0],[20,0,1],[10,30,0]])"));

    // Without the library its entry drops out, and the file's own blocks stay in their order.
    const ToolRun fileOnly = RunTool({"info", formula_});
    ASSERT_EQ(fileOnly.ExitCode, 0) << fileOnly.Err;
    EXPECT_EQ(SignsListed(fileOnly.Out), (std::vector<std::string>{"OwnSign 20", "LibSign 99"}));
}

TEST_F(FormulatoolTest, NormalizeWritesCrLfTextWithTheUsedSignsIntoNewFolders)
{
    // Neither "new" nor "deeper" exists yet, so the command has to make both levels before it can
    // write.
    const fs::path out = dir_ / "new" / "deeper" / "out.frm";
    const ToolRun run = RunTool({"normalize", "--library", library_, formula_, out});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "");
    // the library's version of a sign wins over the file's own block; an unknown sign gets none
    const std::string expected = ReadAll(kFixtures / "tool_small_normalized.frm");
    EXPECT_EQ(ReadAll(out), expected);

    // The second pass is given no library and must still yield the same bytes. This holds only if
    // the first output carries the signs it uses and if normalizing a normalized file changes
    // nothing.
    const fs::path again = dir_ / "again.frm";
    ASSERT_EQ(RunTool({"normalize", out, again}).ExitCode, 0);
    EXPECT_EQ(ReadAll(again), expected);
}

TEST_F(FormulatoolTest, UnreadableInputFailsWithOneLineAndWritesNothing)
{
    const std::string out = dir_ / "out.frm";
    const std::string missing = dir_ / "missing.frm";
    // The input is in turn a missing file, a folder, and a readable formula with a missing
    // library. The third shows that a library that cannot be read stops the command before any
    // output is made.
    const std::vector<std::vector<std::string>> calls = {
        {"normalize", missing, out},
        {"normalize", dir_, out},
        {"normalize", "--library", missing, formula_, out},
        {"info", missing},
    };
    for (const std::vector<std::string>& args : calls) {
        const ToolRun run = RunTool(args);
        EXPECT_NE(run.ExitCode, 0) << testing::PrintToString(args);
        EXPECT_THAT(run.Err, StartsWith("formulatool: cannot read ")) << testing::PrintToString(args);
        EXPECT_EQ(LineCount(run.Err), 1u) << run.Err;
        EXPECT_EQ(run.Out, "");
        // Checked after each call, so a leftover is blamed on the call that made it.
        EXPECT_EQ(Entries(), std::vector<std::string>{}) << testing::PrintToString(args);
    }
}

TEST_F(FormulatoolTest, AnOutputWrittenOverInPlaceIsWarnedAbout)
{
    // Both chown to another user and the later change of identity need the superuser, so the test
    // is skipped for others instead of failing.
    if (::geteuid() != 0)
        GTEST_SKIP() << "writing as another user needs the superuser";
    constexpr uid_t kUser = 65534;
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);  // the superuser's folder: the user adds no file to it
    const fs::path in = dir_ / "in.frm";
    fs::copy_file(formula_, in);
    const fs::path formula = dir_ / "out.frm";
    const fs::path picture = dir_ / "out.png";
    const std::vector<std::pair<fs::path, std::vector<std::string>>> calls = {
        {formula, {"normalize", in, formula}},
        {picture, {"export", in, picture}},
        {formula, {"tex", "x^2", formula}},
    };
    // The output must exist beforehand and belong to the user: the file itself can then be opened
    // for writing although its folder accepts no new entry, which leaves writing in place as the
    // only way.
    for (const auto& [out, args] : calls) {
        std::ofstream(out, std::ios::binary) << "old";
        ASSERT_EQ(::chown(out.c_str(), kUser, kUser), 0);
        const ToolRun run = RunProgram(kTool, args, [] {
            // The group is changed first, because after setuid has given up the superuser's rights
            // setgid would be refused. If either call fails, the process ends with 126, and the
            // check for exit code 0 reports it instead of the tool running with full rights.
            if (::setgid(kUser) != 0 || ::setuid(kUser) != 0)
                std::_Exit(126);
        });
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Err, "formulatool: warning: " + out.string() +
                               " is written over in place, as its folder takes no new file: an interruption would "
                               "leave it damaged\n");
        EXPECT_NE(ReadAll(out), "old") << testing::PrintToString(args);
    }
    EXPECT_EQ(Entries(), (std::vector<std::string>{"in.frm", "out.frm", "out.png"}));
}

TEST_F(FormulatoolTest, FailedWriteLeavesTheExistingOutputWhole)
{
    const fs::path out = dir_ / "out.frm";
    std::ofstream(out, std::ios::binary) << "old";
    // The limit of 16 bytes leaves room for the three bytes of "old" but not for the normalized
    // formula, so the write fails after the input was read. The old content must survive, and no
    // partial file may remain beside it.
    const ToolRun run = RunTool({"normalize", formula_, out}, rlim_t{16});
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_THAT(run.Err, StartsWith("formulatool: cannot write " + out.string() + ": "));
    EXPECT_EQ(LineCount(run.Err), 1u) << run.Err;
    EXPECT_EQ(ReadAll(out), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"out.frm"});
}

// A call that fits no command says what did not fit in one line, then gives that command's usage
// alone, or the whole tool's when no command was named.
TEST_F(FormulatoolTest, AWrongCallSaysWhatWasWrongThenGivesTheCommandsUsage)
{
    // The text that --help prints serves as the reference, so a change of wording there needs no
    // change here.
    const std::string wholeUsage = RunTool({"--help"}).Out;
    const std::string out = dir_ / "out.png";
    struct Case {
        std::vector<std::string> Args;
        std::string Fault;
    };
    const Case cases[] = {
        {{}, "no command given"},
        {{"convert", formula_}, "unknown command convert"},
        {{"export", "--bogus", formula_, out}, "export takes no option --bogus"},
        {{"export", formula_, out, "--library"}, "--library needs a value"},
        {{"info", "--verbose", formula_}, "info takes no option --verbose"},
        {{"normalize", formula_}, "normalize takes IN OUT.frm; 1 argument given"},
        {{"thumbnail", formula_, out}, "thumbnail needs -s SIZE"},
        {{"tex", "--out-dir", dir_, "--mode", "bw", formula_}, "tex takes no option --mode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Args));
        const ToolRun run = RunTool(c.Args);
        // Exit code 2 stands for a call that is wrong in itself; files that cannot be read or
        // exported give 1 in the other tests.
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Out, "");
        const std::string first = "formulatool: " + c.Fault + "\n";
        ASSERT_THAT(run.Err, StartsWith(first));
        const std::string usage = run.Err.substr(first.size());
        // The check for empty arguments has to come first, as the first case has no Args[0] to
        // look at. That case and "convert" are the two that name no known command.
        const bool named = !c.Args.empty() && c.Args[0] != "convert";
        if (!named) {
            EXPECT_EQ(usage, wholeUsage);
            continue;
        }
        const std::string call = "formulatool " + c.Args[0] + " ";
        EXPECT_THAT(usage, StartsWith("usage: " + call));
        // Each mention of the program must be one of this command. If info's usage also held a
        // line for "formulatool tex ", the first count would rise and the second would not.
        EXPECT_EQ(Occurrences(usage, "formulatool "), Occurrences(usage, call)) << "no other command's usage";
    }
}

// Asked for, the usage and the version are the answer, not a mistake: standard output and success.
TEST_F(FormulatoolTest, HelpAndVersionPrintToStandardOutput)
{
    for (const char* option : {"--help", "-h"}) {
        const ToolRun run = RunTool({option});
        EXPECT_EQ(run.ExitCode, 0) << option;
        EXPECT_THAT(run.Out, StartsWith("usage: formulatool info")) << option;
        EXPECT_EQ(run.Err, "") << option;
    }
    // the formats are named from their table: each, in the usage's words
    const std::string usage = RunTool({"--help"}).Out;
    // The counts are exact, so a line printed once too often fails like a missing one. The blanks
    // in front and the line end behind keep a longer or shorter list of formats from matching.
    const std::pair<const char*, size_t> named[] = {
        {"   IN OUT.bmp|OUT.png|OUT.svg|OUT.pdf|OUT.tex|OUT.mml\n", 1},
        {" [--format bmp|png|svg|pdf|tex|mml]\n", 1},
        {" [--format frm|bmp|png|svg|pdf]\n", 1},
        {" [--inline] [--fonts cm|times] [PICTURE]\n", 2},
        {"   TEX OUT.frm|OUT.bmp|OUT.png|OUT.svg|OUT.pdf\n", 1},
        {": BMP and PNG pictures at that many pixels\n", 1},
        {"; a transparent PNG has no background.\n", 1},
        {" carry their formula (PNG, SVG, PDF).\n", 1},
    };
    for (const auto& [formats, times] : named)
        EXPECT_EQ(Occurrences(usage, formats), times) << formats;
    const ToolRun version = RunTool({"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    // The pattern has to match the whole output, so three numbers and one line end are all that
    // may be printed.
    EXPECT_THAT(version.Out, testing::MatchesRegex("formulatool [0-9]+\\.[0-9]+\\.[0-9]+\n"));
    EXPECT_EQ(version.Err, "");
}

// Each command answers --help and -h with its own usage, the one a wrong call of it shows, on
// standard output and with success, whatever else the call holds.
TEST_F(FormulatoolTest, EachCommandsHelpIsItsOwnUsageOnStandardOutput)
{
    for (const char* command : {"info", "normalize", "export", "thumbnail", "tex"}) {
        const ToolRun wrong = RunTool({command, "--bogus"});
        // Drops the fault line and keeps the usage below it. Were there no line end, npos + 1
        // would wrap to 0 and the whole text would stay, which the next check then rejects.
        const std::string usage = wrong.Err.substr(wrong.Err.find('\n') + 1);
        ASSERT_THAT(usage, StartsWith(std::string("usage: formulatool ") + command + " "));
        // The last call has --help behind a file name and followed by surplus arguments: the
        // request for help must win over the count of arguments, and the formula must not be
        // processed.
        const std::vector<std::string> calls[] = {
            {command, "--help"}, {command, "-h"}, {command, formula_, "--help", "more", "files"}};
        for (const std::vector<std::string>& args : calls) {
            SCOPED_TRACE(testing::PrintToString(args));
            const ToolRun run = RunTool(args);
            EXPECT_EQ(run.ExitCode, 0);
            EXPECT_EQ(run.Out, usage);
            EXPECT_EQ(run.Err, "");
        }
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{}) << "nothing is written";
    EXPECT_THAT(RunTool({"--help"}).Out, HasSubstr("formulatool --help | --version | COMMAND --help\n"));
}

// One item record of a formula file: kind, rectangle and colour as its "red_green_blue_" line.
TEST_F(FormulatoolExportTest, WritesTheFrameAreaOrAFittedFrameAsBmpOrPng)
{
    // The frame's rectangle gives the picture's size: 130 - 10 = 120 wide and 70 - 20 = 50 high.
    // The unframed items span 10 to 60 across and 0 to 60 down; with 5 pixels on each side that
    // makes 60 by 70.
    const std::string framed = Write("framed.frm", {{kHLine, 20, 30, 80, 35}, {kFrame, 10, 20, 130, 70}});
    // without a frame one is fitted around the items with 5 pixels to spare
    const std::string unframed = Write("unframed.frm", {{kHLine, 10, 10, 60, 15}, {kVLine, 30, 0, 35, 60}});
    struct Case {
        std::string Input;
        std::string Output;
        PictureHeader Expected;
    };
    // The ending chooses the format whatever its case, as "framed.PNG" shows.
    const Case cases[] = {
        {framed, "framed.bmp", {"BMP", 120, 50, 1}},
        {unframed, "unframed.bmp", {"BMP", 60, 70, 1}},
        {framed, "framed.PNG", {"PNG", 120, 50, 0}},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool({"export", c.Input, dir_ / c.Output});
        ASSERT_EQ(run.ExitCode, 0) << c.Output << ": " << run.Err;
        EXPECT_EQ(run.Out + run.Err, "");
        const PictureHeader header = ReadPictureHeader(dir_ / c.Output);
        EXPECT_EQ(header.Format, c.Expected.Format) << c.Output;
        EXPECT_EQ(header.Width, c.Expected.Width) << c.Output;
        EXPECT_EQ(header.Height, c.Expected.Height) << c.Output;
        EXPECT_EQ(header.BitCount, c.Expected.BitCount) << c.Output;
    }
}

TEST_F(FormulatoolExportTest, TheModeChoosesTheDepth)
{
    // The two files differ only in the colour of the second bar, so a different depth under "auto"
    // can come only from the colours used.
    const std::string black = Write("black.frm", {{kHLine, 0, 0, 40, 5}, {kHLine, 0, 10, 40, 15}});
    const std::string twoColours = Write("two.frm", {{kHLine, 0, 0, 40, 5}, {kHLine, 0, 10, 40, 15, kRed}});
    struct Case {
        std::vector<std::string> Mode;
        std::string Input;
        int BitCount;
    };
    // An explicit mode overrides the content in both directions: "bw" forces 1 bit on a coloured
    // formula, "color" forces 24 on a black one. With no mode given, the coloured formula gets 24
    // bits, as under "auto".
    const Case cases[] = {
        {{"--mode", "bw"}, twoColours, 1},
        {{"--mode", "color"}, black, 24},
        {{"--mode", "auto"}, black, 1},
        {{"--mode", "auto"}, twoColours, 24},
        {{}, twoColours, 24},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"export"};
        args.insert(args.end(), c.Mode.begin(), c.Mode.end());
        args.insert(args.end(), {c.Input, dir_ / "out.bmp"});
        const ToolRun run = RunTool(args);
        ASSERT_EQ(run.ExitCode, 0) << testing::PrintToString(args) << run.Err;
        EXPECT_EQ(ReadPictureHeader(dir_ / "out.bmp").BitCount, c.BitCount) << testing::PrintToString(args);
    }
}

TEST_F(FormulatoolExportTest, AFrameWithoutAreaOrTooLargeFailsWithOneLineAndNoFile)
{
    // Both files hold a drawable item, so the refusal is due to the frame alone. The second frame
    // is only 10 high, so its width of 20000 is what makes it too large.
    const std::vector<std::string> inputs = {
        Write("flat.frm", {{kHLine, 0, 0, 40, 5}, {kFrame, 0, 0, 0, 0}}),
        Write("wide.frm", {{kHLine, 0, 0, 40, 5}, {kFrame, 0, 0, 20000, 10}}),
    };
    for (const std::string& input : inputs) {
        const fs::path out = dir_ / "out.bmp";
        const ToolRun run = RunTool({"export", input, out});
        EXPECT_NE(run.ExitCode, 0) << input;
        EXPECT_THAT(run.Err, StartsWith("formulatool: cannot export to " + out.string() + ": ")) << input;
        EXPECT_EQ(LineCount(run.Err), 1u) << run.Err;
        EXPECT_FALSE(fs::exists(out)) << input;
    }
    EXPECT_EQ(Entries(), (std::vector<std::string>{"flat.frm", "wide.frm"}));
}

TEST_F(FormulatoolExportTest, AFormulaWithoutItemsExportsNothing)
{
    // A well-formed file with no item records and a file of zero bytes must end in the same
    // message: the empty file counts as an empty formula, not as an unreadable one.
    const std::pair<std::string, std::string> inputs[] = {
        {"no_items.frm", FormulaText({})},
        {"empty.frm", ""},
    };
    for (const auto& [name, text] : inputs) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        const fs::path out = dir_ / "out.bmp";
        const ToolRun run = RunTool({"export", dir_ / name, out});
        EXPECT_NE(run.ExitCode, 0) << name;
        EXPECT_EQ(run.Err, "formulatool: cannot export to " + out.string() + ": the formula has no items\n") << name;
        EXPECT_FALSE(fs::exists(out)) << name;
    }
}

// Other programs write ".frm" files too; none of them is taken for an empty formula.
TEST_F(FormulatoolExportTest, AFileThatIsNoFormulaIsRefusedByEveryCommandAndNothingIsWritten)
{
    // The third input is the closest call: it opens with %HEAD, as a formula file does, but its
    // third line marks it as a library, so the first line alone must not decide.
    const std::pair<const char*, const char*> inputs[] = {
        {"form.frm", "VERSION 5.00\r\nBegin VB.Form Form1\r\n   Caption = \"Form1\"\r\nEnd\r\n"},
        {"notes.txt", "just a text\r\nof two lines\r\n"},
        {"library.frm", "%HEAD\r\nNimbrosa Formula version: 1.0\r\nLibrary\r\n%PROP\r\n10_10_\r\n"},
    };
    for (const auto& [name, text] : inputs) {
        const fs::path in = dir_ / name;
        std::ofstream(in, std::ios::binary) << text;
        const std::vector<std::vector<std::string>> calls = {
            {"info", in},
            {"normalize", in, dir_ / "out.frm"},
            {"export", in, dir_ / "out.png"},
            {"export", "--out-dir", dir_ / "pictures", in},
            {"thumbnail", "-s", "64", in, dir_ / "thumbnail.png"},
        };
        for (const std::vector<std::string>& args : calls) {
            const ToolRun run = RunTool(args);
            EXPECT_EQ(run.ExitCode, 1) << testing::PrintToString(args);
            EXPECT_THAT(run.Err, HasSubstr("formulatool: cannot read " + in.string() + ": not a formula file"))
                << testing::PrintToString(args);
            EXPECT_EQ(run.Out, "") << testing::PrintToString(args);
        }
        // The "pictures" folder must be absent too, so --out-dir may not make its folder before an
        // input has proved readable.
        EXPECT_EQ(Entries(), std::vector<std::string>{name});
        EXPECT_EQ(ReadAll(in), text);
        // Removed so that the next round's listing again holds a single name.
        fs::remove(in);
    }
}

TEST_F(FormulatoolExportTest, AFailedWriteLeavesTheExistingPictureWhole)
{
    const std::string input = Write("in.frm", {{kHLine, 0, 0, 40, 5}, {kFrame, 0, 0, 50, 20}});
    const fs::path out = dir_ / "out.bmp";
    std::ofstream(out, std::ios::binary) << "old";
    // A plain file in the place of a folder makes creating "file/out.bmp" fail for the superuser
    // too, whom permission bits would not stop.
    std::ofstream(dir_ / "file", std::ios::binary) << "a file, not a folder";
    const std::vector<std::pair<fs::path, std::optional<rlim_t>>> targets = {
        {out, rlim_t{16}},                          // no file may grow past 16 bytes
        {dir_ / "file" / "out.bmp", std::nullopt},  // the folder cannot be made
    };
    for (const auto& [target, sizeLimit] : targets) {
        const ToolRun run = RunTool({"export", input, target}, sizeLimit);
        EXPECT_NE(run.ExitCode, 0) << target;
        EXPECT_THAT(run.Err, StartsWith("formulatool: cannot export to " + target.string() + ": "));
        EXPECT_EQ(LineCount(run.Err), 1u) << run.Err;
    }
    EXPECT_EQ(ReadAll(out), "old");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"file", "in.frm", "out.bmp"}));
}

}  // namespace
