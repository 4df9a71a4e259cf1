/*
 * Writes formulas and sign libraries to real files and reads them back. The expected bytes come
 * from FormulaTextWithSigns, so the files are held to the text formed in memory, line ends
 * included. The fixture gives each test an empty folder and removes it afterwards, and failures
 * are checked both by the result and by the error code.
 */
#include "formula/formula_file.h"
#include "formula/formula_signs.h"
#include "formula_test_support.h"
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <climits>
#include <filesystem>
#include <fstream>
#include <tuple>

namespace {

namespace fs = std::filesystem;

class FormulaFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("formula_file_test_" + std::to_string(::getpid()) + "_" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off earlier may have left a folder with the same name, since process
        // ids come round again.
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
    std::error_code error;
    ASSERT_TRUE(WriteFormulaFile(path, formula, signs, error)) << error.message();

    const std::optional<std::string> bytes = ReadFileBytes(path, error);
    ASSERT_TRUE(bytes) << error.message();
    EXPECT_EQ(*bytes, FormulaTextWithSigns(formula, signs).Bytes());
}

TEST_F(FormulaFileTest, WriteFailureKeepsTheOldFileAndTellsWhy)
{
    TmFormula formula;
    AddUserItem(formula, "arrow");
    const fs::path blocker = dir_ / "plain";
    std::ofstream(blocker) << "old";
    std::error_code error;
    // A plain file stands where the path needs a folder, so the write cannot succeed, and the file
    // must still hold its old bytes.
    EXPECT_FALSE(WriteFormulaFile(blocker / "f.frm", formula, {}, error));
    EXPECT_TRUE(error);
    EXPECT_EQ(ReadFileBytes(blocker, error), "old");
}

// Items whose fields take every width, negative and past four digits, and texts longer than
// the blocks the text is written in.
void AddAssortedItems(TmFormula& formula)
{
    // Only version 1.10 records hold a font index; with 1.00 the values set below would not come
    // back.
    formula.SetFormulaVersion(fv1_1);
    for (int32_t i = 0; i < 400; ++i) {
        const TRect rect{i * 37 - 500, -i, i * 1013, INT_MAX - i};
        // Odd items take kinds 0 to 12, which stops short of fkUser, 13, whose text field names a
        // sign. Lengths climb by 97 and wrap at 6000: item 61 has 5917 characters and item 62 has
        // 14. The letters never include an underscore, which would end the field early.
        TFormulaItem& item = AddBox(formula, static_cast<TFormulaKind>(i % 2 == 0 ? fkText : i % 13), rect,
                                    std::string(static_cast<size_t>(i * 97 % 6000), static_cast<char>('A' + i % 26)));
        item.FontIndex = i % 3;
        item.FontSize = i % 2 == 0 ? i : INT_MIN + i;
        item.Bold = i % 3 == 0;
        item.Italic = i % 5 == 0;
        // The largest value, 399 * 40503 = 16160697, still fits the three colour bytes of a
        // record, so each colour comes back unchanged.
        item.Color = static_cast<ColorValue>(i * 40503);
    }
    AddUserItem(formula, "arrow");
}

void ExpectSameItems(const TmFormula& read, const TmFormula& written)
{
    // A failed ASSERT leaves only this function, not the test that called it. Checking the counts
    // first keeps GetItem within both formulas.
    ASSERT_EQ(read.ItemCount(), written.ItemCount());
    for (int i = 0; i < read.ItemCount(); ++i) {
        const TFormulaItem& a = *read.GetItem(i);
        const TFormulaItem& b = *written.GetItem(i);
        ASSERT_EQ(a.Kind, b.Kind) << i;
        ASSERT_EQ(a.Rect, b.Rect) << i;
        ASSERT_EQ(a.Text, b.Text) << i;
        ASSERT_EQ(std::tie(a.FontIndex, a.FontSize, a.Bold, a.Italic, a.Color),
                  std::tie(b.FontIndex, b.FontSize, b.Bold, b.Italic, b.Color))
            << i;
    }
}

TEST_F(FormulaFileTest, WriterSavesEachFormulaWholeAgainAndAgain)
{
    TmFormula large;
    AddAssortedItems(large);
    TmFormula small;
    AddUserItem(small, "dot");
    const SignList signs = {MakeSign("arrow", 30), MakeSign("dot", 5)};
    const fs::path path = dir_ / "f.frm";
    TFormulaFileWriter writer;
    // One writer saves a long text, a short one and the long one again, so anything it or the file
    // kept from an earlier save would show up in the bytes.
    for (TmFormula* formula : {&large, &small, &large}) {
        std::error_code error;
        ASSERT_TRUE(writer.Write(path, *formula, signs, error)) << error.message();
        std::error_code reason;
        const std::optional<std::string> bytes = ReadFileBytes(path, reason);
        ASSERT_TRUE(bytes) << reason.message();
        EXPECT_EQ(*bytes, FormulaTextWithSigns(*formula, signs).Bytes());

        TmFormula read;
        SignList readSigns;
        LoadFormulaText(read, TextLines::FromBytes(*bytes), readSigns);
        ExpectSameItems(read, *formula);
        // Two signs were offered, but only the one that an item names goes into the file.
        ASSERT_EQ(readSigns.size(), 1u);
        EXPECT_EQ(readSigns[0].Name, formula == &small ? "dot" : "arrow");
    }
}

// A formula large enough to be formed in parts, with signs used only in the first part, only in
// the second, and in both.
TEST_F(FormulaFileTest, WriterSavesALargeFormulaAsItsText)
{
    TmFormula formula;
    formula.Fonts() = {"Times New Roman", "Symbol"};
    constexpr int kItems = 20000;
    for (int i = 0; i < kItems; ++i) {
        if (i % 997 == 0)
            AddUserItem(formula, i < kItems / 2 ? "early" : i % 2 == 0 ? "late" : "dot");
        else
            AddBox(formula, static_cast<TFormulaKind>(i % 13), {i, -i, i * 3, i * 5}, std::to_string(i) + "t");
    }
    AddUserItem(formula, "dot");
    // The list's order differs from the order in which the items first use the signs: early, dot,
    // late.
    const SignList signs = {MakeSign("late", 9), MakeSign("early", 30), MakeSign("dot", 5)};
    const fs::path path = dir_ / "f.frm";
    TFormulaFileWriter writer;
    std::error_code error;
    ASSERT_TRUE(writer.Write(path, formula, signs, error)) << error.message();
    std::error_code reason;
    // A failed read gives an empty optional, which equals no text and so fails here too.
    EXPECT_EQ(ReadFileBytes(path, reason), FormulaTextWithSigns(formula, signs).Bytes());
}

TEST_F(FormulaFileTest, ReadsALibraryAppendingItsSigns)
{
    const fs::path path = dir_ / "signs.lib";
    std::error_code error;
    ASSERT_TRUE(WriteTextLinesFile(path, WriteSignLibrary({MakeSign("arrow", 30), MakeSign("dot", 5)}), error));

    SignList signs = {MakeSign("first", 1)};
    EXPECT_TRUE(ReadSignLibraryFile(path, signs, error)) << error.message();
    ASSERT_EQ(signs.size(), 3u);
    EXPECT_EQ(signs[1].Name, "arrow");
    EXPECT_EQ(signs[1].Width, 30);
    EXPECT_EQ(signs[2].Name, "dot");
}

TEST_F(FormulaFileTest, UnreadableLibraryAddsNoSigns)
{
    // The folder exists but cannot be read as a file, so it covers a failure other than a missing
    // path.
    for (const fs::path& path : {dir_ / "absent.lib", dir_}) {
        SignList signs = {MakeSign("first", 1)};
        std::error_code error;
        EXPECT_FALSE(ReadSignLibraryFile(path, signs, error)) << path;
        EXPECT_TRUE(error) << path;
        EXPECT_EQ(signs.size(), 1u) << path;
    }
}

}  // namespace
