// Runs formula-host against a stand-in editor and looks at what it hands over and takes back.
#include "common/child_process.h"
#include "common/test_shared_memory.h"
#include "platform/host_blocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr const char* kHost = BIN_DIR "/formula-host";
constexpr const char* kStandIn = BIN_DIR "/stand_in_editor";

// A file that cannot be opened reads as an empty string, so a missing output shows up as a failed
// comparison and not as an exception.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// a host is started on it.
void WriteAll(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Lines of "abc" ended by CR LF, the last one longer by extra characters.
std::string TextOfSize(size_t lines, size_t extra)
{
    std::string text;
    for (size_t i = 0; i < lines; ++i)
        text += "abc\r\n";
    // The extra characters go in front of the final CR LF, so the size is 5 * lines + extra.
    // TextOfSize(2, 1) gives "abc", "abcd" and two line ends, 11 bytes. At least one line is
    // needed, or size() - 2 would wrap around.
    text.insert(text.size() - 2, std::string(extra, 'd'));
    return text;
}

class FormulaHost : public testing::Test {
protected:
    void SetUp() override
    {
        // An empty path means that MakeFolder failed. Stopping here keeps the test body from
        // running with in_ and out_ as relative names in the current folder.
        ASSERT_FALSE(dir_.empty());
        // One line ends in LF, one in CR LF and one in nothing; handedOver_ expects CR LF after
        // all three.
        WriteAll(in_, "%HEAD\nline two\r\nlast without end");
    }
    void TearDown() override { fs::remove_all(dir_); }

    static fs::path MakeFolder()
    {
        // mkdtemp puts the unique name in place of the six X's in this same buffer, so the string
        // has to be writable and is read again after the call.
        std::string pattern = (fs::temp_directory_path() / "formula_host_test-XXXXXX").string();
        return ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }

    // formula-host with the stand-in as its editor, told by the environment given.
    std::unique_ptr<ChildProcess> StartHost(std::vector<std::string> args,
                                            std::map<std::string, std::string> environment = {})
    {
        args.insert(args.begin(), {"--editor", kStandIn});
        environment["FORMULA_STAND_IN_REPORT"] = report_.string();
        // The map is captured by value, so the callback does not depend on this function's locals.
        // The 1 given to setenv replaces a value that was inherited.
        return std::make_unique<ChildProcess>(kHost, args, [environment] {
            for (const auto& [name, value] : environment)
                ::setenv(name.c_str(), value.c_str(), 1);
        });
    }
    ProcessRun RunHost(const std::vector<std::string>& args, const std::map<std::string, std::string>& environment = {})
    {
        return StartHost(args, environment)->Finish();
    }
    // formula-host on the test's own link number.
    ProcessRun RunLinked(const std::vector<std::string>& args)
    {
        std::vector<std::string> linked = {"--id", std::to_string(id_)};
        linked.insert(linked.end(), args.begin(), args.end());
        return RunHost(linked);
    }

    // What the stand-in saw: "key=value" lines, then the handed-over text under "text".
    std::map<std::string, std::string> Report() const
    {
        const std::string report = ReadAll(report_);
        // The text comes last in the report and may itself hold line ends and equals signs, so it
        // is cut off before the rest is split. The marker is six characters long, hence the 6
        // below.
        const size_t text = report.find("\ntext=");
        std::map<std::string, std::string> values = {{"text", report.substr(text + 6)}};
        std::istringstream lines(report.substr(0, text));
        for (std::string line; std::getline(lines, line);) {
            // Only the first equals sign separates: "args=/P=1 /SHA=7" gives the key "args" and
            // the value "/P=1 /SHA=7".
            const size_t equals = line.find('=');
            values[line.substr(0, equals)] = line.substr(equals + 1);
        }
        return values;
    }

    // One block left over is enough for true, so expecting false checks that every kind in
    // kHostBlocks is gone.
    static bool AnyBlockOf(int32_t id)
    {
        for (const THostBlock block : kHostBlocks) {
            if (SharedObjectExists(HostBlockName(block, id)))
                return true;
        }
        return false;
    }

    // Members are initialised in the order of declaration, so the folder has to stay ahead of the
    // three paths built from it.
    fs::path dir_ = MakeFolder();
    fs::path in_ = dir_ / "in.frm";
    fs::path out_ = dir_ / "out.frm";
    fs::path report_ = dir_ / "report";
    const std::string handedOver_ = "%HEAD\r\nline two\r\nlast without end\r\n";
    const int32_t id_ = UniqueLinkId();
};

TEST_F(FormulaHost, HandsTheFormulaOverAndWritesWhatTheEditorHandedBack)
{
    const ProcessRun run = RunLinked({in_, out_});

    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const auto report = Report();
    EXPECT_EQ(report.at("args"), "/P=1 /SHA=" + std::to_string(id_));
    EXPECT_EQ(report.at("blocks"), "all four");
    EXPECT_EQ(report.at("info"), "2,0") << "the colour dialog may be confirmed; colours go through the clipboard";
    EXPECT_EQ(report.at("text"), handedOver_) << "CR LF after every line";
    EXPECT_EQ(ReadAll(out_), handedOver_ + "%EDITED\r\n");
    EXPECT_EQ(run.Out, "");
    EXPECT_THAT(run.Err, HasSubstr("stand-in editor:")) << "the editor's output stays off standard output";
    EXPECT_FALSE(AnyBlockOf(id_));
}

TEST_F(FormulaHost, SetsTheInformationFlagsAsAsked)
{
    struct Case {
        std::vector<std::string> Flags;
        const char* Info;
    };
    // The first number is 2 unless --no-colour-ok makes it 0, and the second is 1 only with
    // --internal-transfer. In the middle case the later of two opposite flags wins.
    const Case cases[] = {
        {{"--no-colour-ok", "--internal-transfer"}, "0,1"},
        {{"--no-colour-ok", "--colour-ok"}, "2,0"},
        {{"--internal-transfer"}, "2,1"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.Flags;
        args.insert(args.end(), {in_, out_});
        ASSERT_EQ(RunLinked(args).ExitCode, 0);
        EXPECT_EQ(Report().at("info"), c.Info);
    }
}

TEST_F(FormulaHost, WithoutIdAndOutItsProcessIdLinksAndStandardOutputTakesTheText)
{
    // The process id has to be read while the host is still held here, because without --id it is
    // the link number expected below.
    const auto host = StartHost({in_});
    const pid_t pid = host->Pid();
    const ProcessRun run = host->Finish();

    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(Report().at("args"), "/P=1 /SHA=" + std::to_string(pid));
    EXPECT_EQ(run.Out, handedOver_ + "%EDITED\r\n");
    EXPECT_FALSE(AnyBlockOf(pid));
}

TEST_F(FormulaHost, AnEditorThatFailsIsReportedAndItsTextStillTakenBack)
{
    const ProcessRun run = RunHost({"--id", std::to_string(id_), in_, out_}, {{"FORMULA_STAND_IN_EXIT", "3"}});

    // The editor's own status 3 appears in the message only; the host itself ends with 1, and
    // keeps 2 for a link it could not set up.
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_THAT(run.Err, HasSubstr("status 3"));
    EXPECT_EQ(ReadAll(out_), handedOver_ + "%EDITED\r\n");
    EXPECT_FALSE(AnyBlockOf(id_));
}

TEST_F(FormulaHost, AnInterruptStopsTheEditorAndRemovesTheBlocks)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // The loop below takes the report as the sign that the editor is running, so the one from
        // the previous signal must go first.
        fs::remove(report_);
        const int32_t id = UniqueLinkId();
        const auto host = StartHost({"--id", std::to_string(id), in_, out_}, {{"FORMULA_STAND_IN_WAIT", "1"}});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!fs::exists(report_) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(fs::exists(report_)) << "the stand-in never started";
        EXPECT_TRUE(AnyBlockOf(id));

        ::kill(host->Pid(), signal);
        const ProcessRun run = host->Finish();

        // This is the shell's convention for a death by signal: SIGTERM is 15 and gives 143,
        // SIGINT is 2 and gives 130.
        EXPECT_EQ(run.ExitCode, 128 + signal);
        EXPECT_THAT(run.Err, HasSubstr("interrupted"));
        const pid_t standIn = std::stoi(Report().at("pid"));
        // Signal 0 only asks whether the process exists. A child that has ended but was not waited
        // for still exists, so -1 shows both.
        EXPECT_EQ(::kill(standIn, 0), -1) << "the editor was stopped and reaped";
        EXPECT_FALSE(AnyBlockOf(id));
        EXPECT_FALSE(fs::exists(out_));
    }
}

