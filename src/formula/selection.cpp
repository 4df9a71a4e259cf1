#include "formula/formula_document.h"

#include <algorithm>

namespace {

bool IsEmpty(const TRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

// The smallest rectangle holding both; an empty one adds nothing.
TRect Union(const TRect& a, const TRect& b)
{
    if (IsEmpty(a))
        return b;
    if (IsEmpty(b))
        return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

}  // namespace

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
            rect = Union(rect, item->Rect);
            ++count;
        }
    }
    return count;
}
