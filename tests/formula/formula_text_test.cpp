/*
 * Checks the formula text in both directions: building a formula and comparing the lines it
 * writes, and reading lines and comparing the items, fonts, grid, version and selection. A text
 * starts with a three-line head and a %PROP block, followed by records of six lines each. Helpers
 * build a head and append records, so a test can change one field and leave the rest sound.
 * Reading returns the number of items, or -1 when it stops at a malformed line, and the items read
 * before that line stay in the formula. The round trip at the end covers both versions.
 */
#include "formula/formula_document.h"
#include "formula_test_support.h"

#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <string>

namespace {

// A text item holding x+1 and a selected root sign, as a version 1.10 file holds them.
constexpr std::string_view kExampleLines[] = {
    "%HEAD",    "Nimbrosa Formula version: 1.10",
    "WorkFile", "%PROP",
    "10_10_T_", "Times New Roman_",
    "Symbol_",  "%Item",
    "14_",      "20_30_44_51_",
    "x+1_",     "0_10_F_F_F_",
    "0_0_0_",   "%Item",
    "0_",       "10_20_80_50_",
    "_",        "0_13_F_F_T_",
    "0_0_0_",
};

// Every line gets the line end, the last one too, as the writer does it.
std::string Joined(std::string_view lineEnd)
{
    std::string text;
    for (std::string_view line : kExampleLines)
        text.append(line).append(lineEnd);
    return text;
}

TextLines ExampleText() { return TextLines::FromBytes(Joined("\r\n")); }

// The head of a version 1.10 text with the two standard fonts, ready for item records.
TextLines Head110()
{
    // These are seven lines, so the first record's tag has index 7 and its kind, box, text, font
    // and colour lines have indexes 8 to 12. A formula with two fonts is written with the same
    // layout, which the tests below rely on when they index written lines.
    return LinesOf(
        {"%HEAD", "Nimbrosa Formula version: 1.10", "WorkFile", "%PROP", "10_10_F_", "Times New Roman_", "Symbol_"});
}

void AppendRecord(TextLines& text, std::string_view kind, std::string_view font = "0_13_F_F_F_",
                  std::string_view color = "0_0_0_")
{
    // The font line holds font index, size, bold, italic and selected, in that order. Version 1.00
    // leaves out the index.
    text.append(LinesOf({"%Item", kind, "1_2_3_4_", "t_", font, color}));
}

TextLines Written(const TmFormula& formula)
{
    TextLines lines;
    formula.SaveToStrings(lines);
    return lines;
}

void ExpectExample(const TmFormula& formula)
{
    ASSERT_EQ(formula.ItemCount(), 2);
    EXPECT_EQ(formula.FormulaVersion(), fv1_1);
    EXPECT_TRUE(formula.GridVisible());
    EXPECT_EQ(formula.Fonts(), (std::vector<std::string>{"Times New Roman", "Symbol"}));
    const TFormulaItem& text = *formula.GetItem(0);
    EXPECT_EQ(text.Kind, fkText);
    EXPECT_EQ(text.Rect, (TRect{20, 30, 44, 51}));
    EXPECT_EQ(text.Text, "x+1");
    EXPECT_EQ(text.FontSize, 10);
    EXPECT_FALSE(text.Selected);
    const TFormulaItem& root = *formula.GetItem(1);
    EXPECT_EQ(root.Kind, fkSqr);
    EXPECT_EQ(root.Rect, (TRect{10, 20, 80, 50}));
    EXPECT_EQ(root.FontSize, 13);
    EXPECT_TRUE(root.Selected);
    // SelIndex counts from 1, so 2 means the item at index 1.
    EXPECT_EQ(formula.SelIndex(), 2);
    EXPECT_EQ(formula.Current(), &root);
}

TEST(FormulaText, WritesTheExampleExactly)
{
    TmFormula formula;
    formula.SetFormulaVersion(fv1_1);
    formula.SetGridVisible(true);
    auto text = TmFormula::InitNewItem(20, 30, fkText);
    text->Rect = {20, 30, 44, 51};
    text->Text = "x+1";
    formula.AddItem(std::move(text));
    // The box 10_20_80_50_ and the size 13 of this record are what InitNewItem gives the kind.
    // Nothing else is set, so the test also fixes these defaults.
    formula.AddItem(TmFormula::InitNewItem(10, 20, fkSqr));
    formula.SetSelIndex(2);

    TextLines lines;
    // SaveToStrings must drop this line, unlike WriteToStrings, which adds behind what is there.
    lines.push_back("stale");
    EXPECT_EQ(formula.SaveToStrings(lines), 2);
    EXPECT_EQ(lines.Bytes(), Joined("\r\n"));
}

TEST(FormulaText, ReadsTheExample)
{
    TmFormula formula;
    EXPECT_EQ(formula.LoadFromStrings(ExampleText()), 2);
    ExpectExample(formula);
}

TEST(FormulaText, ReadsEveryLineEnd)
{
    for (std::string_view lineEnd : {"\n", "\r", "\r\n"}) {
        TmFormula formula;
        EXPECT_EQ(formula.LoadFromStrings(TextLines::FromBytes(Joined(lineEnd))), 2);
        ExpectExample(formula);
        // Whatever line ends were read, the formula writes CR LF.
        EXPECT_EQ(Written(formula), ExampleText());
    }
}

TEST(FormulaText, WriteToStringsAppends)
{
    TmFormula formula;
    formula.LoadFromStrings(ExampleText());
    TextLines lines = LinesOf({"before"});
    EXPECT_EQ(formula.WriteToStrings(lines), 2);
    // One line was there before, and the example has 7 head lines and 2 records of 6.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "before");
    EXPECT_EQ(lines[1], "%HEAD");
}

TEST(FormulaText, AnEmptyDocumentIsAnEmptyText)
{
    TmFormula formula;
    formula.SetFormulaVersion(fv1_1);
    TextLines lines;
    // Without items not even the head is written, so the version set above leaves no trace in the
    // text.
    EXPECT_EQ(formula.SaveToStrings(lines), 0);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(formula.LoadFromStrings(lines), 0);
    EXPECT_EQ(formula.ItemCount(), 0);
}

TEST(FormulaText, FewerThanTwoLinesReadAsAnEmptyFormula)
{
    for (const TextLines& lines : {TextLines(), LinesOf({"%HEAD"})}) {
        TmFormula formula;
        // The formula is filled first, to show that a text too short to read still clears the
        // items. The version is 1.10 afterwards as well.
        formula.LoadFromStrings(ExampleText());
        EXPECT_EQ(formula.LoadFromStrings(lines), 0);
        EXPECT_EQ(formula.ItemCount(), 0);
        EXPECT_EQ(formula.FormulaVersion(), fv1_1);
    }
}

struct VersionCase {
    std::string_view Line;
    TFormulaVersion Version;
};

// GoogleTest finds this by its name and prints the line in failure messages. Without it the struct
// would appear as raw bytes.
void PrintTo(const VersionCase& c, std::ostream* os) { *os << '"' << c.Line << '"'; }

class VersionLineTest : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionLineTest, ReadsTheVersionNumber)
{
    const VersionCase& c = GetParam();
    TmFormula formula;
    // Start from the other version so that a line that is not read shows.
    formula.SetFormulaVersion(c.Version == fv1_1 ? fv1_0 : fv1_1);
    // Two lines are the least that is read, and the version stands in the second.
    formula.LoadFromStrings(LinesOf({"%HEAD", c.Line}));
    EXPECT_EQ(formula.FormulaVersion(), c.Version);
}

