#pragma once

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/text_lines.h"
#include "signs/lib_region.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TextLinesWriter;

// The line each sign block starts with, in a library file and in a formula text alike.
inline constexpr std::string_view kSignBlockTag = "%USER";

// A user sign: a small vector drawing with a name and a nominal size that is scaled onto a
// formula item's box. A plain value: copies are deep.
class TLibItem {
public:
    std::string Name;  // bytes in code page 1250; signs are found by exact name
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<TLibRegion> Regions;  // bottom region first
    // Always a copy of some region (or empty), never one of Regions; drawing steps it along.
    TLibRegion ActReg;

    void InitItem();
    void ClearRegions();
    void AddRegion(const TLibRegion& region);
    bool SetRegion(const TLibRegion& region, int index);
    void DeleteRegion(int index);
    int GetCount() const { return static_cast<int>(Regions.size()); }
    // Takes name, size and copies of the regions; the active region stays.
    void Assign(const TLibItem& source);
    int IndexOf(const TLibRegion& region) const;

    // Step the active region to the next (previous) region, by content; no regions, no move.
    bool Next();
    bool Prev();

    // Index of the topmost region hit within Tolerance pixels, or -1; a hit becomes ActReg.
    int GetRegion(TPoint p, int32_t tolerance);

    // Recompute the nominal size from the regions' extents: the span when extent is true,
    // else the far edge. -1 and no change without regions.
    int32_t SetItemWidth(bool extent);
    int32_t SetItemHeight(bool extent);
    // Moves the drawing so that its smallest left and top extents become 0.
    void SetBoundingRegions();

    // Draws every region but skipIndex (-1 skips none) at natural size with the design
    // origin at (x, y), then the active region when it has points.
    void Draw(TCanvas& canvas, int32_t x, int32_t y, int skipIndex) const;

    // The sign block text form.
    void ToStringList(TextLines& lines) const;
    void AppendToStringList(TextLines& lines) const;
    void AppendToStringList(TextLinesWriter& out) const;
    // Reads one sign block from index up to end (the list's end by default), appending
    // regions; index ends at or past the block's last line.
    void FromStringList(const TextLines& lines, size_t& index, size_t end = npos);

    static constexpr size_t npos = static_cast<size_t>(-1);
};
