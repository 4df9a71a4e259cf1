#pragma once

#include "platform/pen_brush.h"

#include <cstdint>
#include <vector>

enum LibPointKind : int32_t {
    pkLine = 0,  // an ordinary vertex
    pkSkip = 1,  // the segment ending here is drawn but ignored by the hit test
};

struct LibPoint {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t PointKind = pkLine;
    friend bool operator==(const LibPoint&, const LibPoint&) = default;
};

enum RegionKindCode : int32_t {
    rkOpen = 0,    // an outline drawn with the pen
    rkClosed = 1,  // an area filled with the brush
};

// Outer edges of a region's strokes; a region without points has -1 on every side.
struct RegionExtents {
    int64_t Left = -1;
    int64_t Top = -1;
    int64_t Right = -1;
    int64_t Bottom = -1;
};

// One open polyline or closed polygon of a user sign. A plain value: copies are deep.
class TLibRegion {
public:
    std::vector<int32_t> SelPoints;  // positions of the vertices selected for editing
    TPen Pen;
    TBrush Brush;
    int32_t RegionKind = rkOpen;
    std::vector<LibPoint> Points;

    // Copies points, pen, brush and kind; dest's selection is emptied, not copied.
    static void CopyRegion(TLibRegion& dest, const TLibRegion& source);
    static void SelectAllPoints(TLibRegion& region);
};

// Equal drawings: pen, brush, kind and every point; the selection plays no part.
bool SameRegion(const TLibRegion& a, const TLibRegion& b);

RegionExtents RegionExtent(const TLibRegion& region);