// Here 1.1, 1.10 and 1.19 count as 1.10, with blanks or a control character around the number
// allowed. Anything else falls back to 1.00: another number such as 1.05 or 2.00, a comma, a word
// behind the number, or no version word with its colon. The word may start with a capital but not
// be all capitals.
INSTANTIATE_TEST_SUITE_P(
    Lines, VersionLineTest,
    testing::Values(
        VersionCase{"Nimbrosa Formula version: 1.10", fv1_1}, VersionCase{"Nimbrosa Formula version: 1.1", fv1_1},
        VersionCase{"Nimbrosa Formula version:1.10", fv1_1}, VersionCase{"Version:\t1.19 \x01", fv1_1},
        VersionCase{"Nimbrosa Formula version: 1.00", fv1_0}, VersionCase{"Nimbrosa Formula version: 2.00", fv1_0},
        VersionCase{"Nimbrosa Formula version: 1.05", fv1_0}, VersionCase{"Nimbrosa Formula version: 1,10", fv1_0},
        VersionCase{"Nimbrosa Formula version: 1.10 beta", fv1_0}, VersionCase{"Nimbrosa Formula version: new", fv1_0},
        VersionCase{"Nimbrosa Formula VERSION: 1.10", fv1_0}, VersionCase{"Nimbrosa Formula 1.10", fv1_0}));

