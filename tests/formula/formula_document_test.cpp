/*
 * Checks how a formula's item list, selection and grid settings behave in memory, with no text or
 * file involved. Two numberings meet here: item positions start at 0, while the selection index
 * starts at 1, with 0 for a group selection and -1 for no selection. Helpers fill a formula with
 * items told apart by their Left edge and turn the Selected flags into a string, so that a test
 * can compare index, current item and flags after one call. Tables of cases drive the checks of
 * new items, snapping and colours.
 */
#include "formula/formula_document.h"

#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <string>

namespace {

// A formula of count items of kind fkText, each placed at (10 * i, 0) so its position shows.
void AddTextItems(TmFormula& formula, int count)
{
    for (int i = 0; i < count; ++i)
        formula.AddItem(TmFormula::InitNewItem(10 * i, 0, fkText));
}

// Compares addresses, not contents, so it follows one item through reordering. The result is a
// position from 0, or -1 when the item is not in the list; add 1 before comparing it with
// SelIndex().
int PositionOf(const TmFormula& formula, const TFormulaItem* item)
{
    for (int i = 0; i < formula.ItemCount(); ++i) {
        if (formula.GetItem(i) == item)
            return i;
    }
    return -1;
}

// Gives one letter per item in list order: with three items, "FTF" means that just the middle one
// has its Selected flag set.
std::string SelectedFlags(const TmFormula& formula)
{
    std::string flags;
    for (int i = 0; i < formula.ItemCount(); ++i)
        flags += formula.IsSelected(i) ? 'T' : 'F';
    return flags;
}

TEST(FormulaDocument, NewDocumentDefaults)
{
    const TmFormula formula;
    EXPECT_EQ(formula.ItemCount(), 0);
    EXPECT_EQ(formula.SelIndex(), -1);
    EXPECT_EQ(formula.Current(), nullptr);
    EXPECT_EQ(formula.Fonts(), (std::vector<std::string>{"Times New Roman", "Symbol"}));
    EXPECT_EQ(formula.Gridx(), 10);
    EXPECT_EQ(formula.Gridy(), 10);
    EXPECT_FALSE(formula.GridVisible());
    EXPECT_EQ(formula.GridMode(), gridDot);
    EXPECT_FALSE(formula.SnapToGrid());
    EXPECT_EQ(formula.FormulaVersion(), fv1_0);
    EXPECT_EQ(formula.ColorBk(), static_cast<ColorValue>(0x80000005u));
    EXPECT_EQ(formula.ColorGrid(), static_cast<ColorValue>(0x80000011u));
}

// With two items the valid positions are 0 and 1, so 2 is the first one past the end. Queries
// answer null or false and changes do nothing; the selection made beforehand shows that a rejected
// call leaves it alone too.
TEST(FormulaDocument, PositionsOutsideTheListAreIgnored)
{
    TmFormula formula;
    AddTextItems(formula, 2);
    // Selection index 1 is the item at position 0, as the last check of this test confirms.
    formula.SetSelIndex(1);
    EXPECT_EQ(formula.GetItem(-1), nullptr);
    EXPECT_EQ(formula.GetItem(2), nullptr);
    EXPECT_FALSE(formula.IsSelected(2));
    EXPECT_FALSE(formula.MakeCurrent(2));
    formula.DeleteItem(2);
    formula.BringToFront(-1);
    formula.SendToBack(2);
    EXPECT_EQ(formula.ItemCount(), 2);
    EXPECT_EQ(formula.SelIndex(), 1);
    EXPECT_EQ(formula.Current(), formula.GetItem(0));
}

// The selected item is the last one and the deleted item is the first, yet the selection goes as
// well. A caller that wants to keep it must select again, with an index that allows for the shift.
TEST(FormulaDocument, DeleteItemDropsTheSelection)
{
    TmFormula formula;
    AddTextItems(formula, 3);
    formula.SetSelIndex(3);
    formula.DeleteItem(0);
    EXPECT_EQ(formula.ItemCount(), 2);
    EXPECT_EQ(formula.SelIndex(), -1);
    EXPECT_EQ(formula.Current(), nullptr);
    // The item created at Left 10 was at position 1 and has moved down to 0.
    EXPECT_EQ(formula.GetItem(0)->Rect.Left, 10);
}

// The expected state of an item just initialised at (100, 40); Rect lists Left, Top, Right and
// Bottom as absolute coordinates, not as a size.
struct NewItemCase {
    TFormulaKind Kind;
    TRect Rect;
    int32_t FontIndex;
    int32_t FontSize;
    ColorValue Color;
};

// GoogleTest finds this function by the argument's type and uses it to describe the parameter.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const NewItemCase& c, std::ostream* os) { *os << "kind " << int{c.Kind}; }

class InitNewItemTest : public testing::TestWithParam<NewItemCase> {};

TEST_P(InitNewItemTest, GivesTheKindsBoxAtThePoint)
{
    const NewItemCase& c = GetParam();
    // A used record: every field must be reset, not only the ones the kind sets.
    TFormulaItem item;
    item.Text = "old";
    item.FontIndex = 7;
    item.FontSize = 99;
    item.Color = 0x123456;
    item.Bold = item.Italic = item.Selected = true;
    item.Sign = std::make_unique<TLibItem>();
    TmFormula::InitNewItem(item, 100, 40, c.Kind);
    EXPECT_EQ(item.Kind, c.Kind);
    EXPECT_EQ(item.Rect, c.Rect);
    EXPECT_EQ(item.FontIndex, c.FontIndex);
    EXPECT_EQ(item.FontSize, c.FontSize);
    EXPECT_EQ(item.Color, c.Color);
    EXPECT_TRUE(item.Text.empty());
    EXPECT_FALSE(item.Bold || item.Italic || item.Selected);
    // This holds for fkUser too, so whoever creates such an item has to attach the sign
    // afterwards.
    EXPECT_EQ(item.Sign, nullptr);
}

// Boxes grow right and down from the given point: fkSqr at (100, 40) ends at (170, 70), so it is
// 70 wide and 30 high. Kinds with {} get an all-zero box that ignores the point. The value 200
// matches no named kind and shows that an unknown code still gives a fully reset item.
INSTANTIATE_TEST_SUITE_P(Kinds, InitNewItemTest,
                         testing::Values(NewItemCase{fkSqr, {100, 40, 170, 70}, 0, 13, kColorBlack},
                                         NewItemCase{fkSumma, {100, 40, 130, 90}, 0, 13, kColorBlack},
                                         NewItemCase{fkOpen1, {100, 40, 110, 70}, 0, 13, kColorBlack},
                                         NewItemCase{fkClose1, {100, 40, 110, 70}, 0, 13, kColorBlack},
                                         NewItemCase{fkOpen2, {100, 40, 115, 80}, 0, 13, kColorBlack},
                                         NewItemCase{fkClose2, {100, 40, 115, 80}, 0, 13, kColorBlack},
                                         NewItemCase{fkOpen3, {100, 40, 140, 160}, 0, 13, kColorBlack},
                                         NewItemCase{fkClose3, {100, 40, 140, 160}, 0, 13, kColorBlack},
                                         NewItemCase{fkHLine, {100, 40, 150, 45}, 0, 13, kColorBlack},
                                         NewItemCase{fkVLine, {100, 40, 105, 90}, 0, 13, kColorBlack},
                                         NewItemCase{fkInt, {100, 40, 120, 100}, 0, 13, kColorBlack},
                                         NewItemCase{fkReserved11, {}, 0, 13, kColorBlack},
                                         NewItemCase{fkReserved12, {}, 0, 13, kColorBlack},
                                         NewItemCase{fkUser, {}, 0, 13, kColorBlack},
                                         NewItemCase{fkText, {100, 40, 106, 60}, 0, 10, kColorBlack},
                                         NewItemCase{fkSymbol, {100, 40, 106, 60}, 1, 10, kColorBlack},
                                         NewItemCase{fkBound, {100, 40, 200, 90}, 0, 13, kColorYellow},
                                         NewItemCase{fkSelect, {}, 0, 13, kColorBlack},
                                         NewItemCase{static_cast<TFormulaKind>(200), {}, 0, 13, kColorBlack}));

// An fkOpen3 box is 40 wide and 120 high, so both far edges would pass INT32_MAX here. Plain
// signed addition would be undefined behaviour; the edges stop at the limit instead, leaving a box
// 10 wide and 0 high.
TEST(FormulaDocument, InitNewItemNearTheCoordinateLimitSaturates)
{
    const auto item = TmFormula::InitNewItem(INT32_MAX - 10, INT32_MAX, fkOpen3);
    EXPECT_EQ(item->Rect, (TRect{INT32_MAX - 10, INT32_MAX, INT32_MAX, INT32_MAX}));
}

TEST(FormulaDocument, SetSelIndex)
{
    TmFormula formula;
    AddTextItems(formula, 3);

    formula.SetSelIndex(2);
    EXPECT_EQ(formula.SelIndex(), 2);
    EXPECT_EQ(formula.Current(), formula.GetItem(1));
    EXPECT_EQ(SelectedFlags(formula), "FTF");

    // Three items make 3 the largest valid index, so 4 is the first value past it.
    for (const int32_t beyond : {4, 5}) {  // beyond the list: nothing changes
        formula.SetSelIndex(beyond);
        EXPECT_EQ(formula.SelIndex(), 2);
        EXPECT_EQ(formula.Current(), formula.GetItem(1));
        EXPECT_EQ(SelectedFlags(formula), "FTF");
    }

    // Index 0 leaves the flags as they are, so this one joins the flag already set on the middle
    // item and gives "TTF".
    formula.GetItem(0)->Selected = true;
    formula.SetSelIndex(0);  // a group selection: the caller owns the flags
    EXPECT_EQ(formula.SelIndex(), 0);
    EXPECT_EQ(formula.Current(), nullptr);
    EXPECT_EQ(SelectedFlags(formula), "TTF");

    // Index -1 clears the index but not the flags: "TTF" remains, and code that reads flags still
    // sees two selected items.
    formula.SetSelIndex(-1);
    EXPECT_EQ(formula.SelIndex(), -1);
    EXPECT_EQ(SelectedFlags(formula), "TTF");

    // A single selection rewrites the whole set of flags, including the one set by hand above.
    formula.SetSelIndex(3);
    EXPECT_EQ(SelectedFlags(formula), "FFT");
}

// Stepping moves index, current item and flags together. From 3 of 3 the next index is 1, and from
// 1 the previous one is 3, so the special values 0 and -1 are not passed through.
TEST(FormulaDocument, SelectNextAndPrevWrapAround)
{
    TmFormula formula;
    AddTextItems(formula, 3);
    formula.SetSelIndex(3);

    formula.SelectNext();
    EXPECT_EQ(formula.SelIndex(), 1);
    EXPECT_EQ(formula.Current(), formula.GetItem(0));
    EXPECT_EQ(SelectedFlags(formula), "TFF");

    formula.SelectPrev();
    EXPECT_EQ(formula.SelIndex(), 3);
    EXPECT_EQ(formula.Current(), formula.GetItem(2));
    EXPECT_EQ(SelectedFlags(formula), "FFT");

    formula.SelectPrev();
    EXPECT_EQ(formula.SelIndex(), 2);
    EXPECT_EQ(SelectedFlags(formula), "FTF");
}

// Without one selected item there is no place to step from, so both calls leave a group selection
// (0) and no selection (-1) untouched, flags included.
TEST(FormulaDocument, SelectNextAndPrevNeedASingleSelection)
{
    for (const int32_t selIndex : {-1, 0}) {
        TmFormula formula;
        AddTextItems(formula, 3);
        formula.GetItem(0)->Selected = true;
        formula.GetItem(2)->Selected = true;
        formula.SetSelIndex(selIndex);
        formula.SelectNext();
        formula.SelectPrev();
        EXPECT_EQ(formula.SelIndex(), selIndex);
        EXPECT_EQ(formula.Current(), nullptr);
        EXPECT_EQ(SelectedFlags(formula), "TFT");
    }
}

// A move sets SelIndex() to the new place of the moved item but leaves Current() alone, so the two
// can name different items. After BringToFront(0) the order is middle, last, first: the index is 3
// for first, while the current item is still middle at position 0.
TEST(FormulaDocument, BringToFrontAndSendToBack)
{
    TmFormula formula;
    AddTextItems(formula, 3);
    TFormulaItem* first = formula.GetItem(0);
    TFormulaItem* middle = formula.GetItem(1);
    formula.MakeCurrent(1);

    formula.BringToFront(0);
    EXPECT_EQ(PositionOf(formula, first), 2);
    EXPECT_EQ(PositionOf(formula, middle), 0);
    EXPECT_EQ(formula.SelIndex(), 3);
    EXPECT_EQ(formula.Current(), middle);

    formula.SendToBack(2);
    EXPECT_EQ(PositionOf(formula, first), 0);
    EXPECT_EQ(PositionOf(formula, middle), 1);
    EXPECT_EQ(formula.SelIndex(), 1);
    EXPECT_EQ(formula.Current(), middle);
}

// One rectangle before and after snapping, with a separate step for each axis.
struct SnapCase {
    int32_t Gridx;
    int32_t Gridy;
    TRect Rect;
    TRect Snapped;
};

void PrintTo(const SnapCase& c, std::ostream* os)
{
    *os << c.Rect.Left << "," << c.Rect.Top << "," << c.Rect.Right << "," << c.Rect.Bottom << " on " << c.Gridx << "x"
        << c.Gridy;
}

class SnapRectTest : public testing::TestWithParam<SnapCase> {};

TEST_P(SnapRectTest, MovesTheNearerEdgeOntoTheGrid)
{
    const SnapCase& c = GetParam();
    TmFormula formula;
    formula.SetGridx(c.Gridx);
    formula.SetGridy(c.Gridy);
    EXPECT_EQ(formula.SnapRect(c.Rect), c.Rect);  // snapping is off by default
    formula.SetSnapToGrid(true);
    EXPECT_EQ(formula.SnapRect(c.Rect), c.Snapped);
}

// Each axis finds the correction that brings either edge to its nearest grid line and shifts both
// edges by the smaller one, which keeps the size. In the first row Top 27 needs +3 and Bottom 52
// needs -2, so both move by -2 to 25 and 50. The last row is the exception: its shift would pass
// INT32_MAX, so both edges stop there and the width becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Rects, SnapRectTest,
    testing::Values(SnapCase{10, 10, {13, 27, 40, 52}, {13, 25, 40, 50}},  // Right and Bottom are nearer
                    SnapCase{10, 10, {15, 15, 22, 22}, {13, 13, 20, 20}},  // a Left tie goes up, Right is nearer
                    SnapCase{10, 10, {12, 18, 38, 42}, {14, 16, 40, 40}},  // equal corrections: the far edge wins
                    SnapCase{10, 10, {15, 25, 25, 35}, {20, 30, 30, 40}},  // ties on both edges go up
                    SnapCase{10, 10, {20, 30, 40, 50}, {20, 30, 40, 50}},  // already on the grid
                    SnapCase{4, 6, {5, 5, 10, 8}, {4, 6, 9, 9}},           // each axis by its own step
                    SnapCase{10, 10, {-3, -13, 4, -6}, {0, -10, 7, -3}},   // divisions truncate toward zero
                    SnapCase{1, 1, {3, 4, 9, 9}, {3, 4, 9, 9}},
                    SnapCase{10, 10, {INT32_MAX - 2, 0, INT32_MAX, 5}, {INT32_MAX, 0, INT32_MAX, 5}}));

