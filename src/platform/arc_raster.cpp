#include "platform/arc_raster.h"

#include "platform/line_raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
// Pixels on the rays through the ends belong to the arc despite rounding in the angles.
constexpr double kAngleTolerance = 1e-9;

double AngleOf(const EllipseArc& arc, double x, double y)
{
    return std::atan2(-(y - arc.CentreY) * arc.RadiusX, (x - arc.CentreX) * arc.RadiusY) * kDegreesPerRadian;
}

struct ArcPixel {
    double Offset;  // degrees from the start of the arc
    TPoint Pixel;
};

class ArcCollector {
public:
    ArcCollector(const EllipseArc& arc, const TRect& clip) : arc_(arc), clip_(clip) {}

    void Add(int64_t x, int64_t y)
    {
        if (x < clip_.Left || x >= clip_.Right || y < clip_.Top || y >= clip_.Bottom)
            return;
        double offset =
            std::fmod(AngleOf(arc_, static_cast<double>(x), static_cast<double>(y)) - arc_.StartDegrees, 360.0);
        if (offset < 0)
            offset += 360;
        if (offset > 360 - kAngleTolerance)
            offset = 0;
        if (offset <= arc_.SpanDegrees + kAngleTolerance)
            pixels_.push_back({offset, {static_cast<int32_t>(x), static_cast<int32_t>(y)}});
    }

    std::vector<ArcPixel> TakeInOrder()
    {
        std::sort(pixels_.begin(), pixels_.end(), [](const ArcPixel& a, const ArcPixel& b) {
            return std::tie(a.Offset, a.Pixel.X, a.Pixel.Y) < std::tie(b.Offset, b.Pixel.X, b.Pixel.Y);
        });
        pixels_.erase(std::unique(pixels_.begin(), pixels_.end(),
                                  [](const ArcPixel& a, const ArcPixel& b) { return a.Pixel == b.Pixel; }),
                      pixels_.end());
        return std::move(pixels_);
    }

private:
    const EllipseArc& arc_;
    const TRect& clip_;
    std::vector<ArcPixel> pixels_;
};

// The nearest whole coordinate on either side of the centre, halves rounded towards the centre
// so that the two sides mirror each other.
int64_t NearBelow(double v) { return static_cast<int64_t>(std::floor(v + 0.5)); }
int64_t NearAbove(double v) { return static_cast<int64_t>(std::ceil(v - 0.5)); }

// Half the chord at a distance from the centre along one axis: the other axis' offset.
double HalfChord(double distance, double radius, double otherRadius)
{
    if (radius <= 0)
        return otherRadius;
    const double u = distance / radius;
    return otherRadius * std::sqrt(std::max(0.0, 1 - u * u));
}

// Where the ellipse is flatter than 45 degrees one pixel per column, elsewhere one per row,
// so that the curve has no gaps; only columns and rows inside the clip are visited.
void CollectPixels(const EllipseArc& arc, const TRect& clip, ArcCollector& collector)
{
    const double rx = arc.RadiusX, ry = arc.RadiusY, cx = arc.CentreX, cy = arc.CentreY;
    const double diagonal = std::hypot(rx, ry);
    if (diagonal == 0) {
        collector.Add(NearBelow(cx), NearBelow(cy));
        return;
    }
    const double flatHalfWidth = rx * rx / diagonal;
    const double steepHalfHeight = ry * ry / diagonal;
    const int64_t firstColumn = std::max<int64_t>(static_cast<int64_t>(std::ceil(cx - flatHalfWidth)), clip.Left);
    const int64_t lastColumn =
        std::min<int64_t>(static_cast<int64_t>(std::floor(cx + flatHalfWidth)), int64_t{clip.Right} - 1);
    for (int64_t x = firstColumn; x <= lastColumn; ++x) {
        const double half = HalfChord(static_cast<double>(x) - cx, rx, ry);
        collector.Add(x, NearBelow(cy - half));
        collector.Add(x, NearAbove(cy + half));
    }
    const int64_t firstRow = std::max<int64_t>(static_cast<int64_t>(std::ceil(cy - steepHalfHeight)), clip.Top);
    const int64_t lastRow =
        std::min<int64_t>(static_cast<int64_t>(std::floor(cy + steepHalfHeight)), int64_t{clip.Bottom} - 1);
    for (int64_t y = firstRow; y <= lastRow; ++y) {
        const double half = HalfChord(static_cast<double>(y) - cy, ry, rx);
        collector.Add(NearBelow(cx - half), y);
        collector.Add(NearAbove(cx + half), y);
    }
}

}  // namespace

std::optional<EllipseArc> ArcBetweenRays(const TRect& box, TPoint from, TPoint to)
{
    const double left = std::min(box.Left, box.Right);
    const double right = std::max(box.Left, box.Right);
    const double top = std::min(box.Top, box.Bottom);
    const double bottom = std::max(box.Top, box.Bottom);
    if (right - left < 1 || bottom - top < 1)
        return std::nullopt;
    EllipseArc arc;
    arc.RadiusX = (right - left - 1) / 2;
    arc.RadiusY = (bottom - top - 1) / 2;
    arc.CentreX = left + arc.RadiusX;
    arc.CentreY = top + arc.RadiusY;
    arc.StartDegrees = AngleOf(arc, from.X, from.Y);
    const double span = AngleOf(arc, to.X, to.Y) - arc.StartDegrees;
    arc.SpanDegrees = span <= 0 ? span + 360 : span;
    return arc;
}

std::vector<TPoint> ThinArcPixels(const EllipseArc& arc, const TRect& clip, std::span<const int32_t> dashes)
{
    ArcCollector collector(arc, clip);
    CollectPixels(arc, clip, collector);
    // dashes follow the length along the arc, so that any clip of it shows the same dashes
    const double pixelsPerDegree = (arc.RadiusX + arc.RadiusY) / 2 / kDegreesPerRadian;
    std::vector<TPoint> pixels;
    for (const ArcPixel& p : collector.TakeInOrder()) {
        if (DashIsOn(dashes, static_cast<int64_t>(p.Offset * pixelsPerDegree)))
            pixels.push_back(p.Pixel);
    }
    return pixels;
}
