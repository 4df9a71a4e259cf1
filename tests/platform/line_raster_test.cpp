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
        {{-90, -40}, {80, 33}}, {{80, 33}, {-90, -40}}, {{15, -95}, {-2, 90}}, {{-60, 60}, {60, -61}}, {{10, 10}, {10, -50}},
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

}  // namespace
