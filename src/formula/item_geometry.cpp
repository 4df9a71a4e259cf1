/*
 * Works out where a sign's ink falls by running the same stroke rules that draw it over a pen that
 * only records bounds. SignInkBox hands such a tracer to StrokeSign and reads the bounds
 * afterwards. The root and bracket geometries build on that box, and the root adds areas computed
 * from the same proportions its strokes use. A change to the stroke rules therefore moves both the
 * picture and this geometry.
 */
#include "formula/item_geometry.h"

#include "formula/item_strokes.h"
#include "platform/arc_raster.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// Arcs up to this size are traced pixel by pixel; a larger one (only from a damaged file) counts
// its whole ellipse box, so that tracing stays cheap.
constexpr int64_t kLargestTracedArc = 1 << 16;

// A pen that draws nothing and keeps the bounds of the pixels its strokes would set.
class InkTracer {
public:
    // Pen widths are ignored because the bounds follow the strokes' centre lines; the stroke
    // templates still need both methods to compile.
    void Standard(int32_t) {}
    void Width(int32_t) {}
    void MoveTo(int64_t x, int64_t y) { Add(x, y); }
    void LineTo(int64_t x, int64_t y) { Add(x, y); }

    void Arc(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t x1, int64_t y1, int64_t x2, int64_t y2)
    {
        const TRect box{SaturateToInt32(std::min(left, right)), SaturateToInt32(std::min(top, bottom)),
                        SaturateToInt32(std::max(left, right)), SaturateToInt32(std::max(top, bottom))};
        const std::optional<EllipseArc> arc =
            ArcBetweenRays(box, {SaturateToInt32(x1), SaturateToInt32(y1)}, {SaturateToInt32(x2), SaturateToInt32(y2)});
        if (!arc)
            return;
        if (int64_t{box.Right} - box.Left > kLargestTracedArc || int64_t{box.Bottom} - box.Top > kLargestTracedArc) {
            Add(box.Left, box.Top);
            Add(int64_t{box.Right} - 1, int64_t{box.Bottom} - 1);
            return;
        }
        // The end points alone would miss the bulge of an arc, and the ellipse's box would count
        // the side that is not drawn.
        for (const TPoint p : ThinArcPixels(*arc, box, {}))
            Add(p.X, p.Y);
    }

    TRect Ink() const
    {
        // Nothing was added, so the bounds still have their reversed starting values.
        if (left_ > right_)
            return {};
        // The recorded pixels are inclusive and the result is exclusive: columns 3 to 7 give Left
        // 3 and Right 8.
        return {SaturateToInt32(left_), SaturateToInt32(top_), SaturateToInt32(right_ + 1),
                SaturateToInt32(bottom_ + 1)};
    }

private:
    void Add(int64_t x, int64_t y)
    {
        left_ = std::min(left_, x);
        top_ = std::min(top_, y);
        right_ = std::max(right_, x);
        bottom_ = std::max(bottom_, y);
    }

    int64_t left_ = std::numeric_limits<int64_t>::max();
    int64_t top_ = std::numeric_limits<int64_t>::max();
    int64_t right_ = std::numeric_limits<int64_t>::min();
    int64_t bottom_ = std::numeric_limits<int64_t>::min();
};

Box BoxOf(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

TRect RectOf(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    return {SaturateToInt32(left), SaturateToInt32(top), SaturateToInt32(right), SaturateToInt32(bottom)};
}

}  // namespace

TRect SignInkBox(TFormulaKind kind, const TRect& box)
{
    InkTracer tracer;
    StrokeSign(tracer, BoxOf(box), kind);
    return tracer.Ink();
}

RootGeometry RootGeometryFor(const TRect& box)
{
    const Box b = BoxOf(box);
    const RootShape root = RootShapeOf(b);
    const int64_t barY = root.BarY(b);
    // In a box under 10 wide the entry stroke ends right of the rise, so the further of the two
    // counts. A box of 50 by 40 at 0, 0 has its rise at 13 and its tick at 48, which makes the
    // opening 14 to 48 across and 3 to 39 down.
    const int64_t left = std::max(root.RiseX(b), root.EntryEndX(b)) + 1;
    // A box too narrow for a radicand gets an opening of no width, never a reversed one.
    const int64_t right = std::max(left, root.TickX(b));
    return {SignInkBox(fkSqr, box), RectOf(root.RiseX(b), barY, root.TickX(b) + 1, barY + 1),
            RectOf(left, barY + 1, right, std::max(barY + 1, root.FootY(b) + 1))};
}

BracketGeometry BracketGeometryFor(TFormulaKind kind, const TRect& box)
{
    const TRect ink = SignInkBox(kind, box);
    const bool opening = kind == fkOpen1 || kind == fkOpen2 || kind == fkOpen3;
    return {ink, opening ? ink.Right : ink.Left};
}