TEST_F(FormulaHost, TheTextBlockTakesAtMost65535BytesOfText)
{
    // 13107 lines of 5 bytes are exactly 65535 bytes; one more character below makes 65536.
    WriteAll(in_, TextOfSize(13107, 0));
    const ProcessRun fits = RunLinked({in_, out_});
    EXPECT_EQ(fits.ExitCode, 0) << fits.Err;
    EXPECT_EQ(ReadAll(out_), TextOfSize(13107, 0)) << "the stand-in's longer text did not fit back";

    WriteAll(in_, TextOfSize(13107, 1));
    const ProcessRun tooLarge = RunLinked({in_, out_});
    EXPECT_EQ(tooLarge.ExitCode, 2);
    EXPECT_THAT(tooLarge.Err, HasSubstr("65536 bytes do not fit"));
}

TEST_F(FormulaHost, NothingIsHandedOverWhenTheHostCannotSetTheLinkUp)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Args;  // after --id
        const char* Error;
    };
    // The length is given because the constructor would otherwise stop at the zero byte and leave
    // a harmless "%HEAD" line.
    WriteAll(dir_ / "zero.frm", std::string("%HEAD\n\0x\n", 9));
    const std::string missing = (dir_ / "missing.frm").string();
    const Case cases[] = {
        {"IN is missing", {missing, out_}, "missing.frm"},
        {"IN holds a zero byte", {dir_ / "zero.frm", out_}, "zero byte"},
        {"the editor cannot be started", {"--editor", "/nonexistent/editor", in_, out_}, "cannot start the editor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove(report_);
        const ProcessRun run = RunLinked(c.Args);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_THAT(run.Err, HasSubstr(c.Error));
        EXPECT_FALSE(fs::exists(report_)) << "no editor ran";
        EXPECT_FALSE(fs::exists(out_));
        EXPECT_FALSE(AnyBlockOf(id_));
    }
}

