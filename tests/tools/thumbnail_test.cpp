// Thumbnails of formula files: the picture fitted into a square, the command that writes it as
// a file manager calls it, and what it does with files that hold no formula.
#include "tools/formulatool/thumbnail.h"
#include "common/child_process.h"
#include "common/whole_file.h"
#include "tools/formulatool/command_line.h"
#include "tools/formulatool/resource_ceiling.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using testing::StartsWith;

namespace {

constexpr const char* kTool = BIN_DIR "/formulatool";

TEST(FitThumbnail, ScalesDownSmoothlyAndUpByAWholeFactorOfAtMostFour)
{
    struct Case {
        QSize Picture;
        int Size;
        QSize Expected;
    };
    const Case cases[] = {
        {{200, 100}, 128, {128, 64}}, {{100, 200}, 64, {32, 64}}, {{1000, 1}, 16, {16, 1}}, {{128, 64}, 128, {128, 64}},
        {{30, 20}, 64, {60, 40}},     {{20, 10}, 128, {80, 40}},  {{1, 1}, 256, {4, 4}},    {{50, 50}, 99, {50, 50}},
    };
    for (const Case& c : cases) {
        QImage picture(c.Picture, QImage::Format_RGB32);
        picture.fill(Qt::white);
        EXPECT_EQ(FitThumbnail(picture, c.Size).size(), c.Expected) << c.Picture.width() << "x" << c.Picture.height();
    }
}

TEST(FitThumbnail, KeepsTheColoursOfAnEnlargedPictureAndBlendsThoseOfAReducedOne)
{
    QImage stripes(8, 8, QImage::Format_RGB32);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y)
            stripes.setPixel(x, y, x % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    const auto colours = [](const QImage& image) {
        std::set<QRgb> found;
        for (int x = 0; x < image.width(); ++x) {
            // Forcing the alpha bits on makes pixels that differ only in alpha count as one
            // colour.
            for (int y = 0; y < image.height(); ++y)
                found.insert(image.pixel(x, y) | 0xFF000000u);
        }
        return found;
    };
    // Going from 8 to 32 is a factor of 4 that must repeat pixels, so black and white stay the
    // only colours; going down to 3 mixes neighbouring stripes, so greys have to appear.
    EXPECT_EQ(colours(FitThumbnail(stripes, 32)), (std::set<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    EXPECT_GT(colours(FitThumbnail(stripes, 3)).size(), 2u);
}

TEST(ParseToolCommand, TakesAThumbnailSize)
{
    UsageFault fault;
    const std::optional<ToolCommand> thumbnail =
        ParseToolCommand({"thumbnail", "-s", "128", "in.frm", "out.png"}, fault);
    ASSERT_TRUE(thumbnail) << fault.What;
    EXPECT_EQ(thumbnail->ThumbnailSize, 128);
    EXPECT_EQ(thumbnail->Files, (std::vector<std::string>{"in.frm", "out.png"}));
}

// Gives each test a fresh directory and runs the real program in a process of its own, so exit
// codes, error text and leftover files can be checked.
class ThumbnailCommand : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so the pattern must be a writable string,
        // and afterwards it holds the real path.
        std::string pattern = (fs::temp_directory_path() / "thumbnail-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    ProcessRun Thumbnail(const std::string& size, const fs::path& in, const fs::path& out) const
    {
        return RunProgram(kTool, {"thumbnail", "-s", size, in.string(), out.string()});
    }
    fs::path File(const char* name) const { return dir_ / name; }

    fs::path dir_;
};

TEST_F(ThumbnailCommand, DrawsTheFramedAreaOrAllItemsFittedIntoTheSize)
{
    const fs::path framed = fs::path(DATA_DIR) / "examples" / "summa.frm";
    ASSERT_EQ(Thumbnail("128", framed, File("framed.png")).ExitCode, 0);
    const QImage picture(QString::fromStdString(File("framed.png").string()));
    EXPECT_EQ(std::max(picture.width(), picture.height()), 128);
    int drawn = 0;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y)
            drawn += qGray(picture.pixel(x, y)) < 128;
    }
    EXPECT_GT(drawn, 100) << "the formula's strokes";

    // one line 40 x 10 at (100, 100): with the margin a fitted frame takes, 50 x 20, enlarged 4 times
    WriteWholeFile(File("line.frm"),
                   "%HEAD\r\nNimbrosa Formula version: 1.10\r\nWorkFile\r\n%PROP\r\n10_10_T_\r\n"
                   "Times New Roman_\r\nSymbol_\r\n%Item\r\n8_\r\n100_100_140_110_\r\n_\r\n"
                   "0_13_F_F_F_\r\n0_0_0_\r\n");
    const ProcessRun run = Thumbnail("256", File("line.frm"), File("line.png"));
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(QImage(QString::fromStdString(File("line.png").string())).size(), QSize(200, 80));
}

// GNOME runs thumbnailers in a sandbox without XDG_RUNTIME_DIR, where Qt would make a runtime
// folder in the temporary folder and leave it: every drawing command leaves that folder as it
// found it, and the runtime folder given is Qt's to keep.
TEST_F(ThumbnailCommand, LeavesNothingInTheTemporaryFolderWithoutARuntimeFolder)
{
    const std::string summa = (fs::path(DATA_DIR) / "examples" / "summa.frm").string();
    const std::vector<std::string> calls[] = {
        {"thumbnail", "-s", "64", summa, File("out.png").string()},
        {"export", summa, File("out.svg").string()},
        {"tex", "x^2", File("out.pdf").string()},
    };
    const fs::path temporary = File("tmp"), runtime = File("runtime");
    for (const char* given : std::initializer_list<const char*>{"", nullptr, "runtime"}) {
        for (const std::vector<std::string>& call : calls) {
            SCOPED_TRACE(call[0] +
                         (given ? std::string(" with XDG_RUNTIME_DIR=") + given : " without XDG_RUNTIME_DIR"));
            fs::create_directories(temporary);
            fs::create_directories(runtime);
            fs::permissions(runtime, fs::perms::owner_all);
            const ProcessRun run = RunProgram(kTool, call, [&] {
                ::setenv("TMPDIR", temporary.c_str(), 1);
                if (given == nullptr)
                    ::unsetenv("XDG_RUNTIME_DIR");
                else
                    ::setenv("XDG_RUNTIME_DIR", *given ? runtime.c_str() : "", 1);
            });
            EXPECT_EQ(run.ExitCode, 0) << run.Err;
            EXPECT_EQ(run.Err, "");
            EXPECT_TRUE(fs::is_empty(temporary));
            EXPECT_TRUE(fs::is_directory(runtime));
        }
    }
}

// All a descriptor gives from its file's start.
std::string ReadThrough(int fd)
{
    std::string bytes;
    char chunk[4096];
    for (ssize_t got; (got = ::pread(fd, chunk, sizeof chunk, static_cast<off_t>(bytes.size()))) > 0;)
        bytes.append(chunk, static_cast<size_t>(got));
    return bytes;
}

// A file manager may hold the output open and read the thumbnail through its own descriptor, as
// XFCE's tumbler does: the thumbnail is in that file, cut to its length, not in a new file put
// in its place.
TEST_F(ThumbnailCommand, WritesIntoTheOutputFileTheCallerHoldsOpen)
{
    WriteWholeFile(File("out.png"), std::string(100000, 'x'));
    const int held = ::open(File("out.png").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    const ProcessRun run = Thumbnail("64", fs::path(DATA_DIR) / "examples" / "summa.frm", File("out.png"));
    const std::string bytes = ReadThrough(held);
    ::close(held);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_TRUE(bytes.ends_with(std::string("IEND\xAE\x42\x60\x82", 8))) << "the PNG and nothing after it";
    QImage picture;
    EXPECT_TRUE(
        picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "PNG"));
    EXPECT_EQ(picture.width(), 64);
}

// A write cut short, here by a limit on the size of files, leaves no beginning of a PNG behind.
TEST_F(ThumbnailCommand, AFailedWriteLeavesTheOutputEmpty)
{
    WriteWholeFile(File("out.png"), "old");
    const ProcessRun run =
        RunProgram(kTool, {"thumbnail", "-s", "64", DATA_DIR "/examples/summa.frm", File("out.png")}, [] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{16, 16};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_THAT(run.Err, StartsWith("formulatool: cannot make a thumbnail of "));
    EXPECT_EQ(ReadWholeFile(File("out.png")), "");
}

TEST_F(ThumbnailCommand, AFileWithoutAFormulaFailsAndLeavesTheOutputAlone)
{
    WriteWholeFile(File("text.frm"), "VERSION 5.00\r\nBegin VB.Form Form1\r\n");
    WriteWholeFile(File("binary.frm"), std::string("\xFE\x01\x0A\x0C\x03\x00", 6));
    WriteWholeFile(File("empty.frm"), "");
    WriteWholeFile(File("kept.png"), "old");
    for (const char* name : {"text.frm", "binary.frm", "empty.frm", "missing.frm"}) {
        const ProcessRun run = Thumbnail("128", File(name), File("kept.png"));
        EXPECT_EQ(run.ExitCode, 1) << name;
        EXPECT_THAT(run.Err, StartsWith("formulatool: ")) << name;
        EXPECT_EQ(ReadWholeFile(File("kept.png")), "old") << name;
    }
    const ProcessRun noFolder =
        Thumbnail("128", fs::path(DATA_DIR) / "examples" / "summa.frm", File("no/such/out.png"));
    EXPECT_EQ(noFolder.ExitCode, 1);
    EXPECT_THAT(noFolder.Err, StartsWith("formulatool: "));

    std::set<std::string> left;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir_))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"text.frm", "binary.frm", "empty.frm", "kept.png"}))
        << "nothing else written";
}

