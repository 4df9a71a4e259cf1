/*
 * Checks that the computed geometry of signs, their ink box, root opening and bracket edges,
 * agrees with what is really drawn. DrawnPixels paints a sign on a recording canvas and
 * StrokePixels traces the recorded lines and arcs into pixels, which the tests hold against
 * SignInkBox, RootGeometryFor and BracketGeometryFor. The two sides have to change together: a
 * moved stroke fails here until the geometry follows. Rectangles are half open, so the last column
 * of ink is Right - 1.
 */
#include "formula/item_geometry.h"
#include "common/recording_canvas.h"
#include "formula/formula_document.h"
#include "platform/arc_raster.h"
#include "platform/line_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

constexpr TRect kEverywhere{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};

// Every pixel the drawing's centre lines run through: lines with their end points, arcs as traced.
std::vector<TPoint> StrokePixels(const RecordingCanvas& canvas)
{
    std::vector<TPoint> pixels;
    // The pen position, which lines start from. Arcs leave it alone, so a line after an arc still
    // starts at the last move or line end.
    TPoint at;
    for (const CanvasCall& call : canvas.Calls) {
        const std::vector<TPoint>& p = call.Points;
        if (call.Op == CanvasCall::LineTo) {
            const std::vector<TPoint> line = ThinLinePixels(at, p[0], kEverywhere, {});
            pixels.insert(pixels.end(), line.begin(), line.end());
        }
        // Comes after the tracing above, which still needs the old position. Adding the point
        // itself makes sure that line ends are included.
        if (call.Op == CanvasCall::MoveTo || call.Op == CanvasCall::LineTo) {
            at = p[0];
            pixels.push_back(at);
        }
        if (call.Op == CanvasCall::Arc) {
            const TRect box{p[0].X, p[0].Y, p[1].X, p[1].Y};
            const std::vector<TPoint> arc = ThinArcPixels(*ArcBetweenRays(box, p[2], p[3]), box, {});
            pixels.insert(pixels.end(), arc.begin(), arc.end());
        }
    }
    return pixels;
}

std::vector<TPoint> DrawnPixels(TFormulaKind kind, const TRect& box)
{
    TmFormula formula;
    TFormulaItem item;
    item.Kind = kind;
    item.Rect = box;
    RecordingCanvas canvas;
    formula.DrawItem(canvas, {}, item, false, true);
    return StrokePixels(canvas);
}

