/*
 * Holds the formula's item list in step with its selection, its repaint index and its revision
 * counter. Items are owned by items_ and addressed by 0-based position, while selIndex_ counts
 * from 1 and current_ is a bare pointer into the list, so removing an item has to reset both.
 * Operations that add, remove or reorder items call ItemsChanged, which marks the index stale. A
 * move through SetItemRect updates the index in place and leaves the revision alone. New items get
 * their defaults here, and snapping only computes a rectangle for the caller to apply.
 */
#include "formula/formula_document.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

struct KindSize {
    int32_t Width;
    int32_t Height;
};

// Default boxes of the drawn signs, by kind code 0 to 10.
constexpr KindSize kSignSizes[] = {
    {70, 30}, {30, 50}, {10, 30}, {10, 30}, {15, 40}, {15, 40}, {40, 120}, {40, 120}, {50, 5}, {5, 50}, {20, 60},
};

// The move that brings one edge onto the grid; a tie goes up.
int64_t EdgeCorrection(int64_t edge, int64_t step)
{
    // With edge 17 and step 10 the base is 10, so the moves are -7 and +3 and the result is 3;
    // edge 15 gives -5 and +5, and the tie yields 5.
    const int64_t base = (edge / step) * step;
    const int64_t down = base - edge;
    const int64_t up = base + step - edge;
    return -down < up ? down : up;
}

// The smaller of the two edges' corrections; a tie takes the far edge.
int64_t NearerCorrection(int64_t nearEdge, int64_t farEdge)
{
    return std::llabs(nearEdge) < std::llabs(farEdge) ? nearEdge : farEdge;
}

}  // namespace

// These two positions matter: new text items refer to font 0 and new symbol items to font 1, and
// Clear keeps just these entries.
TmFormula::TmFormula() : fonts_{"Times New Roman", "Symbol"} {}

TmFormula::~TmFormula() = default;

void TmFormula::SetGridx(int32_t step) { gridx_ = std::max(step, 1); }

void TmFormula::SetGridy(int32_t step) { gridy_ = std::max(step, 1); }

TFormulaItem* TmFormula::GetItem(int position) const
{
    if (position < 0 || position >= ItemCount())
        return nullptr;
    return items_[static_cast<size_t>(position)].get();
}

bool TmFormula::IsSelected(int position) const
{
    const TFormulaItem* item = GetItem(position);
    return item != nullptr && item->Selected;
}

void TmFormula::AddItem(std::unique_ptr<TFormulaItem> item)
{
    if (!item)
        return;
    items_.push_back(std::move(item));
    ItemsChanged();
}

void TmFormula::SetItemRect(int position, const TRect& rect)
{
    TFormulaItem* item = GetItem(position);
    if (!item)
        return;
    // The old box is kept so that the reported area covers both where the item was and where it is
    // now.
    const TRect old = std::exchange(item->Rect, rect);
    // A stale index is rebuilt from the items at the next query, so only a current one needs the
    // move.
    if (!indexStale_)
        index_.Move(position, rect);
    ReportChangedAreas({UnionRect(old, rect)});
}

void TmFormula::SetItemRect(TFormulaItem& item, const TRect& rect)
{
    // Matched by address, not by content. An item outside the list, such as one still being built,
    // just takes the box, with no index update or report.
    const auto found =
        std::find_if(items_.begin(), items_.end(), [&item](const auto& held) { return held.get() == &item; });
    if (found == items_.end()) {
        item.Rect = rect;
        return;
    }
    SetItemRect(static_cast<int>(found - items_.begin()), rect);
}

void TmFormula::DeleteItem(int position)
{
    if (!GetItem(position))
        return;
    items_.erase(items_.begin() + position);
    ItemsChanged();
    // Dropped whichever item was deleted, since later positions have shifted and current_ may
    // point to the freed item.
    selIndex_ = -1;
    current_ = nullptr;
}

void TmFormula::Clear()
{
    items_.clear();
    ItemsChanged();
    current_ = nullptr;
    selIndex_ = -1;
    if (fonts_.size() > 2)
        fonts_.resize(2);
}

void TmFormula::SetSelIndex(int32_t k)
{
    ++revision_;
    // For none (-1) or a group (0) the Selected flags stay as they are; setting or clearing them
    // is up to the caller.
    if (k <= 0) {
        selIndex_ = k;
        current_ = nullptr;
        return;
    }
    if (k > ItemCount())
        return;
    selIndex_ = k;
    current_ = items_[static_cast<size_t>(k - 1)].get();
    std::vector<TRect> changed;
    // Leaves exactly one item flagged, and collects only boxes whose flag flips, so selecting the
    // same item again reports no areas.
    for (const auto& item : items_) {
        const bool selected = item.get() == current_;
        if (item->Selected != selected)
            changed.push_back(item->Rect);
        item->Selected = selected;
    }
    ReportChangedAreas(changed);
}