// The soft and hard values of a limit as /proc shows it, "unlimited" for none.
std::string LimitValues(rlim_t value)
{
    // Expecting the value twice demands that the hard limit is lowered along with the soft one.
    const std::string text = value == RLIM_INFINITY ? "unlimited" : std::to_string(value);
    return text + " " + text;
}

// Reads one row of the kernel's table of limits for a running process, as "soft hard". The result
// is empty if the row or the process is not there, which equals no value from LimitValues, so the
// comparison fails.
std::string LimitOf(pid_t pid, const std::string& name)
{
    std::ifstream limits("/proc/" + std::to_string(pid) + "/limits");
    for (std::string line; std::getline(limits, line);) {
        if (!line.starts_with(name))
            continue;
        // The name itself contains spaces, so it is cut off before the rest is split into words:
        // "Max cpu time 5 5 seconds" leaves 5 and 5, and the unit is ignored.
        std::istringstream values(line.substr(name.size()));
        std::string soft, hard;
        values >> soft >> hard;
        return soft + " " + hard;
    }
    return "";
}

// The command reads its input from a pipe here, so that its limits can be looked at while it
// waits for the formula; then it makes the thumbnail under them.
TEST_F(ThumbnailCommand, RunsUnderItsOwnCeilingOfMemoryAndTime)
{
    ASSERT_EQ(::mkfifo(File("in.frm").c_str(), 0600), 0);
    ChildProcess tool(kTool, {"thumbnail", "-s", "64", File("in.frm").string(), File("out.png").string()});
    // Opening a named pipe for writing blocks until a reader opens it, so once this returns the
    // tool has reached its input. It then waits for data, which keeps it alive while its limits
    // are read; limits set only after opening the input could be missed here.
    const int pipe = ::open(File("in.frm").c_str(), O_WRONLY);
    ASSERT_GE(pipe, 0);
    const ResourceCeiling ceiling = ThumbnailCeiling();
    EXPECT_EQ(LimitOf(tool.Pid(), "Max address space"), LimitValues(ceiling.AddressSpaceBytes));
    EXPECT_EQ(LimitOf(tool.Pid(), "Max cpu time"), LimitValues(ceiling.CpuSeconds));
    const std::string formula = ReadWholeFile(fs::path(DATA_DIR) / "examples" / "summa.frm");
    // The formula goes in with a single write, and a short one fails the test. Closing the pipe
    // afterwards gives the tool its end of file; Finish has to come after that, or both sides
    // would wait for each other.
    EXPECT_EQ(::write(pipe, formula.data(), formula.size()), static_cast<ssize_t>(formula.size()));
    ::close(pipe);
    const ProcessRun run = tool.Finish();
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(QImage(QString::fromStdString(File("out.png").string())).width(), 64);
}

}  // namespace