// Snapping divides by the step, so the setters raise zero and negative values to 1. With a step of
// 1 each whole coordinate is already on the grid and the rectangle comes back unchanged.
TEST(FormulaDocument, GridStepsBelowOneAreTakenAsOne)
{
    TmFormula formula;
    formula.SetGridx(0);
    formula.SetGridy(INT32_MIN);
    EXPECT_EQ(formula.Gridx(), 1);
    EXPECT_EQ(formula.Gridy(), 1);
    formula.SetSnapToGrid(true);
    EXPECT_EQ(formula.SnapRect({3, 4, 9, 9}), (TRect{3, 4, 9, 9}));
}

// Clearing removes the items, the selection and the fonts after the second one. The version, the
// grid step and the buffer survive, so code that needs a fully default document has to construct a
// new one.
TEST(FormulaDocument, ClearKeepsSettingsAndTheFirstTwoFonts)
{
    TmFormula formula;
    AddTextItems(formula, 2);
    formula.SetSelIndex(1);
    formula.Fonts().insert(formula.Fonts().end(), {"Arial", "Courier New", "Verdana"});
    formula.SetFormulaVersion(fv1_1);
    formula.SetGridx(7);
    formula.Buffer().push_back("%Item");

    formula.Clear();
    EXPECT_EQ(formula.ItemCount(), 0);
    EXPECT_EQ(formula.SelIndex(), -1);
    EXPECT_EQ(formula.Current(), nullptr);
    EXPECT_EQ(formula.Fonts(), (std::vector<std::string>{"Times New Roman", "Symbol"}));
    EXPECT_EQ(formula.FormulaVersion(), fv1_1);
    EXPECT_EQ(formula.Gridx(), 7);
    EXPECT_EQ(formula.Buffer().size(), 1u);
}

