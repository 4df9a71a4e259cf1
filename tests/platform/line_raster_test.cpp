#include "platform/line_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

bool Inside(const TRect& r, TPoint p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

// Clipping must not move a single pixel: a small clip sees exactly its part of the whole line.
TEST(ThinLinePixels, ClippingKeepsThePixelsOfTheWholeLine)
{
    const TRect whole{-100, -100, 100, 100};
    const TRect window{3, -7, 17, 9};
    const TPoint ends[][2] = {
        {{-90, -40}, {80, 33}}, {{80, 33}, {-90, -40}}, {{15, -95}, {-2, 90}},
        {{-60, 60}, {60, -61}}, {{10, 10}, {10, -50}},
    };
    const int32_t dots[] = {3, 3};
    for (const auto& line : ends) {
        for (std::span<const int32_t> dashes : {std::span<const int32_t>{}, std::span<const int32_t>{dots}}) {
            std::vector<TPoint> expected;
            for (TPoint p : ThinLinePixels(line[0], line[1], whole, dashes))
                if (Inside(window, p))
                    expected.push_back(p);
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(ThinLinePixels(line[0], line[1], window, dashes), expected)
                << line[0].X << "," << line[0].Y << " to " << line[1].X << "," << line[1].Y;
        }
    }
}

TEST(ThinLinePixels, FarEndsCostOnlyTheClippedPixels)
{
    const TRect clip{0, 0, 64, 64};
    const std::vector<TPoint> row = ThinLinePixels({INT_MIN, 5}, {INT_MAX, 5}, clip, {});
    ASSERT_EQ(row.size(), 64u);
    EXPECT_TRUE(std::all_of(row.begin(), row.end(), [](TPoint p) { return p.Y == 5; }));

    const std::vector<TPoint> diagonal = ThinLinePixels({INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, clip, {});
    ASSERT_FALSE(diagonal.empty());
    EXPECT_TRUE(std::all_of(diagonal.begin(), diagonal.end(), [&](TPoint p) { return Inside(clip, p); }));
    EXPECT_TRUE(ThinLinePixels({INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, clip, {}).empty());
}

// The runs are the drawn steps without gaps: together they give the pixels' steps, cut only
// along the longer axis.
TEST(ThinLineRuns, JoinTheDrawnStepsIntoUnbrokenRuns)
{
    const int32_t dots[] = {3, 3};
    const int32_t dashDot[] = {9, 6, 3, 6};
    const TRect clip{0, 0, 40, 40};
    EXPECT_EQ(ThinLineRuns({2, 5}, {30, 5}, clip, {}), (std::vector<StepRun>{{0, 27}}));
    EXPECT_EQ(ThinLineRuns({0, 10}, {14, 10}, clip, dots), (std::vector<StepRun>{{0, 2}, {6, 8}, {12, 13}}));
    EXPECT_EQ(ThinLineRuns({35, 0}, {35, 39}, clip, dashDot), (std::vector<StepRun>{{0, 8}, {15, 17}, {24, 32}}));
    // a line that leaves the clip at its top but not along its longer axis keeps all its steps
    EXPECT_EQ(ThinLineRuns({-10, 30}, {50, -5}, clip, {}), (std::vector<StepRun>{{10, 49}}));
    EXPECT_EQ(ThinLineRuns({5, 5}, {5, 5}, clip, {}), std::vector<StepRun>{});
    EXPECT_EQ(ThinLineRuns({INT_MIN, 3}, {INT_MAX, 3}, clip, dots).size(), 7u);
}

}  // namespace