TEST_F(FormulaHost, BlocksOfAnotherHostAreNeitherTakenNorRemoved)
{
    // The Data block is already there under the host's own number, so the host has to give up
    // instead of using it.
    TestSharedObject others(HostBlockName(THostBlock::Data, id_), 16);

    const ProcessRun run = RunLinked({in_, out_});

    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_THAT(run.Err, HasSubstr(HostBlockName(THostBlock::Data, id_)));
    EXPECT_FALSE(fs::exists(report_));
    EXPECT_TRUE(SharedObjectExists(others.Name()));
    EXPECT_FALSE(SharedObjectExists(HostBlockName(THostBlock::Info, id_))) << "the block made before it is gone";
}

TEST_F(FormulaHost, CommandLineMistakesAreRefusedAndHelpIsGiven)
{
    // In turn: zero, trailing letters, a number beyond 32 bits, no input, one file too many, an
    // unknown option and an option without its value.
    const std::vector<std::string> mistakes[] = {
        {"--id", "0", "in.frm"},
        {"--id", "12x", "in.frm"},
        {"--id", "99999999999", "in.frm"},
        {},
        {"a.frm", "b.frm", "c.frm"},
        {"--bogus", "in.frm"},
        {"in.frm", "--id"},
    };
    for (const auto& args : mistakes) {
        // StartHost would add --editor, so the program is run directly and the empty list really
        // is an empty command line.
        const ProcessRun run = RunProgram(kHost, args);
        EXPECT_EQ(run.ExitCode, 2) << testing::PrintToString(args);
        EXPECT_THAT(run.Err, StartsWith("formula-host: "));
        EXPECT_EQ(run.Out, "");
    }
    const ProcessRun help = RunProgram(kHost, {"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_THAT(help.Out, StartsWith("usage: formula-host [--id N]"));
}

}  // namespace
