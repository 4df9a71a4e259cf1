// formulatool under a ceiling of memory: a command that runs out fails as for any other reason,
// naming the file, and writes nothing.
#include "tool_run.h"

#include <fcntl.h>

using testing::HasSubstr;
using testing::StartsWith;
using namespace tool_test;

namespace {

// A formula file of 900 MB that takes no room on the disk: reading it asks for more memory than
// the ceiling allows.
class OutOfMemoryTest : public FormulatoolExportTest {
protected:
    void SetUp() override
    {
        FormulatoolExportTest::SetUp();
        if (!kAddressSpaceBounded)
            GTEST_SKIP() << "the address space cannot be bounded under AddressSanitizer";
        huge_ = dir_ / "huge.frm";
        const int fd = ::open(huge_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t{900} << 20), 0);
        ::close(fd);
    }

    ToolRun RunLimited(const std::vector<std::string>& args) const
    {
        return RunProgram(kTool, args, LimitAddressSpace);
    }

    std::string huge_;
};

TEST_F(OutOfMemoryTest, ACommandFailsWithOneLineNamingTheFileAndWritesNothing)
{
    const std::string out = dir_ / "out.png";
    const std::vector<std::string> calls[] = {
        {"export", huge_, out}, {"export", huge_, dir_ / "out.svg"},    {"thumbnail", "-s", "64", huge_, out},
        {"info", huge_},        {"normalize", huge_, dir_ / "out.frm"},
    };
    for (const std::vector<std::string>& args : calls) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ToolRun run = RunLimited(args);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_THAT(run.Err, StartsWith("formulatool: "));
        EXPECT_THAT(run.Err, HasSubstr("not enough memory"));
        EXPECT_THAT(run.Err, HasSubstr(args[0] == "export" ? args[2] : huge_));
        EXPECT_EQ(LineCount(run.Err), 1u) << run.Err;
        EXPECT_EQ(Entries(), std::vector<std::string>{"huge.frm"});
    }
}

// Each worker of a batch that runs out fails its own file; the others are made.
TEST_F(OutOfMemoryTest, ABatchFailsTheFileThatRanOutAndMakesTheOthers)
{
    const std::string small = Write("small.frm", {{kHLine, 0, 0, 40, 5}, {kFrame, 0, 0, 60, 20}});
    const fs::path out = dir_ / "out";
    for (const char* jobs : {"1", "2"}) {
        SCOPED_TRACE(jobs);
        const ToolRun run = RunLimited({"export", "--jobs", jobs, "--format", "png", "--out-dir", out, huge_, small});
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Err, "formulatool: cannot export to " + (out / "huge.png").string() + ": not enough memory\n");
        EXPECT_EQ(ReadPictureHeader(out / "small.png").Width, 60u);
        EXPECT_EQ(Entries(), (std::vector<std::string>{"huge.frm", "out", "out/small.png", "small.frm"}));
        fs::remove_all(out);
    }
}

TEST_F(OutOfMemoryTest, ATexBatchWhoseFileRunsOutFailsNamingIt)
{
    const std::string huge = dir_ / "huge.txt";
    fs::rename(huge_, huge);
    const ToolRun run = RunLimited({"tex", "--out-dir", dir_ / "out", huge});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_THAT(run.Err, StartsWith("formulatool: "));
    EXPECT_THAT(run.Err, HasSubstr("not enough memory"));
    EXPECT_THAT(run.Err, HasSubstr(huge));
    EXPECT_EQ(Entries(), std::vector<std::string>{"huge.txt"});
}

}  // namespace
