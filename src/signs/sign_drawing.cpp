/*
 * Draws regions onto a canvas by scaling their design coordinates into a target rectangle.
 * DrawRegion serves any target size, while Draw uses it at a scale of one for a whole sign.
 * Positions are summed in 64 bits and saturated, so far-off coordinates stop at the 32-bit limits.
 */
#include "signs/sign_drawing.h"

#include "signs/lib_item.h"

#include <algorithm>
#include <vector>

namespace {

// sourceSize must not be 0, which DrawRegion rules out first. A value of 50 in a design of 100
// becomes 15 on a target of 30.
int32_t Scale(int32_t value, int64_t targetSize, int32_t sourceSize)
{
    return SaturateToInt32(MulDivRound(value, targetSize, sourceSize));
}

}  // namespace

void DrawRegion(const TLibRegion& region, TCanvas& canvas, const TRect& target, int32_t srcWidth, int32_t srcHeight)
{
    // A design without area (a sign read without its size line is 0 x 0) has nothing to scale from.
    if (srcWidth < 1 || srcHeight < 1)
        return;
    const int64_t dw = int64_t{target.Right} - target.Left;
    const int64_t dh = int64_t{target.Bottom} - target.Top;
    std::vector<TPoint> points;
    points.reserve(region.Points.size());
    for (const LibPoint& p : region.Points) {
        points.push_back({SaturateToInt32(target.Left + int64_t{Scale(p.X, dw, srcWidth)}),
                          SaturateToInt32(target.Top + int64_t{Scale(p.Y, dh, srcHeight)})});
    }
    if (region.RegionKind == rkOpen) {
        canvas.Pen = region.Pen;
        // One width has to serve both directions, so the smaller sides decide: a pen of 4 from a
        // 100 x 100 design on a 200 x 50 target becomes 2.
        canvas.Pen.Width = Scale(region.Pen.Width, std::min(dw, dh), std::min(srcWidth, srcHeight));
        canvas.Brush = TBrush{};
        if (points.size() < 2)
            return;
        canvas.MoveTo(points[0].X, points[0].Y);
        for (size_t i = 1; i < points.size(); ++i)
            canvas.LineTo(points[i].X, points[i].Y);
    } else if (region.RegionKind == rkClosed) {
        // An area is filled with its brush under a default pen; the region's own pen is not used.
        canvas.Pen = TPen{};
        canvas.Brush = region.Brush;
        if (points.size() >= 2)
            canvas.FillPolygon(points);
    }
}

void TLibItem::Draw(TCanvas& canvas, int32_t x, int32_t y, int skipIndex) const
{
    // A 1 x 1 target over a 1 x 1 design is a plain move: natural size, own pen width.
    const TRect origin{x, y, SaturateToInt32(int64_t{x} + 1), SaturateToInt32(int64_t{y} + 1)};
    for (int i = 0; i < GetCount(); ++i) {
        if (i != skipIndex)
            DrawRegion(Regions[static_cast<size_t>(i)], canvas, origin, 1, 1);
    }
    // Drawn last, so it lies over the other regions.
    if (!ActReg.Points.empty())
        DrawRegion(ActReg, canvas, origin, 1, 1);
}