// Font lines of this version start with the size. The font follows from the kind instead: kind 15
// gets index 1 and kind 14 gets index 0. The text also has no %PROP block, and its records must
// still be found.
TEST(FormulaText, Version100TakesTheFontFromTheKind)
{
    const TextLines text =
        LinesOf({"%HEAD", "Nimbrosa Formula version: 1.00", "WorkFile", "%Item", "15_", "0_0_6_20_", "abg_",
                 "12_T_F_F_", "0_0_0_", "%Item", "14_", "0_0_6_20_", "x_", "11_F_T_F_", "0_0_0_"});
    TmFormula formula;
    ASSERT_EQ(formula.LoadFromStrings(text), 2);
    EXPECT_EQ(formula.FormulaVersion(), fv1_0);
    const TFormulaItem& symbol = *formula.GetItem(0);
    EXPECT_EQ(symbol.FontIndex, 1);
    EXPECT_EQ(symbol.FontSize, 12);
    EXPECT_TRUE(symbol.Bold);
    EXPECT_FALSE(symbol.Italic);
    const TFormulaItem& text14 = *formula.GetItem(1);
    EXPECT_EQ(text14.FontIndex, 0);
    EXPECT_EQ(text14.FontSize, 11);
    EXPECT_TRUE(text14.Italic);

    const TextLines written = Written(formula);
    EXPECT_EQ(written[1], "Nimbrosa Formula version: 1.00");
    // Writing adds the %PROP block, so the first font line stands at index 11, and it again has no
    // font index.
    EXPECT_EQ(written[11], "12_T_F_F_");
}

TEST(FormulaText, UnderscoreCutsAText)
{
    TmFormula formula;
    auto item = TmFormula::InitNewItem(0, 0, fkText);
    item->Text = "a_b";
    formula.AddItem(std::move(item));
    const TextLines written = Written(formula);
    // The writer puts the text out as it is, with no escape for the underscore. The reader ends
    // the field at the first one, so only the part before it returns.
    EXPECT_EQ(written[10], "a_b_");
    TmFormula read;
    read.LoadFromStrings(written);
    EXPECT_EQ(read.GetItem(0)->Text, "a");
}

TEST(FormulaText, ColorBytes)
{
    struct Case {
        std::string_view Line;
        ColorValue Color;
    };
    // The fields run from the lowest byte up: 0, 128, 255 gives 0x00FF8000. Each keeps its low
    // byte only, so 261 becomes 5 and 512 becomes 0, and a field that is no number counts as 0.
    const Case cases[] = {{"0_128_255_", 0x00FF8000}, {"255_0_0_", 0x000000FF}, {"261_0_512_", 0x00000005}, {"x__", 0}};
    for (const Case& c : cases) {
        TextLines text = Head110();
        AppendRecord(text, "0_", "0_13_F_F_F_", c.Line);
        TmFormula formula;
        ASSERT_EQ(formula.LoadFromStrings(text), 1);
        EXPECT_EQ(formula.GetItem(0)->Color, c.Color) << c.Line;
    }
}

TEST(FormulaText, SystemColorLosesItsTopByte)
{
    TmFormula formula;
    auto item = TmFormula::InitNewItem(0, 0, fkSqr);
    item->Color = SystemColor(5);
    formula.AddItem(std::move(item));
    const TextLines written = Written(formula);
    // A record has room for the three lower bytes only, so the mark of a system colour is not
    // written and plain 5 is read back.
    EXPECT_EQ(written[12], "5_0_0_");
    TmFormula read;
    read.LoadFromStrings(written);
    EXPECT_EQ(read.GetItem(0)->Color, 5);
}

