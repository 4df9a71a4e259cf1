/*
 * Checks how sign drawings travel with a formula's text. Writing puts one block per used sign
 * after the item records, in the order in which the items first use them. Loading appends the
 * blocks to a caller's sign list and then gives each user item the first sign in that list with
 * its name. The list therefore outlives a single load, and signs already in it take precedence
 * over those in the text.
 */
#include "formula/formula_signs.h"
#include "formula_test_support.h"

#include <gtest/gtest.h>

namespace {

TextLines BlockOf(const TLibItem& sign)
{
    TextLines lines;
    sign.ToStringList(lines);
    return lines;
}

// Items using arrow three times, a sign the list lacks and dot; the list holds a second arrow.
class FormulaSignsTest : public testing::Test {
protected:
    // The list order differs from the order of use, and the second arrow has another width, so a
    // wrong choice or a wrong order shows in the text.
    void SetUp() override
    {
        AddUserItem(formula_, "arrow");
        formula_.AddItem(TmFormula::InitNewItem(0, 0, fkText));
        AddUserItem(formula_, "arrow");
        AddUserItem(formula_, "missing");
        AddUserItem(formula_, "dot");
        AddUserItem(formula_, "arrow");
        signs_ = {MakeSign("unused", 3), MakeSign("dot", 5), MakeSign("arrow", 30), MakeSign("arrow", 99)};
    }

    TmFormula formula_;
    SignList signs_;
};

// arrow is used first, so its block precedes dot's although dot comes earlier in the list. The
// arrow of width 30 wins over the later one of width 99. The unused sign gets no block, nor does
// the item that has a name without a drawing.
TEST_F(FormulaSignsTest, TextCarriesOneBlockPerUsedSign)
{
    TextLines expected;
    formula_.SaveToStrings(expected);
    expected.append(BlockOf(signs_[2]));
    expected.append(BlockOf(signs_[1]));
    EXPECT_EQ(FormulaTextWithSigns(formula_, signs_), expected);
}

// An item pasted after its library was let go keeps its drawing, and so does its saved text.
TEST_F(FormulaSignsTest, ASignMissingFromTheListIsWrittenFromTheItemThatDrawsIt)
{
    *formula_.GetItem(3)->Sign = MakeSign("missing", 12);
    TextLines expected;
    formula_.SaveToStrings(expected);
    expected.append(BlockOf(signs_[2]));
    // This block stands between the others because its item, at position 3, comes after the first
    // arrow and before dot.
    expected.append(BlockOf(MakeSign("missing", 12)));
    expected.append(BlockOf(signs_[1]));
    EXPECT_EQ(FormulaTextWithSigns(formula_, signs_), expected);
}

// The list already holds an arrow of width 7, so the text's arrow of width 30 is appended behind
// it and the items bind to the older one.
TEST_F(FormulaSignsTest, LoadingBindsItemsToTheFirstMatch)
{
    const TextLines text = FormulaTextWithSigns(formula_, signs_);
    SignList loaded = {MakeSign("arrow", 7)};
    TmFormula formula;
    EXPECT_EQ(LoadFormulaText(formula, text, loaded), 6);

    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[1].Name, "arrow");
    EXPECT_EQ(loaded[1].Width, 30);
    EXPECT_EQ(loaded[1].Regions.size(), 1u);
    EXPECT_EQ(loaded[2].Name, "dot");
    for (int position : {0, 2, 5}) {
        const TLibItem& sign = *formula.GetItem(position)->Sign;
        EXPECT_EQ(sign.Width, 7) << position;
        ASSERT_EQ(sign.Regions.size(), 1u) << position;
        // MakeSign() puts the width into this point, so 7 proves that the drawing came from the
        // same sign as the Width field.
        EXPECT_EQ(sign.Regions[0].Points[1].X, 7) << position;
    }
    EXPECT_EQ(formula.GetItem(4)->Sign->Width, 5);
    // With no match the item keeps its name and an empty drawing, so the reference is not lost
    // when the formula is saved again.
    const TLibItem& unmatched = *formula.GetItem(3)->Sign;
    EXPECT_EQ(unmatched.Name, "missing");
    EXPECT_EQ(unmatched.Width, 0);
    EXPECT_TRUE(unmatched.Regions.empty());
    EXPECT_EQ(formula.GetItem(1)->Sign, nullptr);
}

// The second load replaces the formula's six items but adds its two blocks to the list again
// without looking for duplicates. A caller that reloads has to clear the list itself if it should
// not grow.
TEST_F(FormulaSignsTest, LoadingTheSameTextTwiceAppendsItsBlocksTwice)
{
    const TextLines text = FormulaTextWithSigns(formula_, signs_);
    SignList loaded;
    TmFormula formula;
    LoadFormulaText(formula, text, loaded);
    LoadFormulaText(formula, text, loaded);
    ASSERT_EQ(loaded.size(), 4u);
    EXPECT_EQ(BlockOf(loaded[2]), BlockOf(signs_[2]));
    EXPECT_EQ(BlockOf(loaded[3]), BlockOf(signs_[1]));
    EXPECT_EQ(formula.ItemCount(), 6);
    EXPECT_EQ(formula.GetItem(0)->Sign->Width, 30);
}

// A tag with nothing after it still counts as a block, and reading must not run past the end of
// the text.
TEST(FormulaSigns, BlockTagOnTheLastLineStartsAnEmptySign)
{
    TextLines text = LinesOf({"%HEAD", "version: 1.10"});
    text.append(BlockOf(MakeSign("arrow", 30)));
    text.push_back("%USER");
    SignList signs = {MakeSign("first", 1)};
    ReadSignBlocks(text, signs);
    ASSERT_EQ(signs.size(), 3u);
    EXPECT_EQ(BlockOf(signs[1]), BlockOf(MakeSign("arrow", 30)));
    EXPECT_EQ(BlockOf(signs[2]), BlockOf(TLibItem{}));
}

// The sign writer puts a name that begins or ends with "#" or "'" between apostrophes,
// since the reader takes one such mark off each end.
TEST(FormulaSigns, NamesWithQuoteMarksAtTheirEndsComeBackWhole)
{
    const std::string names[] = {"#x", "x'", "'", "#", "'pi'", "##", "a#b"};
    TmFormula formula;
    SignList signs;
    for (size_t i = 0; i < std::size(names); ++i) {
        AddUserItem(formula, names[i]);
        // Widths from 2 upwards differ for each name, so an item bound to the wrong sign is
        // noticed.
        signs.push_back(MakeSign(names[i], static_cast<int32_t>(i) + 2));
    }
    TmFormula loaded;
    SignList loadedSigns;
    LoadFormulaText(loaded, FormulaTextWithSigns(formula, signs), loadedSigns);

    ASSERT_EQ(loadedSigns.size(), std::size(names));
    for (size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(loadedSigns[i].Name, names[i]);
        EXPECT_EQ(loaded.GetItem(static_cast<int>(i))->Sign->Width, static_cast<int32_t>(i) + 2) << names[i];
    }
}

TEST(FormulaSigns, ATextWithoutBlocksAddsNoSigns)
{
    SignList signs;
    ReadSignBlocks(LinesOf({"%HEAD", "version: 1.10", "%PROP", "10_10_F_"}), signs);
    EXPECT_TRUE(signs.empty());
}

}  // namespace
