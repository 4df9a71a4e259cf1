/*
 * Turns mouse drags and key nudges on the sheet into selections, moves and size changes of formula
 * items. A drag runs from PressToSelect or StartDrag through Move to Release, inside one gesture
 * of the session. The press point is shared by all steps and travels with the dragged items, so
 * each Move measures only what has not been applied yet. The selection index steers the choice: -1
 * is no selection, 0 a group, and a positive number one item, at that number less one.
 */
#include "editor/sheet_gestures.h"

#include "editor/work_sheet.h"

#include <QCursor>

#include <algorithm>

namespace {

constexpr int kMaxFontSize = 100;
constexpr int kMinFontSize = 3;

// The rectangle spanned by two corners, whichever way the mouse went.
TRect Spanned(int x1, int y1, int x2, int y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Touching edges count as inside, so an item from 10 to 20 lies in a band from 10 to 30. An empty
// rectangle lies in nothing.
bool Lies(const TRect& inner, const TRect& outer)
{
    return !IsEmptyRect(inner) && outer.Left <= inner.Left && inner.Right <= outer.Right && outer.Top <= inner.Top &&
           inner.Bottom <= outer.Bottom;
}

}  // namespace

TSheetGestures::TSheetGestures(TFormulaSession& session, TWorkSheet& sheet)
    : session_(session), formula_(session.Formula()), sheet_(sheet)
{
}

void TSheetGestures::PressToSelect(Qt::KeyboardModifiers shift, int x, int y)
{
    const int h = formula_.HitTest(x, y);
    if (h >= 0) {
        rubberBand_ = false;
        const TFormulaItem& item = *formula_.GetItem(h);
        // Shift toggles the item within a group selection. Without it, an item already selected
        // leaves the selection alone, so that pressing on one member drags the whole group.
        if (shift & Qt::ShiftModifier) {
            formula_.SetSelected(h, !item.Selected);
            formula_.SetSelIndex(0);
        } else if (!item.Selected) {
            if (formula_.SelIndex() >= 0)
                formula_.DeselectAll();
            formula_.SetSelIndex(h + 1);
        }
        formula_.MakeCurrent(h);
    } else {
        formula_.DeselectAll();
        rubberBand_ = true;
        rubberRect_ = {};
    }
    StartDrag(x, y);
}

void TSheetGestures::StartDrag(int x, int y)
{
    session_.BeginGesture();
    pressX_ = x;
    pressY_ = y;
    // Bounds from an earlier drag may belong to another selection; DragGroup takes them afresh on
    // the first move.
    groupBounds_.reset();
}

// x and y are changed when the pointer is put elsewhere, so the caller gets the position that
// holds after the move.
void TSheetGestures::Move(int& x, int& y)
{
    // the report of the pointer that a drag moved itself, or no move at all
    if (x == pressX_ && y == pressY_)
        return;
    if (rubberBand_)
        DragRubberBand(x, y);
    else if (formula_.SelIndex() >= 1)
        DragSingle(x, y);
    else
        DragGroup(x, y);
}

void TSheetGestures::DragRubberBand(int x, int y)
{
    rubberRect_ = Spanned(pressX_, pressY_, x, y);
    sheet_.SetRubberBand(rubberRect_);
}

void TSheetGestures::DragSingle(int& x, int& y)
{
    const int position = formula_.SelIndex() - 1;
    const TFormulaItem* item = formula_.GetItem(position);
    if (!item)
        return;
    const TRect r0 = item->Rect;
    // The offset counts from the press point, which stays put while snapping gives back the old
    // place, so small moves add up until the item jumps. With the press at 100, the pointer at 107
    // and the left edge at 20, 27 is asked for; if that snaps to 30, the item moves by 10 and
    // press point and pointer both go to 110.
    const TRect r1 = formula_.SnapRect(OffsetRect(r0, int64_t{x} - pressX_, int64_t{y} - pressY_));
    if (r1 == r0)
        return;
    formula_.SetItemRect(position, r1);
    FollowWithPointer(x, y, r1.Left - r0.Left, r1.Top - r0.Top);
    session_.Changed(TEditKind::Move);
}

// A group is dragged by its bounds, so that snapping places the group as a whole.
void TSheetGestures::DragGroup(int& x, int& y)
{
    if (!groupBounds_) {
        groupBounds_.emplace();
        formula_.SelectionBounds(*groupBounds_);
    }
    const TRect r0 = *groupBounds_;
    const TRect r1 = formula_.SnapRect(OffsetRect(r0, int64_t{x} - pressX_, int64_t{y} - pressY_));
    if (r1 == r0)
        return;
    const int64_t dx = int64_t{r1.Left} - r0.Left;
    const int64_t dy = int64_t{r1.Top} - r0.Top;
    *groupBounds_ = OffsetRect(r0, dx, dy);
    // Every member gets the same offset, so the distances within the group are kept.
    for (const int position : session_.SelectedMembers())
        formula_.SetItemRect(position, OffsetRect(formula_.GetItem(position)->Rect, dx, dy));
    FollowWithPointer(x, y, static_cast<int>(dx), static_cast<int>(dy));
    session_.Changed(TEditKind::Move);
}

// The press point moves by what the items really moved; with snapping the pointer jumps with them.
void TSheetGestures::FollowWithPointer(int& x, int& y, int dx, int dy)
{
    pressX_ += dx;
    pressY_ += dy;
    if (x == pressX_ && y == pressY_)
        return;
    x = pressX_;
    y = pressY_;
    QCursor::setPos(sheet_.GlobalPointOf(x, y));
}

bool TSheetGestures::Release(int x, int y)
{
    if (!session_.InGesture())
        return false;
    // A band without width or height selects nothing, and the press has already cleared the old
    // selection.
    if (rubberBand_ && x != pressX_ && y != pressY_)
        SelectInRubberBand(x, y);
    session_.EndGesture();
    sheet_.SetRubberBand(std::nullopt);
    rubberBand_ = false;
    return true;
}

void TSheetGestures::Cancel()
{
    rubberBand_ = false;
    sheet_.SetRubberBand(std::nullopt);
}

std::optional<TRect> TSheetGestures::DraggedBand() const
{
    if (session_.InGesture() && rubberBand_)
        return rubberRect_;
    return std::nullopt;
}

// The items lying wholly in the band become the selection.
void TSheetGestures::SelectInRubberBand(int x, int y)
{
    const TRect band = Spanned(pressX_, pressY_, x, y);
    int count = 0;
    int last = -1;
    for (int i = 0; i < formula_.ItemCount(); ++i) {
        const bool inside = Lies(formula_.GetItem(i)->Rect, band);
        if (inside != formula_.IsSelected(i))
            formula_.SetSelected(i, inside);
        if (inside) {
            ++count;
            last = i;
        }
    }
    // One item inside at position 4 gives index 5, and three items inside give 0.
    if (count == 0)
        formula_.SetSelIndex(-1);
    else if (count == 1)
        formula_.SetSelIndex(last + 1);
    else
        formula_.SetSelIndex(0);
}

bool TSheetGestures::Nudge(int dx, int dy, bool resize)
{
    if (formula_.SelIndex() < 0)
        return false;
    // presses of one key on one selection are one step
    std::vector<int> sameKeyAndSelection{dx, dy, resize};
    for (const int position : session_.SelectedMembers()) {
        ChangeItemSize(position, dx, dy, resize);
        sameKeyAndSelection.push_back(position);
    }
    // The list is the key by which steps are told apart: a move by 1, 0 of the items at 2 and 5
    // gives {1, 0, 0, 2, 5}.
    session_.Changed(resize ? TEditKind::Resize : TEditKind::Move, std::move(sameKeyAndSelection));
    return true;
}

void TSheetGestures::ChangeItemSize(int position, int dx, int dy, bool resize)
{
    TFormulaItem& item = *formula_.GetItem(position);
    const TRect& r = item.Rect;
    if (!resize) {
        formula_.SetItemRect(position, OffsetRect(r, dx, dy));
        return;
    }
    if (item.Kind != fkText && item.Kind != fkSymbol) {
        // Each side moves by the full step, so the centre stays: from 10 to 30 with a step of 1
        // becomes 9 to 31, two wider. The sums are made in 64 bits and clamped, so they cannot
        // wrap at the ends of the range.
        formula_.SetItemRect(position,
                             {SaturateToInt32(int64_t{r.Left} - dx), SaturateToInt32(int64_t{r.Top} - dy),
                              SaturateToInt32(int64_t{r.Right} + dx), SaturateToInt32(int64_t{r.Bottom} + dy)});
        return;
    }
    // Text and symbols take their size from the font, so only the sign of dy counts: the font
    // changes by one whatever the step, and dx has no effect. At 100 going up or 3 going down the
    // item is left as it is, without a new fit.
    if (dy > 0 && item.FontSize < kMaxFontSize)
        ++item.FontSize;
    else if (dy < 0 && item.FontSize > kMinFontSize)
        --item.FontSize;
    else
        return;
    formula_.FitToText(item);
}