TEST(FormulaText, SelectionFromTheFlags)
{
    struct Case {
        std::string_view Flags;  // one per record: T selected
        int32_t SelIndex;
    };
    // No selected item gives -1, exactly one gives its position counted from 1, and several give
    // 0. Current returns an item only in the case of exactly one.
    const Case cases[] = {{"FFF", -1}, {"FTF", 2}, {"TFT", 0}, {"TTT", 0}};
    for (const Case& c : cases) {
        TextLines text = Head110();
        for (char flag : c.Flags)
            AppendRecord(text, "0_", flag == 'T' ? "0_13_F_F_T_" : "0_13_F_F_F_");
        TmFormula formula;
        ASSERT_EQ(formula.LoadFromStrings(text), 3);
        EXPECT_EQ(formula.SelIndex(), c.SelIndex) << c.Flags;
        const TFormulaItem* current = c.SelIndex >= 1 ? formula.GetItem(c.SelIndex - 1) : nullptr;
        EXPECT_EQ(formula.Current(), current) << c.Flags;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(formula.IsSelected(i), c.Flags[static_cast<size_t>(i)] == 'T') << c.Flags;
    }
}

TEST(FormulaText, ARecordCutShortIsAnEmptyItem)
{
    TextLines text = Head110();
    AppendRecord(text, "14_");
    // This record has four of its six lines. It still counts and adds an item, but none of its
    // lines are used: kind and box keep their defaults although both are present. This is no
    // error, unlike a malformed line.
    text.append(LinesOf({"%Item", "0_", "10_20_80_50_", "_"}));
    TmFormula formula;
    EXPECT_EQ(formula.LoadFromStrings(text), 2);
    ASSERT_EQ(formula.ItemCount(), 2);
    EXPECT_EQ(formula.GetItem(0)->Kind, fkText);
    EXPECT_EQ(formula.GetItem(1)->Kind, fkSelect);
    EXPECT_EQ(formula.GetItem(1)->Rect, TRect{});
}

TEST(FormulaText, KindKeepsItsLowByte)
{
    TextLines text = Head110();
    // 269 is 256 + 13, and 13 is fkUser. For that kind the text field names the sign, so Text
    // stays empty.
    AppendRecord(text, "269_");
    TmFormula formula;
    ASSERT_EQ(formula.LoadFromStrings(text), 1);
    const TFormulaItem& item = *formula.GetItem(0);
    EXPECT_EQ(item.Kind, fkUser);
    ASSERT_NE(item.Sign, nullptr);
    EXPECT_EQ(item.Sign->Name, "t");
    EXPECT_TRUE(item.Text.empty());
}

TEST(FormulaText, ReadErrorsKeepTheItemsBefore)
{
    struct Case {
        const char* Name;
        TextLines Tail;
    };
    TextLines emptyFlag;
    // The flag behind the size is empty, which gives no value and stops the reading. A letter
    // other than T would merely read as false.
    AppendRecord(emptyFlag, "0_", "0_10__F_F_");
    TextLines flagsMissing;
    AppendRecord(flagsMissing, "0_", "0_10_F_");
    const Case cases[] = {
        {"empty flag field", emptyFlag},
        {"flags missing", flagsMissing},
        {"grid flag empty", LinesOf({"%PROP", "10_10__"})},
        {"empty font line", LinesOf({"%PROP", "10_10_T_", "Arial_", "", "Symbol_"})},
    };
    for (const Case& c : cases) {
        TextLines text = Head110();
        AppendRecord(text, "14_");
        text.append(c.Tail);
        AppendRecord(text, "0_");  // reading has stopped before it
        TmFormula formula;
        EXPECT_EQ(formula.LoadFromStrings(text), -1) << c.Name;
        // Only the record before the tail remains: the malformed one is not added, and the one
        // behind it is not reached.
        ASSERT_EQ(formula.ItemCount(), 1) << c.Name;
        EXPECT_EQ(formula.GetItem(0)->Kind, fkText) << c.Name;
    }
}

