// Arranging the formula as a whole: the frame around it, and its place on the sheet.
#include "formula/formula_document.h"

#include <algorithm>

namespace {

constexpr int32_t kFrameMargin = 5;

}  // namespace

bool TmFormula::SetSizeOfFrame()
{
    TFormulaItem* lastFrame = nullptr;
    bool hasContent = false;
    int64_t left = 0, top = 0, right = 0, bottom = 0;
    for (const auto& item : items_) {
        if (item->Kind == fkBound) {
            lastFrame = item.get();
            continue;
        }
        const TRect& r = item->Rect;
        left = hasContent ? std::min<int64_t>(left, r.Left) : r.Left;
        top = hasContent ? std::min<int64_t>(top, r.Top) : r.Top;
        right = hasContent ? std::max<int64_t>(right, r.Right) : r.Right;
        bottom = hasContent ? std::max<int64_t>(bottom, r.Bottom) : r.Bottom;
        hasContent = true;
    }
    if (!lastFrame || !hasContent)
        return false;
    const TRect fitted{SaturateToInt32(left - kFrameMargin), SaturateToInt32(top - kFrameMargin),
                       SaturateToInt32(right + kFrameMargin), SaturateToInt32(bottom + kFrameMargin)};
    if (fitted == lastFrame->Rect)
        return false;
    SetItemRect(*lastFrame, fitted);
    return true;
}

bool TmFormula::EnsureFrame()
{
    if (HasFrame())
        return false;
    // beneath every item, so that a click inside the frame reaches the item under the pointer
    items_.insert(items_.begin(), InitNewItem(0, 0, fkBound));
    if (selIndex_ > 0)
        ++selIndex_;
    ItemsChanged();
    SetSizeOfFrame();
    return true;
}

bool TmFormula::Comb()
{
    if (items_.empty())
        return false;
    int32_t left = items_.front()->Rect.Left;
    int32_t top = items_.front()->Rect.Top;
    for (const auto& item : items_) {
        left = std::min(left, item->Rect.Left);
        top = std::min(top, item->Rect.Top);
    }
    if (left == 0 && top == 0)
        return false;
    for (const auto& item : items_)
        item->Rect = OffsetRect(item->Rect, -int64_t{left}, -int64_t{top});
    ItemsChanged();
    return true;
}
