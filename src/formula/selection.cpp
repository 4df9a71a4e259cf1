// Hit testing, selecting and the bounds of a selection.
#include "formula/formula_document.h"

#include <climits>

// selIndex_ tells where to look: below 0 nothing is selected, 0 means the Selected flags decide,
// and from 1 on it is a position plus one, so 3 stands for the item at position 2. Whenever the
// result is 0, rect is empty.
int TmFormula::SelectionBounds(TRect& rect) const
{
    rect = {};
    if (selIndex_ < 0)
        return 0;
    if (selIndex_ >= 1) {
        if (const TFormulaItem* item = GetItem(selIndex_ - 1)) {
            rect = item->Rect;
            return 1;
        }
        return 0;
    }
    int count = 0;
    for (const auto& item : items_) {
        if (item->Selected) {
            rect = UnionRect(rect, item->Rect);
            ++count;
        }
    }
    return count;
}

int TmFormula::HitTest(int32_t x, int32_t y) const
{
    // a one-pixel area needs a next pixel: nothing ends after the last coordinate
    if (x == INT32_MAX || y == INT32_MAX)
        return -1;
    // This goes straight to the index, so the first hit test after a change builds it, without the
    // single scan that ItemsMeeting allows itself.
    const std::vector<int> hits = ItemIndex().Meeting({x, y, x + 1, y + 1});
    return hits.empty() ? -1 : hits.back();
}

int TmFormula::SelectAll()
{
    if (items_.empty())
        return 0;
    for (const auto& item : items_)
        item->Selected = true;
    // 0 makes SelectionBounds count the flags just set instead of looking up one item.
    selIndex_ = 0;
    current_ = items_.front().get();
    ++revision_;
    return ItemCount();
}

// Only the items that were selected change their look, so only their areas are repainted.
void TmFormula::DeselectAll()
{
    // The areas are gathered first and reported last, so a listener that repaints at once finds
    // the items already deselected.
    std::vector<TRect> changed;
    for (const auto& item : items_) {
        if (item->Selected)
            changed.push_back(item->Rect);
        item->Selected = false;
    }
    current_ = nullptr;
    selIndex_ = -1;
    ++revision_;
    ReportChangedAreas(changed);
}

void TmFormula::SetSelected(int position, bool selected)
{
    if (TFormulaItem* item = GetItem(position)) {
        if (item->Selected != selected)
            ReportChangedAreas({item->Rect});
        item->Selected = selected;
        // The revision grows even when the flag had this value already; only the repaint depends
        // on a real change.
        ++revision_;
    }
}

std::vector<int> TmFormula::SelectedPositions() const
{
    std::vector<int> positions;
    for (int i = 0; i < ItemCount(); ++i) {
        if (items_[static_cast<size_t>(i)]->Selected)
            positions.push_back(i);
    }
    return positions;
}

void TmFormula::ReportChangedAreas(const std::vector<TRect>& areas) const
{
    if (!areaChanged_)
        return;
    for (const TRect& area : areas)
        areaChanged_(area);
}
