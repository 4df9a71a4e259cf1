#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Run in a child process: a file size limit makes the writing itself fail, even for root.
[[noreturn]] void WriteBeyondFileSizeLimit(const fs::path& path)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{8, 8};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    const bool ok = WriteFileAtomically(path, std::string(4096, 'n'), error);
    std::_Exit(!ok && !error.empty() ? 0 : 1);
}

class TextFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "text_file_test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    static void Put(const fs::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Get(const fs::path& path)
    {
        std::string error;
        return ReadFileBytes(path, error).value_or("<unreadable: " + error + ">");
    }
    // Names in the test folder, so that a left-over temporary shows.
    std::vector<std::string> Entries(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

TEST_F(TextFileTest, ReadingAMissingFileOrAFolderFailsWithAReason)
{
    for (const fs::path& path : {dir_ / "missing.frm", dir_}) {
        std::string error;
        EXPECT_FALSE(ReadFileBytes(path, error)) << path;
        EXPECT_FALSE(error.empty()) << path;
        error.clear();
        EXPECT_FALSE(ReadTextLinesFile(path, error)) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
}

TEST_F(TextFileTest, ReadsEveryByteOfALargeFile)
{
    std::string bytes;
    for (int i = 0; i < 200000; ++i)
        bytes += static_cast<char>(i * 7);
    Put(dir_ / "big", bytes);
    EXPECT_EQ(Get(dir_ / "big"), bytes);
}

TEST_F(TextFileTest, WriteCreatesMissingFolders)
{
    const fs::path path = dir_ / "a" / "b" / "out.frm";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, "x\r\n", error)) << error;
    EXPECT_EQ(Get(path), "x\r\n");
}

TEST_F(TextFileTest, WriteReplacesTheFileKeepingItsPermissionsAndLeavesNoTemporary)
{
    const fs::path path = dir_ / "out.frm";
    Put(path, "old contents that are longer");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, "new", error)) << error;
    EXPECT_EQ(Get(path), "new");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"out.frm"});
}

TEST_F(TextFileTest, WriteUnderAFileInPlaceOfAFolderFails)
{
    Put(dir_ / "plain", "keep");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(dir_ / "plain" / "out.frm", "x", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Get(dir_ / "plain"), "keep");
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"plain"});
}

TEST_F(TextFileTest, WriteOverAFolderFailsAndRemovesItsTemporary)
{
    fs::create_directory(dir_ / "out.frm");
    Put(dir_ / "out.frm" / "inside", "keep");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(dir_ / "out.frm", "x", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Get(dir_ / "out.frm" / "inside"), "keep");
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"out.frm"});
}

TEST_F(TextFileTest, WriteThatFailsMidwayLeavesTheOldFileWhole)
{
    const fs::path path = dir_ / "out.frm";
    Put(path, "old");
    EXPECT_EXIT(WriteBeyondFileSizeLimit(path), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Get(path), "old");
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"out.frm"});
}

TEST_F(TextFileTest, LinesWrittenReadBackEqual)
{
    const TextLines lines = TextLines::FromBytes(std::string("a\n\nb\x81\0c", 7));
    const fs::path path = dir_ / "lines.frm";
    std::string error;
    ASSERT_TRUE(WriteTextLinesFile(path, lines, error)) << error;
    EXPECT_EQ(Get(path), lines.Bytes());
    const std::optional<TextLines> back = ReadTextLinesFile(path, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, lines);
}

}  // namespace
