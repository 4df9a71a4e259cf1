/*
 * Edits the region list of a sign, finds the region under a point and derives the sign's size from
 * its regions. ActReg is a copy, so stepping and hit testing find or replace it by content, and
 * editing the list leaves it as it was. Extents are worked out in 64 bits and saturated when they
 * go back into 32-bit fields.
 */
#include "signs/lib_item.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool StrictlyBetween(int64_t v, int64_t a, int64_t b) { return (a < v && v < b) || (b < v && v < a); }

// Vertical and horizontal segments compare the distance across them; taking the vertical ones
// first also keeps a zero divisor out of the division below. A slanted segment compares the
// vertical distance at p.X: from (0, 0) to (10, 5), the point (4, 4) has lineY 2 and is hit from
// tolerance 2 on. The segment's end points do not count as between.
bool SegmentHit(const LibPoint& a, const LibPoint& b, TPoint p, int64_t tolerance)
{
    if (a.X == b.X)
        return std::llabs(int64_t{p.X} - a.X) <= tolerance && StrictlyBetween(p.Y, a.Y, b.Y);
    if (a.Y == b.Y)
        return std::llabs(int64_t{p.Y} - a.Y) <= tolerance && StrictlyBetween(p.X, a.X, b.X);
    if (!StrictlyBetween(p.X, a.X, b.X))
        return false;
    const int64_t lineY = a.Y + MulDivRound(int64_t{p.X} - a.X, int64_t{b.Y} - a.Y, int64_t{b.X} - a.X);
    return std::llabs(int64_t{p.Y} - lineY) <= tolerance;
}

// The kind of a segment is that of its end vertex, so the first point's kind plays no part. A
// closed region is also hit anywhere inside, where pkSkip vertices count like the others.
bool RegionHit(const TLibRegion& region, TPoint p, int32_t tolerance)
{
    const auto& pts = region.Points;
    for (size_t k = 1; k < pts.size(); ++k) {
        if (pts[k].PointKind == pkLine && SegmentHit(pts[k - 1], pts[k], p, tolerance))
            return true;
    }
    if (region.RegionKind != rkClosed)
        return false;
    std::vector<TPoint> polygon;
    polygon.reserve(pts.size());
    for (const LibPoint& pt : pts)
        polygon.push_back({pt.X, pt.Y});
    return PointInPolygonEvenOdd(polygon, p);
}

// Smallest left and top, largest right and bottom over all regions, the -1 of regions
// without points included.
RegionExtents CombinedExtent(const std::vector<TLibRegion>& regions)
{
    // front() needs at least one region; the callers return early when there is none.
    RegionExtents all = RegionExtent(regions.front());
    for (const TLibRegion& region : regions) {
        const RegionExtents e = RegionExtent(region);
        all.Left = std::min(all.Left, e.Left);
        all.Top = std::min(all.Top, e.Top);
        all.Right = std::max(all.Right, e.Right);
        all.Bottom = std::max(all.Bottom, e.Bottom);
    }
    return all;
}

// With edges 10 and 60 the size is 50 as an extent and 60 as the far edge. A size of 0 becomes 1,
// since DrawRegion draws nothing for a design side below 1.
int32_t NominalSize(int64_t lo, int64_t hi, bool extent)
{
    const int32_t size = SaturateToInt32(extent ? hi - lo : hi);
    return size == 0 ? 1 : size;
}

}  // namespace

void TLibItem::InitItem()
{
    Regions.clear();
    Name.clear();
    Width = 100;
    Height = 100;
}

void TLibItem::ClearRegions() { Regions.clear(); }

// Going through CopyRegion keeps the selection out of the list. The copy is complete before the
// vector grows, so region may be an element of Regions itself.
void TLibItem::AddRegion(const TLibRegion& region)
{
    TLibRegion copy;
    TLibRegion::CopyRegion(copy, region);
    Regions.push_back(std::move(copy));
}

bool TLibItem::SetRegion(const TLibRegion& region, int index)
{
    if (index < 0 || index >= GetCount())
        AddRegion(region);
    else
        TLibRegion::CopyRegion(Regions[static_cast<size_t>(index)], region);
    return true;
}

void TLibItem::DeleteRegion(int index)
{
    if (index >= 0 && index < GetCount())
        Regions.erase(Regions.begin() + index);
}

void TLibItem::Assign(const TLibItem& source)
{
    // Without this check, clearing Regions below would empty the source too.
    if (this == &source)
        return;
    Name = source.Name;
    Width = source.Width;
    Height = source.Height;
    Regions.clear();
    for (const TLibRegion& region : source.Regions)
        AddRegion(region);
}

// Compares content, so among equal regions the first one is found.
int TLibItem::IndexOf(const TLibRegion& region) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (SameRegion(Regions[static_cast<size_t>(i)], region))
            return i;
    }
    return -1;
}

bool TLibItem::Next()
{
    if (Regions.empty())
        return true;
    const int a = IndexOf(ActReg);
    // An active region that is not in the list gives a = -1 and so steps to region 0, as does the
    // last region by wrapping round.
    TLibRegion::CopyRegion(ActReg, Regions[a < GetCount() - 1 ? static_cast<size_t>(a + 1) : 0]);
    return true;
}

bool TLibItem::Prev()
{
    if (Regions.empty())
        return true;
    const int a = IndexOf(ActReg);
    // Both the first region and one not found step to the last.
    TLibRegion::CopyRegion(ActReg, Regions[a <= 0 ? Regions.size() - 1 : static_cast<size_t>(a - 1)]);
    return true;
}

int TLibItem::GetRegion(TPoint p, int32_t tolerance)
{
    for (int i = GetCount() - 1; i >= 0; --i) {
        const TLibRegion& region = Regions[static_cast<size_t>(i)];
        if (region.Points.empty())
            return -1;
        if (RegionHit(region, p, tolerance)) {
            // The selection is made after the copy because CopyRegion empties it. Without a hit
            // ActReg stays unchanged.
            TLibRegion::CopyRegion(ActReg, region);
            TLibRegion::SelectAllPoints(ActReg);
            return i;
        }
    }
    return -1;
}

int32_t TLibItem::SetItemWidth(bool extent)
{
    if (Regions.empty())
        return -1;
    const RegionExtents all = CombinedExtent(Regions);
    Width = NominalSize(all.Left, all.Right, extent);
    return Width;
}

int32_t TLibItem::SetItemHeight(bool extent)
{
    if (Regions.empty())
        return -1;
    const RegionExtents all = CombinedExtent(Regions);
    Height = NominalSize(all.Top, all.Bottom, extent);
    return Height;
}

void TLibItem::SetBoundingRegions()
{
    if (Regions.empty())
        return;
    // Taken once before any point moves, so all regions shift by the same amount. With a smallest
    // X of 10 and a pen width of 4, Left is 8 and that point lands on 2, its stroke's edge on 0.
    const RegionExtents all = CombinedExtent(Regions);
    for (TLibRegion& region : Regions) {
        for (LibPoint& point : region.Points) {
            point.X = SaturateToInt32(point.X - all.Left);
            point.Y = SaturateToInt32(point.Y - all.Top);
        }
    }
}
