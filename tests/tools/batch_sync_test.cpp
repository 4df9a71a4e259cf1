// A batch flushes its pictures to the disk once, at its end, rather than each before it takes its
// name: seen by making the one call or the other fail.
#include "common/failing_system_call.h"
#include "tool_run.h"

#include <cerrno>

using namespace tool_test;

namespace {

constexpr int kNoFilter = 125;

// The tool run with one system call failing with EIO.
ToolRun RunFailing(long call, const std::vector<std::string>& args)
{
    return RunProgram(kTool, args, [call] {
        if (!FailSystemCall(call, EIO))
            std::_Exit(kNoFilter);
    });
}

class BatchSyncTest : public FormulatoolExportTest {
protected:
    void SetUp() override
    {
        FormulatoolExportTest::SetUp();
        for (int i = 0; i < 3; ++i)
            inputs_.push_back(
                Write("f" + std::to_string(i) + ".frm", {{kHLine, 0, i, 40, i + 5}, {kFrame, 0, 0, 50, 20}}));
        if (RunFailing(SYS_fsync, {"--version"}).ExitCode == kNoFilter)
            GTEST_SKIP() << "system calls cannot be made to fail here";
    }

    std::vector<std::string> ExportInto(const fs::path& out) const
    {
        std::vector<std::string> args = {"export", "--format", "png", "--jobs", "2", "--out-dir", out};
        args.insert(args.end(), inputs_.begin(), inputs_.end());
        return args;
    }

    std::vector<std::string> inputs_;
};

TEST_F(BatchSyncTest, ABatchFlushesNoPictureOnItsOwn)
{
    const ToolRun pictures = RunFailing(SYS_fsync, ExportInto(dir_ / "pictures"));
    EXPECT_EQ(pictures.ExitCode, 0) << pictures.Err;
    for (const char* name : {"f0.png", "f1.png", "f2.png"})
        EXPECT_EQ(ReadPictureHeader(dir_ / "pictures" / name).Width, 50u) << name;

    const fs::path list = dir_ / "formulas.txt";
    std::ofstream(list) << "a+b\n\\sqrt{x}\n";
    const ToolRun tex = RunFailing(SYS_fsync, {"tex", "--out-dir", dir_ / "tex", list});
    EXPECT_EQ(tex.ExitCode, 0) << tex.Err;
    EXPECT_EQ(ReadPictureHeader(dir_ / "tex" / "formulas-2.png").Format, "PNG");

    // a picture made on its own is flushed before it takes its name
    const fs::path single = dir_ / "single.png";
    const ToolRun alone = RunFailing(SYS_fsync, {"export", inputs_[0], single});
    EXPECT_EQ(alone.ExitCode, 1);
    EXPECT_EQ(alone.Err, "formulatool: cannot export to " + single.string() + ": Input/output error\n");
    EXPECT_FALSE(fs::exists(single));
}

TEST_F(BatchSyncTest, ABatchWhosePicturesCannotBeFlushedFails)
{
    const fs::path out = dir_ / "pictures";
    const ToolRun run = RunFailing(SYS_syncfs, ExportInto(out));
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err,
              "formulatool: cannot flush the pictures in " + out.string() + " to the disk: Input/output error\n");
}

}  // namespace
