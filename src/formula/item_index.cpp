#include "formula/item_index.h"

#include <algorithm>
#include <numeric>

namespace {

bool HasArea(const TRect& r) { return r.Left < r.Right && r.Top < r.Bottom; }

// Both must have area: then this is a non-empty intersection.
bool Meets(const TRect& a, const TRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The cells under a rectangle with area, first and last inclusive.
struct CellSpan {
    int32_t FirstColumn, LastColumn, FirstRow, LastRow;
    int64_t Count() const { return (int64_t{LastColumn} - FirstColumn + 1) * (int64_t{LastRow} - FirstRow + 1); }
};

// Right and Bottom are exclusive, and the shift rounds toward minus infinity.
CellSpan CellsOf(const TRect& r)
{
    constexpr int shift = TItemIndex::kCellShift;
    return {r.Left >> shift, (r.Right - 1) >> shift, r.Top >> shift, (r.Bottom - 1) >> shift};
}

bool IsGridded(const TRect& r) { return HasArea(r) && CellsOf(r).Count() <= TItemIndex::kMaxCellsPerRect; }

// Calls visit(row, column, position) for every cell of every gridded rectangle.
template <typename Visit>
void ForEachGriddedCell(const std::vector<TRect>& rects, Visit visit)
{
    for (size_t i = 0; i < rects.size(); ++i) {
        if (!IsGridded(rects[i]))
            continue;
        const CellSpan cells = CellsOf(rects[i]);
        for (int32_t row = cells.FirstRow; row <= cells.LastRow; ++row) {
            for (int32_t column = cells.FirstColumn; column <= cells.LastColumn; ++column)
                visit(row, column, static_cast<int32_t>(i));
        }
    }
}

}  // namespace

size_t TItemIndex::BucketOf(int32_t row, int32_t column) const
{
    const uint64_t cell = uint64_t{static_cast<uint32_t>(row)} << 32 | static_cast<uint32_t>(column);
    return static_cast<size_t>((cell * 0x9E3779B97F4A7C15ull) >> (64 - bucketBits_));
}

// Two passes over the cells: one counts each bucket's entries, the other places them.
void TItemIndex::Build(std::vector<TRect> rects)
{
    rects_ = std::move(rects);
    moved_.assign(rects_.size(), 0);
    movedList_.clear();
    large_.clear();
    size_t entries = 0;
    for (size_t i = 0; i < rects_.size(); ++i) {
        if (IsGridded(rects_[i]))
            entries += static_cast<size_t>(CellsOf(rects_[i]).Count());
        else if (HasArea(rects_[i]))
            large_.push_back(static_cast<int32_t>(i));
    }
    bucketBits_ = 1;
    while ((size_t{1} << bucketBits_) < entries)
        ++bucketBits_;
    bucketStarts_.assign((size_t{1} << bucketBits_) + 1, 0);
    ForEachGriddedCell(rects_,
                       [this](int32_t row, int32_t column, int32_t) { ++bucketStarts_[BucketOf(row, column) + 1]; });
    std::partial_sum(bucketStarts_.begin(), bucketStarts_.end(), bucketStarts_.begin());
    positions_.resize(entries);
    std::vector<size_t> next(bucketStarts_.begin(), bucketStarts_.end() - 1);
    ForEachGriddedCell(rects_, [this, &next](int32_t row, int32_t column, int32_t position) {
        positions_[next[BucketOf(row, column)]++] = position;
    });
}

void TItemIndex::Move(int position, const TRect& rect)
{
    if (position < 0 || static_cast<size_t>(position) >= rects_.size())
        return;
    rects_[static_cast<size_t>(position)] = rect;
    if (!moved_[static_cast<size_t>(position)]) {
        moved_[static_cast<size_t>(position)] = 1;
        movedList_.push_back(position);
    }
    // scanning the moved ones costs every query; a rebuild now and then keeps that small
    if (movedList_.size() > std::max<size_t>(kMaxMovedBeforeRebuild, rects_.size() / 8))
        Build(std::move(rects_));
}

std::vector<int> TItemIndex::Meeting(const TRect& area) const
{
    if (!HasArea(area))
        return {};
    const CellSpan cells = CellsOf(area);
    // an area over more cells than there are rectangles is quicker served by looking at each
    if (cells.Count() > static_cast<int64_t>(rects_.size()))
        return MeetingByScan(area);
    std::vector<int> found;
    for (int32_t row = cells.FirstRow; row <= cells.LastRow; ++row) {
        for (int32_t column = cells.FirstColumn; column <= cells.LastColumn; ++column) {
            const size_t bucket = BucketOf(row, column);
            for (size_t k = bucketStarts_[bucket]; k < bucketStarts_[bucket + 1]; ++k) {
                const auto position = static_cast<size_t>(positions_[k]);
                if (!moved_[position] && Meets(rects_[position], area))
                    found.push_back(positions_[k]);
            }
        }
    }
    for (int32_t position : large_) {
        if (!moved_[static_cast<size_t>(position)] && Meets(rects_[static_cast<size_t>(position)], area))
            found.push_back(position);
    }
    for (int32_t position : movedList_) {
        const TRect& r = rects_[static_cast<size_t>(position)];
        if (HasArea(r) && Meets(r, area))
            found.push_back(position);
    }
    // a rectangle over several of the area's cells, or sharing their buckets, was found more than once
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<int> TItemIndex::MeetingByScan(const TRect& area) const
{
    std::vector<int> found;
    for (size_t i = 0; i < rects_.size(); ++i) {
        if (HasArea(rects_[i]) && Meets(rects_[i], area))
            found.push_back(static_cast<int>(i));
    }
    return found;
}
