/*
 * Checks copy, cut, paste, duplicate and the insertion of fragments on a formula document without
 * a window. Two ways of counting meet here: GetItem and SetSelected take positions from 0, while
 * SelIndex counts a single selected item from 1, with 0 for a group and -1 for no selection. New
 * items go to the end of the list, and the last of them becomes Current().
 */
#include "formula/formula_document.h"
#include "formula_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<TRect> Boxes(const TmFormula& formula)
{
    std::vector<TRect> boxes;
    for (int i = 0; i < formula.ItemCount(); ++i)
        boxes.push_back(formula.GetItem(i)->Rect);
    return boxes;
}

// A copy moves 5 right and 5 down until its box is not taken: the first paste finds {10, 10, 40,
// 30} occupied and lands at 15, the second finds both 10 and 15 occupied and lands at 20. The
// newest copy alone stays selected.
TEST(CopyBuffer, PastingTwiceShiftsEachCopyOffTheBoxesThere)
{
    TmFormula formula;
    AddBox(formula, fkSqr, {10, 10, 40, 30});
    formula.SetSelIndex(1);
    formula.CopySelection(false);
    EXPECT_TRUE(formula.CanPaste());
    formula.Paste();
    formula.Paste();
    EXPECT_EQ(Boxes(formula), (std::vector<TRect>{{10, 10, 40, 30}, {15, 15, 45, 35}, {20, 20, 50, 40}}));
    EXPECT_FALSE(formula.GetItem(0)->Selected);
    EXPECT_FALSE(formula.GetItem(1)->Selected);
    EXPECT_EQ(formula.SelIndex(), 3);
    EXPECT_EQ(formula.Current(), formula.GetItem(2));
}

TEST(CopyBuffer, CutGroupPastesBackWhereItWas)
{
    TmFormula formula;
    AddBox(formula, fkSqr, {0, 0, 70, 30});
    AddBox(formula, fkText, {80, 0, 120, 20}, "ab");
    AddBox(formula, fkSumma, {0, 40, 30, 90});
    AddBox(formula, fkInt, {40, 40, 60, 100});
    for (int position : {0, 1, 3})
        formula.SetSelected(position, true);
    // Index 0 makes the three marked items a group and leaves their marks in place.
    formula.SetSelIndex(0);
    std::vector<TRect> reported;
    // Set after the items are added, so the list holds just what the cut and the paste report: one
    // area an item, in list order.
    formula.SetAreaChanged([&reported](const TRect& area) { reported.push_back(area); });
    formula.CopySelection(true);
    EXPECT_EQ(formula.Buffer().size(), 18u);
    EXPECT_EQ(Boxes(formula), (std::vector<TRect>{{0, 40, 30, 90}}));
    EXPECT_EQ(formula.SelIndex(), -1);
    EXPECT_EQ(formula.Current(), nullptr);
    EXPECT_EQ(reported, (std::vector<TRect>{{0, 0, 70, 30}, {80, 0, 120, 20}, {40, 40, 60, 100}}));

    reported.clear();
    // The cut freed these places, so nothing is shifted. The items return behind the one that
    // stayed: old positions 0, 1 and 3 become 1, 2 and 3.
    formula.Paste();
    EXPECT_EQ(reported, (std::vector<TRect>{{0, 0, 70, 30}, {80, 0, 120, 20}, {40, 40, 60, 100}}));
    EXPECT_EQ(Boxes(formula),
              (std::vector<TRect>{{0, 40, 30, 90}, {0, 0, 70, 30}, {80, 0, 120, 20}, {40, 40, 60, 100}}));
    EXPECT_EQ(formula.GetItem(2)->Text, "ab");
    EXPECT_EQ(formula.SelIndex(), 0);
    EXPECT_EQ(formula.SelectedCount(), 3);
    EXPECT_EQ(formula.Current(), formula.GetItem(3));
}

TEST(CopyBuffer, NothingHappensWithoutASelectionOrABuffer)
{
    TmFormula formula;
    AddBox(formula, fkSqr, {0, 0, 70, 30});
    formula.CopySelection(true);
    formula.Duplicate();
    EXPECT_EQ(formula.ItemCount(), 1);
    EXPECT_FALSE(formula.CanPaste());
    formula.SetSelIndex(1);
    // Pasting from an empty buffer adds nothing but still drops the selection: SelIndex goes from
    // 1 to -1.
    formula.Paste();
    EXPECT_EQ(formula.ItemCount(), 1);
    EXPECT_EQ(formula.SelIndex(), -1);
}

TEST(CopyBuffer, DuplicateCopiesTheSelectionAndLeavesTheBuffer)
{
    TmFormula formula;
    AddBox(formula, fkSqr, {10, 10, 40, 30});
    AddBox(formula, fkSumma, {50, 10, 80, 60});
    formula.SetSelIndex(2);
    formula.CopySelection(false);
    // The buffer holds the second item while the first is duplicated, so a Duplicate that went
    // through the buffer would show as a difference from this copy.
    const TextLines buffer = formula.Buffer();
    formula.SetSelIndex(1);
    formula.Duplicate();
    EXPECT_EQ(Boxes(formula), (std::vector<TRect>{{10, 10, 40, 30}, {50, 10, 80, 60}, {15, 15, 45, 35}}));
    EXPECT_EQ(formula.SelIndex(), 3);
    EXPECT_EQ(formula.Current(), formula.GetItem(2));
    EXPECT_TRUE(formula.Buffer() == buffer);
}