bool TmFormula::MakeCurrent(int position)
{
    TFormulaItem* item = GetItem(position);
    if (!item)
        return false;
    // Moves current_ alone: selIndex_, the Selected flags and the revision do not follow.
    current_ = item;
    return true;
}

bool TmFormula::IsSingleSelection() const { return selIndex_ >= 1 && selIndex_ <= ItemCount(); }

void TmFormula::SelectNext()
{
    if (!IsSingleSelection())
        return;
    ++revision_;
    items_[static_cast<size_t>(selIndex_ - 1)]->Selected = false;
    // Wraps around: with three items, 3 is followed by 1. No area is reported here, unlike in
    // SetSelIndex.
    selIndex_ = selIndex_ == ItemCount() ? 1 : selIndex_ + 1;
    current_ = items_[static_cast<size_t>(selIndex_ - 1)].get();
    current_->Selected = true;
}

void TmFormula::SelectPrev()
{
    if (!IsSingleSelection())
        return;
    ++revision_;
    items_[static_cast<size_t>(selIndex_ - 1)]->Selected = false;
    selIndex_ = selIndex_ == 1 ? ItemCount() : selIndex_ - 1;
    current_ = items_[static_cast<size_t>(selIndex_ - 1)].get();
    current_->Selected = true;
}

void TmFormula::BringToFront(int position)
{
    if (!GetItem(position))
        return;
    // The item goes last, hence is drawn on top, and the others keep their order: position 1 of A
    // B C D gives A C D B. Only the owning pointers move, so current_ stays valid.
    std::rotate(items_.begin() + position, items_.begin() + position + 1, items_.end());
    ItemsChanged();
    selIndex_ = ItemCount();
}

void TmFormula::SendToBack(int position)
{
    if (!GetItem(position))
        return;
    // The mirror case: position 2 of A B C D gives C A B D.
    std::rotate(items_.begin(), items_.begin() + position, items_.begin() + position + 1);
    ItemsChanged();
    selIndex_ = 1;
}

void TmFormula::InitItemDefaults(TFormulaItem& item)
{
    item.Kind = fkSelect;
    item.Rect = {};
    item.Text.clear();
    item.FontIndex = 0;
    item.FontSize = 13;
    item.Color = kColorBlack;
    item.Bold = false;
    item.Italic = false;
    item.Selected = false;
    item.Sign.reset();
}

void TmFormula::InitNewItem(TFormulaItem& item, int32_t x, int32_t y, TFormulaKind kind)
{
    InitItemDefaults(item);
    item.Kind = kind;
    item.Color = kColorBlack;
    const auto box = [&](int32_t w, int32_t h) {
        item.Rect = {x, y, SaturateToInt32(int64_t{x} + w), SaturateToInt32(int64_t{y} + h)};
    };
    // The kind code indexes the size table directly, so the codes up to fkInt must stay matched to
    // its rows. A kind that no branch handles keeps the empty box from the defaults, and x and y
    // go unused.
    if (kind <= fkInt) {
        box(kSignSizes[kind].Width, kSignSizes[kind].Height);
    } else if (kind == fkText || kind == fkSymbol) {
        item.FontIndex = kind == fkText ? 0 : 1;
        item.FontSize = 10;
        box(6, 20);
    } else if (kind == fkBound) {
        box(100, 50);
        item.Color = kColorYellow;
    }
}

std::unique_ptr<TFormulaItem> TmFormula::InitNewItem(int32_t x, int32_t y, TFormulaKind kind)
{
    auto item = std::make_unique<TFormulaItem>();
    InitNewItem(*item, x, y, kind);
    return item;
}

TRect TmFormula::SnapRect(const TRect& rect) const
{
    if (!snapToGrid_)
        return rect;
    // One correction serves both edges, so the box moves without changing size. With step 10, Left
    // 12 and Right 29 need -2 and +1; the smaller, +1, wins and gives 13 and 30.
    const int64_t dx = NearerCorrection(EdgeCorrection(rect.Left, gridx_), EdgeCorrection(rect.Right, gridx_));
    const int64_t dy = NearerCorrection(EdgeCorrection(rect.Top, gridy_), EdgeCorrection(rect.Bottom, gridy_));
    return {SaturateToInt32(rect.Left + dx), SaturateToInt32(rect.Top + dy), SaturateToInt32(rect.Right + dx),
            SaturateToInt32(rect.Bottom + dy)};
}

bool TmFormula::HasFrame() const
{
    return std::any_of(items_.begin(), items_.end(), [](const auto& item) { return item->Kind == fkBound; });
}

int TmFormula::SelectedCount() const
{
    return static_cast<int>(
        std::count_if(items_.begin(), items_.end(), [](const auto& item) { return item->Selected; }));
}

bool TmFormula::IsMultiColored() const
{
    const TFormulaItem* first = nullptr;
    for (const auto& item : items_) {
        // Frames do not count as a colour, so a black formula inside a yellow frame is still
        // single-coloured.
        if (item->Kind == fkBound)
            continue;
        if (!first)
            first = item.get();
        else if (item->Color != first->Color)
            return true;
    }
    return false;
}
