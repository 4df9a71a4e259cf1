/*
 * Checks that a region draws nothing when its source width or height is zero or negative. Each
 * case gets a fresh recording canvas, whose line and polygon calls are counted after DrawRegion.
 */
#include "signs/sign_drawing.h"

#include "common/recording_canvas.h"
#include "sign_builders.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawRegionTest, ADesignWithoutAreaDrawsNothing)
{
    const TLibRegion regions[] = {MakeRegion({{0, 0}, {1, 1}}), MakeRegion({{0, 0}, {1, 0}, {1, 1}}, rkClosed)};
    struct Case {
        int32_t SrcWidth, SrcHeight;
        size_t Calls;
    };
    // The 1 by 1 row shows that both regions do draw, so the zeros come from the size.
    const Case cases[] = {{1, 1, 1}, {0, 0, 0}, {0, 5, 0}, {5, 0, 0}, {-5, 5, 0}};
    for (const TLibRegion& region : regions) {
        for (const Case& c : cases) {
            RecordingCanvas canvas;
            // An unusual width, so that a changed pen shows.
            canvas.Pen.Width = 7;
            DrawRegion(region, canvas, {0, 0, 300, 300}, c.SrcWidth, c.SrcHeight);
            EXPECT_EQ(canvas.CallsOf(CanvasCall::LineTo).size() + canvas.CallsOf(CanvasCall::FillPolygon).size(),
                      c.Calls)
                << region.RegionKind << ": " << c.SrcWidth << " x " << c.SrcHeight;
            if (c.Calls == 0) {
                EXPECT_EQ(canvas.Pen.Width, 7) << "the canvas is left as it was";
            }
        }
    }
}

}  // namespace