// Other programs' files share the extension; an empty formula is saved as no lines at all.
TEST(FormulaText, ATextIsAFormulaByItsHeaderOrWhenItIsEmpty)
{
    struct Case {
        const char* Name;
        TextLines Text;
        bool Formula;
    };
    // All three head lines must match, but the version number may be any, as 7.5 shows. The third
    // line tells a formula from a sign library. Empty lines alone count as an empty formula, while
    // a line with a single blank does not.
    const Case cases[] = {
        {"the example", ExampleText(), true},
        {"the header alone, of another version", LinesOf({"%HEAD", "Nimbrosa Formula version: 7.5", "WorkFile"}), true},
        {"no lines", TextLines(), true},
        {"empty lines", LinesOf({"", "", ""}), true},
        {"a Visual Basic form", LinesOf({"VERSION 5.00", "Begin VB.Form Form1", "End"}), false},
        {"a plain text", LinesOf({"just a text", "of two lines"}), false},
        {"a blank line", LinesOf({" "}), false},
        {"a sign library", LinesOf({"%HEAD", "Nimbrosa Formula version: 1.0", "Library", "%PROP", "10_10_"}), false},
        {"the header cut short", LinesOf({"%HEAD", "Nimbrosa Formula version: 1.10"}), false},
        {"a version line of another program", LinesOf({"%HEAD", "version: 1.10", "WorkFile"}), false},
        {"the tag not alone on its line", LinesOf({"%HEAD ", "Nimbrosa Formula version: 1.10", "WorkFile"}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TmFormula::IsFormulaText(c.Text), c.Formula) << c.Name;
}

// A damaged file still loads what can be read of it, but the reader tells it did not take it all.
TEST(FormulaText, ATextReadOnlyInPartIsNotWhole)
{
    struct Case {
        const char* Name;
        TextLines Tail;  // after the example's two records
        int Result;
        bool Whole;
    };
    // With its tag damaged, the record is passed over line by line. Reading goes on without an
    // error, so only the whole flag tells of the loss.
    const TextLines damagedTag = LinesOf({"%Itex", "14_", "1_2_3_4_", "t_", "0_13_F_F_F_", "0_0_0_"});
    TextLines malformed;
    AppendRecord(malformed, "0_", "0_10__F_F_");
    // Lines from %USER on belong to the signs, so the formula reader does not count them as
    // unread, even when it cannot know their form.
    const TextLines signBlock = LinesOf({"%USER", "Arrow_", "20_10_", "RO_", "RP_0_1_$00000000_", "anything_", "RX_"});
    const Case cases[] = {
        {"nothing more", TextLines(), 2, true},
        {"empty lines between records", LinesOf({"", ""}), 2, true},
        {"sign blocks, whatever they hold", signBlock, 2, true},
        {"a line of no part", LinesOf({"Begin VB.Form Form1"}), 2, false},
        {"a record whose tag is damaged", damagedTag, 2, false},
        {"a record cut short by the end", LinesOf({"%Item", "0_", "10_20_80_50_"}), 3, false},
        {"reading stopped at a malformed line", malformed, -1, false},
    };
    for (const Case& c : cases) {
        TextLines text = ExampleText();
        text.append(c.Tail);
        TmFormula formula;
        // Starting from the opposite value shows up a call that never sets the flag.
        bool whole = !c.Whole;
        EXPECT_EQ(formula.LoadFromStrings(text, &whole), c.Result) << c.Name;
        EXPECT_EQ(whole, c.Whole) << c.Name;
        EXPECT_GE(formula.ItemCount(), 2) << c.Name;
    }
}

TEST(FormulaText, PropOnTheLastLineIsAnError)
{
    TextLines text = Head110();
    AppendRecord(text, "14_");
    text.push_back("%PROP");
    TmFormula formula;
    // The tag promises a grid line, and there is none left to read.
    EXPECT_EQ(formula.LoadFromStrings(text), -1);
    EXPECT_EQ(formula.ItemCount(), 1);
}

TEST(FormulaText, FontListEndsAtAPercentLine)
{
    // A font name ends at its underscore or at the line's end, so Arial_x gives Arial and Courier
    // needs no underscore. The %USER line ends the list, which keeps Ignored_ out of the fonts.
    const TextLines text = LinesOf({"%HEAD", "version: 1.10", "%PROP", "7_12_F_", "Arial_x", "Courier", "%USER",
                                    "Ignored_", "%Item", "14_", "0_0_0_0_", "_", "2_10_F_F_F_", "0_0_0_"});
    TmFormula formula;
    ASSERT_EQ(formula.LoadFromStrings(text), 1);
    EXPECT_EQ(formula.Fonts(), (std::vector<std::string>{"Arial", "Courier"}));
    EXPECT_EQ(formula.Gridx(), 7);
    EXPECT_EQ(formula.Gridy(), 12);
    // Index 2 lies behind the two fonts and is kept as read, so code that looks up a font has to
    // allow for it.
    EXPECT_EQ(formula.GetItem(0)->FontIndex, 2);
}

TEST(FormulaText, GridStepsBelowOneReadAsOne)
{
    // Fields that are no number read as 0, and 0 and -5 alike are raised to 1, so a grid step read
    // from a text is at least 1.
    for (std::string_view grid : {"0_-5_T_", "x__T_"}) {
        const TextLines text = LinesOf({"%HEAD", "version: 1.10", "%PROP", grid});
        TmFormula formula;
        EXPECT_EQ(formula.LoadFromStrings(text), 0);
        EXPECT_EQ(formula.Gridx(), 1) << grid;
        EXPECT_EQ(formula.Gridy(), 1) << grid;
    }
}

TEST(FormulaText, ReadItemResults)
{
    TmFormula formula;
    formula.SetFormulaVersion(fv1_1);
    TextLines text = LinesOf({"%HEAD"});
    AppendRecord(text, "5_", "0_13_T_F_F_");
    AppendRecord(text, "5_", "0_13_T__F_");

    TFormulaItem item;
    size_t index = 1;
    EXPECT_EQ(formula.ReadItem(text, item, index), ItemReadResult::Read);
    // After a read the index stands on the record's last line, 1 + 5, not behind it. The caller
    // must step on by one to reach the next tag, at 7.
    EXPECT_EQ(index, 6u);
    EXPECT_EQ(item.Kind, fkClose2);
    EXPECT_EQ(item.Rect, (TRect{1, 2, 3, 4}));
    EXPECT_TRUE(item.Bold);

    index = 7;
    EXPECT_EQ(formula.ReadItem(text, item, index), ItemReadResult::Malformed);

    const TextLines cut = LinesOf({"%Item", "5_", "1_2_3_4_", "t_", "0_13_T_F_F_"});
    index = 0;
    EXPECT_EQ(formula.ReadItem(cut, item, index), ItemReadResult::Missing);
    // With only five of the six lines there, the index stays on the tag, so the caller can tell
    // where the incomplete record begins.
    EXPECT_EQ(index, 0u);
}

TEST(FormulaText, WriteItemOfNoItemWritesNothing)
{
    const TmFormula formula;
    TextLines lines;
    EXPECT_FALSE(formula.WriteItem(nullptr, lines));
    EXPECT_TRUE(lines.empty());
}

void ExpectSameItem(const TFormulaItem& a, const TFormulaItem& b, int position)
{
    // Adds the position to each failure below, which would otherwise not say which item differed.
    SCOPED_TRACE(testing::Message() << "item " << position);
    EXPECT_EQ(a.Kind, b.Kind);
    EXPECT_EQ(a.Rect, b.Rect);
    EXPECT_EQ(a.Text, b.Text);
    EXPECT_EQ(a.FontIndex, b.FontIndex);
    EXPECT_EQ(a.FontSize, b.FontSize);
    EXPECT_EQ(a.Color, b.Color);
    EXPECT_EQ(a.Bold, b.Bold);
    EXPECT_EQ(a.Italic, b.Italic);
    EXPECT_EQ(a.Selected, b.Selected);
    // This must hold before the names are compared: if only one item had a sign, the code below
    // would follow a null pointer.
    ASSERT_EQ(a.Sign != nullptr, b.Sign != nullptr);
    if (a.Sign) {
        EXPECT_EQ(a.Sign->Name, b.Sign->Name);
    }
}

// One item of every kind code, with extreme boxes, colours, styles and code page bytes.
void FillVariedFormula(TmFormula& formula, TFormulaVersion version)
{
    formula.SetFormulaVersion(version);
    formula.SetGridx(7);
    formula.SetGridy(13);
    formula.SetGridVisible(true);
    formula.Fonts().insert(formula.Fonts().end(), {"Arial CE", "Courier \x8a"});
    // The kinds run from 0 without a gap, so each item's index equals its kind. The tests use this
    // to find the text item with GetItem(fkText).
    for (int kind = fkSqr; kind <= fkSelect; ++kind) {
        auto item = TmFormula::InitNewItem(kind * 11 - 50, -kind, static_cast<TFormulaKind>(kind));
        if (kind == fkUser) {
            item->Sign = std::make_unique<TLibItem>();
            item->Sign->Name = "arrow \x9a";
        } else if (kind == fkText || kind == fkSymbol) {
            // %Item inside a text must not start a record, and the bytes above 127 must pass
            // through unchanged.
            item->Text = kind == fkText ? "\x81\x83\x88\x90\x98 \xe8\xb9 %Item" : "abg";
        }
        // Left lies below right here but top above bottom, so the reader must take a box as it
        // stands and not put its sides in order.
        if (kind == fkInt)
            item->Rect = {INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN};
        // The values run from -1 to 2, so a negative index is covered. Version 1.00 does not store
        // the index, so there the item keeps the one that InitNewItem gave it.
        if (version == fv1_1)
            item->FontIndex = kind % 4 - 1;
        item->FontSize = 8 + kind;
        // The top byte stays 0, since it would be lost in the text. Kind 14 gets 42, 28 and 14 as
        // its colour fields.
        item->Color = static_cast<ColorValue>(0x00010203 * kind);
        item->Bold = kind % 2 == 0;
        item->Italic = kind % 3 == 0;
        formula.AddItem(std::move(item));
    }
    // SelIndex counts from 1, hence the + 1 to select the item at index fkText.
    formula.SetSelIndex(fkText + 1);
}

class RoundTripTest : public testing::TestWithParam<TFormulaVersion> {};

TEST_P(RoundTripTest, ReadingTheWrittenTextGivesTheSameFormula)
{
    TmFormula formula;
    FillVariedFormula(formula, GetParam());
    const TextLines written = Written(formula);

    TmFormula read;
    EXPECT_EQ(read.LoadFromStrings(written), formula.ItemCount());
    // Equal texts alone would not show a value that the writer drops, so the items are compared
    // one by one as well.
    EXPECT_EQ(Written(read), written);
    EXPECT_EQ(read.FormulaVersion(), formula.FormulaVersion());
    EXPECT_EQ(read.Gridx(), 7);
    EXPECT_EQ(read.Gridy(), 13);
    EXPECT_TRUE(read.GridVisible());
    EXPECT_EQ(read.Fonts(), formula.Fonts());
    EXPECT_EQ(read.SelIndex(), formula.SelIndex());
    EXPECT_EQ(read.Current(), read.GetItem(fkText));
    ASSERT_EQ(read.ItemCount(), formula.ItemCount());
    for (int i = 0; i < formula.ItemCount(); ++i)
        ExpectSameItem(*read.GetItem(i), *formula.GetItem(i), i);
}

INSTANTIATE_TEST_SUITE_P(Versions, RoundTripTest, testing::Values(fv1_0, fv1_1));

TEST(FormulaText, ReadFromStringsAppends)
{
    TmFormula formula;
    formula.LoadFromStrings(ExampleText());
    // Unlike LoadFromStrings, this keeps the items already there. It returns the 2 items it added,
    // not the 4 the formula now holds.
    EXPECT_EQ(formula.ReadFromStrings(ExampleText()), 2);
    EXPECT_EQ(formula.ItemCount(), 4);
    EXPECT_EQ(formula.SelIndex(), 0);  // two selected items now
}

}  // namespace
