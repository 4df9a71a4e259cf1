// Arranging the formula as a whole: the frame around it, and its place on the sheet.
#include "formula/formula_document.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int32_t kFrameMargin = 5;
// Twice the margin, so that the frame fitted around a formula placed there lies inside too.
constexpr int32_t kCornerDistance = 2 * kFrameMargin;

// The box around the items that count, grown by the frame's margin; none when none counts.
template <class Counts>
std::optional<TRect> FramedBounds(const std::vector<std::unique_ptr<TFormulaItem>>& items, Counts counts)
{
    bool found = false;
    int64_t left = 0, top = 0, right = 0, bottom = 0;
    for (const auto& item : items) {
        if (!counts(*item))
            continue;
        const TRect& r = item->Rect;
        left = found ? std::min<int64_t>(left, r.Left) : r.Left;
        top = found ? std::min<int64_t>(top, r.Top) : r.Top;
        right = found ? std::max<int64_t>(right, r.Right) : r.Right;
        bottom = found ? std::max<int64_t>(bottom, r.Bottom) : r.Bottom;
        found = true;
    }
    if (!found)
        return std::nullopt;
    return TRect{SaturateToInt32(left - kFrameMargin), SaturateToInt32(top - kFrameMargin),
                 SaturateToInt32(right + kFrameMargin), SaturateToInt32(bottom + kFrameMargin)};
}

bool IsFrame(const TFormulaItem& item) { return item.Kind == fkBound; }

}  // namespace

bool TmFormula::SetSizeOfFrame()
{
    const auto lastFrame =
        std::find_if(items_.rbegin(), items_.rend(), [](const auto& item) { return IsFrame(*item); });
    const std::optional<TRect> fitted = FramedBounds(items_, [](const TFormulaItem& item) { return !IsFrame(item); });
    if (lastFrame == items_.rend() || !fitted || *fitted == (*lastFrame)->Rect)
        return false;
    SetItemRect(**lastFrame, *fitted);
    return true;
}

bool TmFormula::GrowFrameToSelection()
{
    const auto frame = std::find_if(items_.begin(), items_.end(), [](const auto& item) { return IsFrame(*item); });
    const std::optional<TRect> held =
        FramedBounds(items_, [](const TFormulaItem& item) { return item.Selected && !IsFrame(item); });
    if (frame == items_.end() || !held)
        return false;
    const TRect grown = UnionRect((*frame)->Rect, *held);
    if (grown == (*frame)->Rect)
        return false;
    SetItemRect(**frame, grown);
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

TPoint TmFormula::PlaceInside(TPoint corner)
{
    return {std::max(corner.X, 0) + kCornerDistance, std::max(corner.Y, 0) + kCornerDistance};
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
    // Frames move along with the rest. Lefts of 12 and -3 become 15 and 0. Widening before the
    // minus matters, as the lowest 32-bit value has no 32-bit negative.
    for (const auto& item : items_)
        item->Rect = OffsetRect(item->Rect, -int64_t{left}, -int64_t{top});
    ItemsChanged();
    return true;
}
