/*
 * Copies, compares and measures single regions. The selection belongs to editing and not to the
 * drawing, so copying drops it and comparing passes over it.
 */
#include "signs/lib_region.h"

#include <algorithm>

void TLibRegion::CopyRegion(TLibRegion& dest, const TLibRegion& source)
{
    // Copying a region onto itself still empties its selection, as any other copy does.
    if (&dest == &source) {
        dest.SelPoints.clear();
        return;
    }
    dest.SelPoints.clear();
    dest.Points = source.Points;
    dest.Pen = source.Pen;
    dest.Brush = source.Brush;
    dest.RegionKind = source.RegionKind;
}

void TLibRegion::SelectAllPoints(TLibRegion& region)
{
    region.SelPoints.resize(region.Points.size());
    for (size_t i = 0; i < region.SelPoints.size(); ++i)
        region.SelPoints[i] = static_cast<int32_t>(i);
}

bool SameRegion(const TLibRegion& a, const TLibRegion& b)
{
    return a.Pen == b.Pen && a.Brush == b.Brush && a.RegionKind == b.RegionKind && a.Points == b.Points;
}

// The pen's width is halved in whole numbers: X from 10 to 30 with a pen of 5 gives 8 to 32. The
// early return also keeps the iterators below from being read for an empty list.
RegionExtents RegionExtent(const TLibRegion& region)
{
    if (region.Points.empty())
        return {};
    const int64_t halfPen = region.Pen.Width / 2;
    const auto [minX, maxX] = std::minmax_element(region.Points.begin(), region.Points.end(),
                                                  [](const LibPoint& a, const LibPoint& b) { return a.X < b.X; });
    const auto [minY, maxY] = std::minmax_element(region.Points.begin(), region.Points.end(),
                                                  [](const LibPoint& a, const LibPoint& b) { return a.Y < b.Y; });
    return {minX->X - halfPen, minY->Y - halfPen, maxX->X + halfPen, maxY->Y + halfPen};
}
