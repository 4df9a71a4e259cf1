/*
 * Checks the integer arithmetic that geometry rests on, with most weight on its limits: clamping
 * to 32 bits, multiplying and dividing with rounding, and deciding whether a point lies inside a
 * polygon.
 */
#include "platform/geometry.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(Geometry, SaturateToInt32ClampsOnlyOutOfRange)
{
    EXPECT_EQ(SaturateToInt32(0), 0);
    EXPECT_EQ(SaturateToInt32(-5), -5);
    EXPECT_EQ(SaturateToInt32(kMax), kMax);
    // The value is widened before 1 is added, since the sum would overflow in 32 bits.
    EXPECT_EQ(SaturateToInt32(int64_t{kMax} + 1), kMax);
    EXPECT_EQ(SaturateToInt32(kMin), kMin);
    EXPECT_EQ(SaturateToInt32(int64_t{kMin} - 1), kMin);
    EXPECT_EQ(SaturateToInt32(std::numeric_limits<int64_t>::min()), kMin);
}

TEST(Geometry, MulDivRoundRoundsHalvesAwayFromZero)
{
    struct Case {
        int64_t A, B, C, Expected;
    };
    // Two such factors multiply to 2^80, yet the quotient fits again, so only the intermediate
    // product is too wide.
    constexpr int64_t kBig = int64_t{1} << 40;  // the product needs more than 64 bits
    const Case cases[] = {
        {1, 1, 2, 1},
        {-1, 1, 2, -1},
        {1, -1, 2, -1},
        {-1, -1, 2, 1},
        {1, 1, -2, -1},
        {3, 1, 2, 2},
        {-3, 1, 2, -2},
        {5, 1, 4, 1},
        {-5, 1, 4, -1},
        {7, 1, 4, 2},
        {-7, 1, 4, -2},
        {10, 3, 4, 8},
        {0, 5, 3, 0},
        {2, 3, 6, 1},
        {100, 30, 50, 60},
        {kBig, kBig, kBig, kBig},
        {-kBig, kBig, kBig, -kBig},
        {kMax, kMax, kMax, kMax},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDivRound(c.A, c.B, c.C), c.Expected) << c.A << " * " << c.B << " / " << c.C;
}

TEST(Geometry, PointInPolygonEvenOdd)
{
    const std::vector<TPoint> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // A five-pointed star drawn in one stroke: its centre is covered twice, so it is outside.
    const std::vector<TPoint> star = {{0, -100}, {59, 81}, {-95, -31}, {95, -31}, {-59, 81}};
    // A vertex level with the point must count once, not twice.
    const std::vector<TPoint> arrow = {{0, 0}, {10, 5}, {0, 10}};
    // The sides are 2^32 - 1 long, more than an int32_t can hold, so differences of coordinates
    // have to be taken in a wider type.
    const std::vector<TPoint> huge = {{kMin, kMin}, {kMax, kMin}, {kMax, kMax}, {kMin, kMax}};
    struct Case {
        const std::vector<TPoint>* Polygon;
        TPoint P;
        bool Inside;
    };
    const Case cases[] = {
        {&square, {5, 5}, true},   {&square, {15, 5}, false}, {&square, {-1, 5}, false},
        {&square, {5, -1}, false}, {&star, {0, 0}, false},    {&star, {0, -80}, true},
        {&star, {70, -25}, true},  {&star, {200, 0}, false},  {&arrow, {5, 5}, true},
        {&arrow, {-5, 5}, false},  {&huge, {0, 0}, true},     {&huge, {kMax - 1, kMin + 1}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointInPolygonEvenOdd(*c.Polygon, c.P), c.Inside) << c.P.X << "," << c.P.Y;
}

// Each point asked about lies on the figure itself, apart from the empty one, and is still not
// inside. With two vertices the closing edge runs back over the first, so crossings come in pairs
// and cancel out.
TEST(Geometry, PolygonsWithoutAreaContainNothing)
{
    EXPECT_FALSE(PointInPolygonEvenOdd({}, {0, 0}));
    const std::vector<TPoint> one = {{3, 3}};
    EXPECT_FALSE(PointInPolygonEvenOdd(one, {3, 3}));
    const std::vector<TPoint> line = {{0, 0}, {10, 10}};
    EXPECT_FALSE(PointInPolygonEvenOdd(line, {5, 5}));
}

}  // namespace
