#include "formula/formula_file.h"
#include "formula/formula_signs.h"
#include "formula_test_support.h"
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FormulaFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("formula_file_test_" + std::to_string(::getpid()) + "_" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_F(FormulaFileTest, WritesTheTextWithSignsCreatingFolders)
{
    TmFormula formula;
    AddUserItem(formula, "arrow");
    const SignList signs = {MakeSign("arrow", 30)};
    const fs::path path = dir_ / "new" / "deeper" / "f.frm";
    std::string error;
    ASSERT_TRUE(WriteFormulaFile(path, formula, signs, error)) << error;

    const std::optional<std::string> bytes = ReadFileBytes(path, error);
    ASSERT_TRUE(bytes) << error;
    EXPECT_EQ(*bytes, FormulaTextWithSigns(formula, signs).Bytes());
}

TEST_F(FormulaFileTest, WriteFailureKeepsTheOldFileAndTellsWhy)
{
    TmFormula formula;
    AddUserItem(formula, "arrow");
    const fs::path blocker = dir_ / "plain";
    std::ofstream(blocker) << "old";
    std::string error;
    EXPECT_FALSE(WriteFormulaFile(blocker / "f.frm", formula, {}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadFileBytes(blocker, error), "old");
}

TEST_F(FormulaFileTest, ReadsALibraryAppendingItsSigns)
{
    const fs::path path = dir_ / "signs.lib";
    std::string error;
    ASSERT_TRUE(WriteTextLinesFile(path, WriteSignLibrary({MakeSign("arrow", 30), MakeSign("dot", 5)}), error));

    SignList signs = {MakeSign("first", 1)};
    EXPECT_TRUE(ReadSignLibraryFile(path, signs, error)) << error;
    ASSERT_EQ(signs.size(), 3u);
    EXPECT_EQ(signs[1].Name, "arrow");
    EXPECT_EQ(signs[1].Width, 30);
    EXPECT_EQ(signs[2].Name, "dot");
}

TEST_F(FormulaFileTest, UnreadableLibraryAddsNoSigns)
{
    for (const fs::path& path : {dir_ / "absent.lib", dir_}) {
        SignList signs = {MakeSign("first", 1)};
        std::string error;
        EXPECT_FALSE(ReadSignLibraryFile(path, signs, error)) << path;
        EXPECT_FALSE(error.empty()) << path;
        EXPECT_EQ(signs.size(), 1u) << path;
    }
}

}  // namespace
