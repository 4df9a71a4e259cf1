/*
 * Checks how a formula finds items under a point, selects them, reports the areas to repaint, and
 * moves or resizes its boxes. The tests add boxes one by one, and the order of adding gives both
 * the item's index and its place in the stack, later items on top. Item indices start at 0, but
 * the selection index is another scale: -1 is no selection, 0 a group, and n the single item n -
 * 1. Areas reach a callback, so tests set up their selection before or after installing it
 * depending on what should be recorded.
 */
#include "common/measured_text_box.h"
#include "formula/formula_document.h"
#include "formula_test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

TEST(HitTest, TheTopmostItemWhoseBoxHoldsThePointWins)
{
    TmFormula formula;
    AddBox(formula, fkSqr, {10, 10, 50, 40});
    AddBox(formula, fkSumma, {30, 20, 70, 60});
    AddBox(formula, fkHLine, {100, 100, 100, 120});  // no width: never hit
    struct Case {
        int32_t X, Y;
        int Expected;
    };
    // The first box covers columns 10 to 49 and rows 10 to 39, as right and bottom edges are
    // outside. The extreme coordinates must miss without the comparison overflowing.
    const Case cases[] = {
        {35, 25, 1},     // inside both: the later one
        {10, 10, 0},     // the top-left corner belongs to the box
        {49, 39, 1},     // ... inside the second as well
        {20, 39, 0},     // the last row inside
        {20, 40, -1},    // the bottom edge line misses
        {50, 15, -1},    // the right edge line misses
        {70, 30, -1},    // the second's right edge
        {100, 110, -1},  // an item without width
        {INT32_MAX, INT32_MAX, -1},
        {INT32_MIN, INT32_MIN, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formula.HitTest(c.X, c.Y), c.Expected) << c.X << "," << c.Y;
}

TEST(HitTest, FollowsItemsThatMoved)
{
    TmFormula formula;
    AddBox(formula, fkSqr, {10, 10, 50, 40});
    AddBox(formula, fkSumma, {100, 100, 130, 150});
    EXPECT_EQ(formula.HitTest(20, 20), 0);
    // The second box now covers (20, 20) and wins there by its place in the stack, which a move
    // doesn't change; its old place is empty at once.
    formula.SetItemRect(1, {0, 0, 30, 50});
    EXPECT_EQ(formula.HitTest(20, 20), 1);
    EXPECT_EQ(formula.HitTest(110, 110), -1);
}

TEST(SelectAll, SelectsEveryItemAsAGroupEvenASingleOne)
{
    TmFormula empty;
    EXPECT_EQ(empty.SelectAll(), 0);
    EXPECT_EQ(empty.SelIndex(), -1);

    TmFormula formula;
    TFormulaItem& first = AddBox(formula, fkSqr, {0, 0, 10, 10});
    EXPECT_EQ(formula.SelectAll(), 1);
    // Index 0 marks a group even with one member, where choosing the item by itself would give 1.
    // Current still names that first item.
    EXPECT_EQ(formula.SelIndex(), 0);
    EXPECT_EQ(formula.Current(), &first);
    AddBox(formula, fkSqr, {20, 0, 30, 10});
    EXPECT_EQ(formula.SelectAll(), 2);
    EXPECT_EQ(formula.SelectedCount(), 2);
}

TEST(DeselectAll, ClearsTheSelectionAndRepaintsWhatWasSelected)
{
    TmFormula formula;
    AddBox(formula, fkSqr, {0, 0, 10, 10});
    AddBox(formula, fkSqr, {20, 5, 30, 15});
    AddBox(formula, fkSqr, {40, 0, 50, 10});
    formula.SetSelected(0, true);
    formula.SetSelected(2, true);
    // Index 0 keeps the two marked items as a group; the setup is finished before the callback is
    // installed, so only DeselectAll is recorded.
    formula.SetSelIndex(0);
    std::vector<TRect> reported;
    formula.SetAreaChanged([&reported](const TRect& area) { reported.push_back(area); });
    formula.DeselectAll();
    EXPECT_EQ(formula.SelIndex(), -1);
    EXPECT_EQ(formula.Current(), nullptr);
    EXPECT_EQ(formula.SelectedCount(), 0);
    // Each selected item is reported by itself, in item order. One joint area would also cover the
    // unselected middle item.
    EXPECT_EQ(reported, (std::vector<TRect>{{0, 0, 10, 10}, {40, 0, 50, 10}}));
}

TEST(AreaChanged, MovesAndSelectionChangesReportWhatLooksDifferent)
{
    TmFormula formula;
    AddBox(formula, fkSqr, {0, 0, 10, 10});
    AddBox(formula, fkSqr, {20, 5, 30, 15});
    AddBox(formula, fkSqr, {40, 0, 50, 10});
    std::vector<TRect> reported;
    formula.SetAreaChanged([&reported](const TRect& area) { reported.push_back(area); });
    // Runs one change and returns only the areas it reported, so the steps build on each other's
    // state but not on each other's reports.
    const auto changes = [&](auto change) {
        reported.clear();
        change();
        return reported;
    };
    // a move shows the item at its new place and the sheet at the old one
    EXPECT_EQ(changes([&] { formula.SetItemRect(1, {22, 5, 32, 15}); }), (std::vector<TRect>{{20, 5, 32, 15}}));
    EXPECT_EQ(changes([&] { formula.SetSelIndex(1); }), (std::vector<TRect>{{0, 0, 10, 10}}));
    // choosing another item takes the mark off the first
    EXPECT_EQ(changes([&] { formula.SetSelIndex(3); }), (std::vector<TRect>{{0, 0, 10, 10}, {40, 0, 50, 10}}));
    // Choosing what is already chosen changes nothing visible, so nothing is reported.
    EXPECT_EQ(changes([&] { formula.SetSelIndex(3); }), std::vector<TRect>{});
    // Item 1 is reported at 22, where the earlier move left it.
    EXPECT_EQ(changes([&] { formula.SetSelected(1, true); }), (std::vector<TRect>{{22, 5, 32, 15}}));
    EXPECT_EQ(changes([&] { formula.SetSelected(1, true); }), std::vector<TRect>{});
}

TEST(SelectionBounds, EnclosesTheSelection)
{
    TmFormula formula;
    AddBox(formula, fkSqr, {10, 10, 20, 20});
    AddBox(formula, fkSqr, {30, 5, 40, 15});
    AddBox(formula, fkSqr, {0, 0, 0, 0});  // an empty box adds nothing to a union
    TRect bounds;
    EXPECT_EQ(formula.SelectionBounds(bounds), 0);
    EXPECT_EQ(bounds, TRect{});
    formula.SelectAll();
    // The empty box is counted among the three but doesn't stretch the union: otherwise the bounds
    // would begin at 0, 0 instead of 10, 5.
    EXPECT_EQ(formula.SelectionBounds(bounds), 3);
    EXPECT_EQ(bounds, (TRect{10, 5, 40, 20}));
    // Selection index 2 is item 1, so the bounds shrink to the second box.
    formula.SetSelIndex(2);
    EXPECT_EQ(formula.SelectionBounds(bounds), 1);
    EXPECT_EQ(bounds, (TRect{30, 5, 40, 15}));
}

TEST(Revision, ChangesWithTheListAndTheSelectionButNotWithMoves)
{
    TmFormula formula;
    AddBox(formula, fkSqr, {0, 0, 10, 10});
    AddBox(formula, fkSqr, {20, 0, 30, 10});
    uint64_t seen = formula.Revision();
    // Remembers the revision it has just seen, so each check covers only the calls since the
    // previous one.
    const auto changed = [&] {
        const bool differs = formula.Revision() != seen;
        seen = formula.Revision();
        return differs;
    };
    // A move leaves the revision alone, so code that watches it for changes must learn of moves
    // through the area callback.
    formula.SetItemRect(0, {5, 5, 15, 15});
    EXPECT_FALSE(changed());
    formula.SetSelected(1, true);
    EXPECT_TRUE(changed());
    formula.SetSelIndex(1);
    EXPECT_TRUE(changed());
    formula.SelectNext();
    EXPECT_TRUE(changed());
    formula.SelectAll();
    EXPECT_TRUE(changed());
    formula.DeselectAll();
    EXPECT_TRUE(changed());
    formula.BringToFront(0);
    EXPECT_TRUE(changed());
    formula.DeleteItem(0);
    EXPECT_TRUE(changed());
}

TEST(Comb, MovesTheFormulaToTheSheetsCorner)
{
    TmFormula formula;
    AddBox(formula, fkSqr, {25, 40, 95, 70});
    AddBox(formula, fkBound, {10, 70, 110, 120});
    EXPECT_TRUE(formula.Comb());
    // The smallest left, 10, comes from the second box and the smallest top, 40, from the first.
    // Both are subtracted from every box, so the distances between items stay: 25 - 10 = 15 and 70
    // - 40 = 30.
    EXPECT_EQ(formula.GetItem(0)->Rect, (TRect{15, 0, 85, 30}));
    EXPECT_EQ(formula.GetItem(1)->Rect, (TRect{0, 30, 100, 80}));
    // The result tells whether anything moved, so a second call returns false, as does an empty
    // formula.
    EXPECT_FALSE(formula.Comb());
    TmFormula empty;
    EXPECT_FALSE(empty.Comb());
}

TEST(FitToText, GivesTheBoxTheSizeOfItsTextWithRoomAround)
{
    TmFormula formula;
    TFormulaItem& summa = AddBox(formula, fkSumma, {10, 20, 40, 70});
    // FitTextItem leaves an item that isn't a text as it is, while FitToText resizes any item it
    // is given; without text the summa shrinks to 6 pixels, the room around alone.
    formula.FitTextItem(summa);
    EXPECT_EQ(summa.Rect, (TRect{10, 20, 40, 70}));
    formula.FitToText(summa);
    EXPECT_EQ(summa.Rect.Right - summa.Rect.Left, 6);

    TFormulaItem& text = AddBox(formula, fkText, {100, 50, 106, 70}, "x+1");
    text.FontSize = 24;
    text.Bold = true;
    formula.FitTextItem(text);
    // Measured with the item's own size, weight and text, so the expected box follows the fonts of
    // the machine instead of fixed numbers.
    const TSize box = MeasuredTextBox("Times New Roman", 24, true, false, "x+1");
    EXPECT_GT(box.Width, 26);
    EXPECT_EQ(text.Rect, (TRect{100, 50, 100 + box.Width, 50 + box.Height}));
    // The last column of the widened box is hit, far beyond the old right edge at 106.
    EXPECT_EQ(formula.HitTest(100 + box.Width - 1, 55), 1);
}

}  // namespace
