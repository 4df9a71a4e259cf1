#pragma once

#include "platform/geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Finds the rectangles that meet an area without looking at those that lie elsewhere. Each
// rectangle is listed under every square cell it covers, the cells hashed into buckets, so that
// building is linear and far-apart coordinates cost nothing; a rectangle over very many cells
// goes to a short list that every query checks, so that huge items cost no memory.
class TItemIndex {
public:
    static constexpr int kCellShift = 7;  // cells of 128 x 128 pixels
    static constexpr int64_t kMaxCellsPerRect = 32;
    static constexpr size_t kMaxMovedBeforeRebuild = 256;

    // Indexes the rectangles; queries answer with positions in this list.
    void Build(std::vector<TRect> rects);
    // Gives one rectangle a new place without rebuilding: a drag moves a few items many times.
    void Move(int position, const TRect& rect);
    // The positions, ascending, of the rectangles that share a pixel with area; none for an
    // empty area. Rectangles without area never meet anything.
    std::vector<int> Meeting(const TRect& area) const;

private:
    std::vector<int> MeetingByScan(const TRect& area) const;
    size_t BucketOf(int32_t row, int32_t column) const;

    std::vector<TRect> rects_;
    int bucketBits_ = 0;
    std::vector<size_t> bucketStarts_;  // bucket b holds positions_[bucketStarts_[b] .. bucketStarts_[b + 1])
    std::vector<int32_t> positions_;
    std::vector<int32_t> large_;  // ascending positions
    // Rectangles moved since the build: their cell entries are stale and queries scan them.
    std::vector<uint8_t> moved_;
    std::vector<int32_t> movedList_;
};