TEST(CopyBuffer, AnIncompleteRecordEndsPasting)
{
    TmFormula source;
    AddBox(source, fkSqr, {10, 10, 40, 30});
    AddBox(source, fkSumma, {50, 10, 80, 60});
    source.SelectAll();
    source.CopySelection(false);
    TextLines broken;
    // Ten lines hold the first record whole and the second cut short. The paste keeps the whole
    // one and stops, so two items become three.
    for (size_t i = 0; i < 10; ++i)
        broken.push_back(source.Buffer()[i]);
    source.Buffer() = broken;
    source.DeselectAll();
    source.Paste();
    EXPECT_EQ(source.ItemCount(), 3);
    EXPECT_EQ(source.SelIndex(), 3);
}

// The buffer outlives the formula: a copy pasted after another formula was opened, or after
// the sign library was let go, must look as the original did.
TEST(CopyBuffer, CopiesKeepTheirSignsAndFontsInAnotherFormula)
{
    TmFormula formula;
    formula.SetFormulaVersion(fv1_1);
    formula.Fonts().push_back("Arial");
    TFormulaItem& text = AddBox(formula, fkText, {0, 0, 40, 20}, "x");
    // A font number is a position in this formula's own list and means nothing in another formula,
    // so the name has to travel with the copy.
    text.FontIndex = 2;
    TFormulaItem& user = AddBox(formula, fkUser, {50, 0, 70, 20});
    user.Sign = std::make_unique<TLibItem>(MakeSign("kocka", 20));
    formula.SelectAll();
    formula.CopySelection(false);

    formula.Clear();
    formula.SetFormulaVersion(fv1_0);
    // The new list has no Arial, so the paste has to add it and renumber the text. The version,
    // set back to fv1_0 above, is raised to fv1_1 again.
    formula.Fonts() = {"Times New Roman", "Symbol", "Courier New"};
    formula.Paste();
    ASSERT_EQ(formula.ItemCount(), 2);
    const TFormulaItem& pastedText = *formula.GetItem(0);
    EXPECT_EQ(pastedText.Text, "x");
    ASSERT_GE(pastedText.FontIndex, 0);
    EXPECT_EQ(formula.Fonts()[static_cast<size_t>(pastedText.FontIndex)], "Arial");
    EXPECT_EQ(formula.FormulaVersion(), fv1_1);
    const TFormulaItem& pastedUser = *formula.GetItem(1);
    ASSERT_TRUE(pastedUser.Sign);
    EXPECT_EQ(pastedUser.Sign->Name, "kocka");
    EXPECT_EQ(pastedUser.Sign->GetCount(), 1);

    // Duplicates the item that was itself pasted, so its sign has to survive a second copying.
    formula.SetSelIndex(2);
    formula.Duplicate();
    ASSERT_TRUE(formula.GetItem(2)->Sign);
    EXPECT_EQ(formula.GetItem(2)->Sign->GetCount(), 1);
}

// A typed formula arrives as a fragment: its fonts are found or added by name, its signs stay
// its own, and its items become the one selection.
TEST(CopyBuffer, AFragmentIsTakenInWholeAsTheSelection)
{
    TmFormula formula;
    AddBox(formula, fkSqr, {0, 0, 20, 20});
    formula.SetSelIndex(1);
    TFormulaFragment fragment;
    fragment.Fonts = {"Arial", "Symbol"};
    // The fragment names two fonts: 0 and 1 are matched by name, while 7 points past its list and
    // is kept as it is. The same numbers spread the items along x, at 0, 10 and 70.
    for (int32_t font : {0, 1, 7}) {
        auto item = TmFormula::InitNewItem(10 * font, 0, fkText);
        item->FontIndex = font;
        fragment.Items.push_back(std::move(item));
    }
    auto user = TmFormula::InitNewItem(0, 30, fkUser);
    user->Sign = std::make_unique<TLibItem>(MakeSign("kocka", 20));
    fragment.Items.push_back(std::move(user));

    EXPECT_EQ(formula.InsertFragment(std::move(fragment)), 4);
    ASSERT_EQ(formula.ItemCount(), 5);
    // Four selected items are a group, hence 0; the item selected before is no longer among them.
    EXPECT_EQ(formula.SelIndex(), 0);
    EXPECT_EQ(formula.SelectedPositions(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(formula.Fonts()[static_cast<size_t>(formula.GetItem(1)->FontIndex)], "Arial");
    EXPECT_EQ(formula.Fonts()[static_cast<size_t>(formula.GetItem(2)->FontIndex)], "Symbol");
    EXPECT_EQ(formula.GetItem(3)->FontIndex, 7);
    EXPECT_EQ(formula.FormulaVersion(), fv1_1);
    ASSERT_TRUE(formula.GetItem(4)->Sign);
    EXPECT_EQ(formula.GetItem(4)->Sign->Width, 20);
    EXPECT_EQ(formula.Current(), formula.GetItem(4));
}

}  // namespace