// Right and bottom are exclusive, so an empty rectangle holds no point.
bool Inside(const TRect& r, TPoint p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

// Also for an empty inner rectangle, which a tiny sign's opening may be.
bool Within(const TRect& inner, const TRect& outer)
{
    // The last two conditions reject a rectangle turned inside out, which could otherwise pass the
    // edge comparisons.
    return inner.Left >= outer.Left && inner.Right <= outer.Right && inner.Top >= outer.Top &&
           inner.Bottom <= outer.Bottom && inner.Left <= inner.Right && inner.Top <= inner.Bottom;
}

// Boxes from the smallest usable to large ones, odd and even on both sides, away from the origin.
class SignGeometryTest : public testing::TestWithParam<TSize> {
protected:
    // The differing offsets 7 and 11 expose geometry that mixes up the axes or forgets the box's
    // corner.
    TRect Box() const { return {7, 11, 7 + GetParam().Width, 11 + GetParam().Height}; }
};

INSTANTIATE_TEST_SUITE_P(Sizes, SignGeometryTest,
                         testing::Values(TSize{5, 7}, TSize{6, 8}, TSize{9, 16}, TSize{10, 30}, TSize{15, 40},
                                         TSize{20, 60}, TSize{31, 90}, TSize{40, 120}, TSize{70, 30}, TSize{64, 64},
                                         TSize{101, 250}),
                         [](const testing::TestParamInfo<TSize>& info) {
                             return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
                         });

TEST_P(SignGeometryTest, InkBoxHoldsEveryStrokeAndTouchesEachSide)
{
    for (int k = fkSqr; k <= fkInt; ++k) {
        const auto kind = static_cast<TFormulaKind>(k);
        const TRect ink = SignInkBox(kind, Box());
        const std::vector<TPoint> pixels = DrawnPixels(kind, Box());
        // Without pixels the loop below would pass without checking anything.
        ASSERT_FALSE(pixels.empty()) << int{kind};
        for (const TPoint p : pixels)
            EXPECT_TRUE(Inside(ink, p)) << int{kind} << ": " << p.X << "," << p.Y;
        // Together with the containment check this makes the ink box exact: a box too large on one
        // side has no pixel in that side's outermost column or row.
        const auto touches = [&](auto side) { return std::any_of(pixels.begin(), pixels.end(), side); };
        EXPECT_TRUE(touches([&](TPoint p) { return p.X == ink.Left; })) << int{kind};
        EXPECT_TRUE(touches([&](TPoint p) { return p.X == ink.Right - 1; })) << int{kind};
        EXPECT_TRUE(touches([&](TPoint p) { return p.Y == ink.Top; })) << int{kind};
        EXPECT_TRUE(touches([&](TPoint p) { return p.Y == ink.Bottom - 1; })) << int{kind};
        EXPECT_TRUE(Within(ink, Box())) << int{kind};
    }
}

TEST_P(SignGeometryTest, RootOpeningLiesUnderTheBarAndRightOfTheCheckWithNoStrokeInside)
{
    const RootGeometry root = RootGeometryFor(Box());
    const std::vector<TPoint> pixels = DrawnPixels(fkSqr, Box());
    const TRect& opening = root.Opening;
    EXPECT_TRUE(Within(opening, Box()));
    EXPECT_EQ(opening.Top, root.Bar.Bottom);
    EXPECT_EQ(opening.Bottom, root.Ink.Bottom);
    for (int32_t x = root.Bar.Left; x < root.Bar.Right; ++x)
        EXPECT_NE(std::find(pixels.begin(), pixels.end(), TPoint{x, root.Bar.Top}), pixels.end()) << x;
    // no stroke inside: the check's pixels beside the opening's rows lie left of it, the tick right of it
    for (const TPoint p : pixels) {
        // Only the opening's rows matter, as the bar lies above them. The tick stands in the
        // column just past the opening: for 70 by 30 it is drawn at x 68 from the box's left, here
        // 7 + 68 = 75, which must equal Right.
        if (p.Y >= opening.Top && p.Y < opening.Bottom) {
            EXPECT_TRUE(p.X < opening.Left || p.X == opening.Right) << p.X << "," << p.Y;
        }
    }
}

TEST_P(SignGeometryTest, BracketContentSideIsClearAndItsMiddleRowIsAtTheBack)
{
    for (int k = fkOpen1; k <= fkClose3; ++k) {
        const auto kind = static_cast<TFormulaKind>(k);
        const BracketGeometry bracket = BracketGeometryFor(kind, Box());
        // Relies on the enumeration's order: opening brackets have even values, closing ones odd.
        const bool opening = kind % 2 == 0;
        const int32_t back = opening ? bracket.Ink.Left : bracket.Ink.Right - 1;
        // For a 40 by 40 curly bracket with strokes on rows 1 to 39, Bottom is 40 and this gives 1
        // + 39 / 2 = 20, the row of its tip.
        const int32_t middle = bracket.Ink.Top + (bracket.Ink.Bottom - bracket.Ink.Top) / 2;
        bool backReached = false;
        for (const TPoint p : DrawnPixels(kind, Box())) {
            // The edge is the first column free for content after an opening bracket, but the
            // first column the strokes may use in a closing one.
            EXPECT_TRUE(opening ? p.X < bracket.ContentEdge : p.X >= bracket.ContentEdge) << int{kind};
            backReached = backReached || (p.Y == middle && p.X == back);
        }
        EXPECT_TRUE(backReached) << int{kind};
    }
}

// The results are dropped on purpose: the calls only have to return promptly, although the box's
// width, 2^32 - 1, does not fit 32 bits.
TEST(SignGeometryExtremeTest, BoxesAtTheEdgesOfTheCoordinateRangeGiveGeometryAtOnce)
{
    for (int k = fkSqr; k <= fkSelect; ++k)
        SignInkBox(static_cast<TFormulaKind>(k), kEverywhere);
    RootGeometryFor(kEverywhere);
}

}  // namespace