TEST(FormulaDocument, ItemQueries)
{
    TmFormula formula;
    EXPECT_FALSE(formula.HasFrame());
    AddTextItems(formula, 2);
    formula.AddItem(TmFormula::InitNewItem(0, 0, fkBound));
    // The flags are set directly, without SetSelIndex(), to show that SelectedCount() goes by the
    // flags.
    formula.GetItem(0)->Selected = true;
    formula.GetItem(2)->Selected = true;
    EXPECT_TRUE(formula.HasFrame());
    EXPECT_EQ(formula.SelectedCount(), 2);
}

// A frame's colour does not count, even when the frame comes first. In the fourth case a yellow
// frame precedes two items of one colour, so the reference colour has to come from the first item
// that is not a frame.
TEST(FormulaDocument, IsMultiColoredIgnoresFrames)
{
    struct Case {
        std::vector<std::pair<TFormulaKind, ColorValue>> Items;
        bool MultiColored;
    };
    const Case cases[] = {
        {{}, false},
        {{{fkText, kColorBlack}}, false},
        {{{fkText, kColorBlack}, {fkBound, kColorYellow}}, false},
        {{{fkBound, kColorYellow}, {fkSqr, 0x0000FF}, {fkText, 0x0000FF}}, false},
        {{{fkSqr, kColorBlack}, {fkSumma, 0x0000FF}}, true},
        {{{fkBound, kColorBlack}, {fkSqr, 0x0000FF}, {fkText, 0x0000FF}, {fkInt, kColorBlack}}, true},
    };
    for (const Case& c : cases) {
        TmFormula formula;
        for (const auto& [kind, color] : c.Items) {
            auto item = TmFormula::InitNewItem(0, 0, kind);
            // The colour is set before the item is moved into the formula, since the local pointer
            // is empty afterwards.
            item->Color = color;
            formula.AddItem(std::move(item));
        }
        EXPECT_EQ(formula.IsMultiColored(), c.MultiColored) << "items: " << c.Items.size();
    }
}

}  // namespace
