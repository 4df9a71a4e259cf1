/*
 * Checks a sign as a list of regions: adding, replacing and deleting them, stepping an active
 * region through them, measuring and shifting the whole sign, and finding the region under a
 * point. The active region is a copy held beside the list, so stepping has to find its place by
 * comparing drawings. Sizes and shifts rest on region extents, which include the pen width, and a
 * region without points brings its own -1 extents into them.
 */
#include "signs/lib_item.h"
#include "signs/sign_builders.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Three distinct regions A, B, C.
class ThreeRegionSign : public ::testing::Test {
protected:
    // The regions sit at indexes 0, 1 and 2 in the order a, b, c, and the stepping and deleting
    // tests count on that order. No active region is set, so ActReg starts out matching none of
    // them.
    void SetUp() override
    {
        for (const TLibRegion& region : {a, b, c})
            sign.AddRegion(region);
    }

    const TLibRegion a = MakeRegion({{0, 0}, {10, 0}});
    const TLibRegion b = MakeRegion({{0, 5}, {10, 5}});
    const TLibRegion c = MakeRegion({{0, 9}, {10, 9}}, rkClosed);
    TLibItem sign;
};

// InitItem clears the name and the regions as well as setting the size, so the sign is filled
// beforehand to make the clearing visible.
TEST(LibItemTest, StartsEmptyAndInitItemGivesAHundredSquare)
{
    TLibItem sign;
    EXPECT_EQ(sign.Width, 0);
    EXPECT_EQ(sign.Height, 0);
    sign.Name = "x";
    sign.AddRegion(MakeRegion({{1, 1}}));
    sign.InitItem();
    EXPECT_EQ(sign.Name, "");
    EXPECT_EQ(sign.Width, 100);
    EXPECT_EQ(sign.Height, 100);
    EXPECT_EQ(sign.GetCount(), 0);
}

// The source is emptied after the call, so the two points found in the sign can only be its own
// copy.
TEST(LibItemTest, AddRegionStoresACopyWithoutTheSelection)
{
    TLibRegion region = MakeRegion({{1, 1}, {2, 2}});
    region.SelPoints = {0};
    TLibItem sign;
    sign.AddRegion(region);
    region.Points.clear();
    ASSERT_EQ(sign.GetCount(), 1);
    EXPECT_EQ(sign.Regions[0].Points.size(), 2u);
    EXPECT_TRUE(sign.Regions[0].SelPoints.empty());
}

// Only 0 to 2 are valid here. Index 1 replaces b and leaves three regions, while -1, 3 and 99 all
// append, which puts d at index 3 and makes four. The call returns true in both cases.
TEST_F(ThreeRegionSign, SetRegionOverwritesAValidIndexAndAppendsOtherwise)
{
    const TLibRegion d = MakeRegion({{4, 4}});
    struct Case {
        int index;
        int expectedAt;
    };
    for (const Case c : {Case{1, 1}, Case{-1, 3}, Case{3, 3}, Case{99, 3}}) {
        TLibItem copy = sign;
        EXPECT_TRUE(copy.SetRegion(d, c.index));
        EXPECT_EQ(copy.GetCount(), c.expectedAt == 3 ? 4 : 3) << "index " << c.index;
        EXPECT_TRUE(SameRegion(copy.Regions[static_cast<size_t>(c.expectedAt)], d)) << "index " << c.index;
    }
}

// The count is also an invalid index, so 3 is tried along with -1. Deleting index 1 moves c down
// from 2 to 1.
TEST_F(ThreeRegionSign, DeleteRegionIgnoresInvalidIndexes)
{
    sign.DeleteRegion(-1);
    sign.DeleteRegion(3);
    EXPECT_EQ(sign.GetCount(), 3);
    sign.DeleteRegion(1);
    ASSERT_EQ(sign.GetCount(), 2);
    EXPECT_TRUE(SameRegion(sign.Regions[1], c));
}

// The target starts with a region and an active region of its own. The region must be gone
// afterwards, since Assign replaces the list, but the active region must still be c and not the
// source's b.
TEST_F(ThreeRegionSign, AssignCopiesNameSizeAndRegionsButNotTheActiveRegion)
{
    sign.Name = "src";
    sign.Width = 12;
    sign.Height = 34;
    sign.ActReg = b;
    TLibItem dest;
    dest.AddRegion(MakeRegion({{7, 7}}));
    dest.ActReg = c;

    dest.Assign(sign);

    EXPECT_EQ(dest.Name, "src");
    EXPECT_EQ(dest.Width, 12);
    EXPECT_EQ(dest.Height, 34);
    ASSERT_EQ(dest.GetCount(), 3);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(SameRegion(dest.Regions[i], sign.Regions[i]));
    EXPECT_TRUE(SameRegion(dest.ActReg, c));
}

// The fresh ActReg matches no region, so the first step lands on a. The fourth step goes from c
// back to a.
TEST_F(ThreeRegionSign, NextFromNoMatchingRegionStartsAtTheFirstAndWraps)
{
    for (const TLibRegion* expected : {&a, &b, &c, &a}) {
        EXPECT_TRUE(sign.Next());
        EXPECT_TRUE(SameRegion(sign.ActReg, *expected));
    }
}

// With no match Prev gives the last region, just as it does from a, the first one.
TEST_F(ThreeRegionSign, PrevFromTheFirstOrFromNoMatchingRegionGoesToTheLast)
{
    EXPECT_TRUE(sign.Prev());
    EXPECT_TRUE(SameRegion(sign.ActReg, c));
    EXPECT_TRUE(sign.Prev());
    EXPECT_TRUE(SameRegion(sign.ActReg, b));
    sign.ActReg = a;
    EXPECT_TRUE(sign.Prev());
    EXPECT_TRUE(SameRegion(sign.ActReg, c));
}

// Moving a point of the active region must not reach the list, so an edit to ActReg changes the
// sign only once it is stored back.
TEST_F(ThreeRegionSign, ActiveRegionIsACopyNotAMemberOfTheRegions)
{
    sign.Next();
    sign.ActReg.Points[0].X = 500;
    EXPECT_EQ(sign.Regions[0].Points[0].X, 0);
}

// The list is a, other, a. The search for the active region stops at index 0, so Next goes to
// index 1. Prev wraps from 0 to index 2, which looks the same as the start; had it matched index
// 2, it would have given other.
TEST(LibItemStepTest, EqualRegionsAreFoundByTheFirstOfThem)
{
    const TLibRegion a = MakeRegion({{0, 0}, {1, 1}});
    const TLibRegion other = MakeRegion({{5, 5}, {6, 6}});
    TLibItem sign;
    for (const TLibRegion& region : {a, other, a})
        sign.AddRegion(region);
    sign.ActReg = a;
    sign.Next();
    EXPECT_TRUE(SameRegion(sign.ActReg, other));
    sign.ActReg = a;
    sign.Prev();
    EXPECT_TRUE(SameRegion(sign.ActReg, a)) << "the last region, equal to the first";
}

// Both steps return true even with nothing to step to, so the result does not tell whether the
// active region moved.
TEST(LibItemStepTest, WithoutRegionsTheActiveRegionStays)
{
    TLibItem sign;
    sign.ActReg = MakeRegion({{3, 3}});
    EXPECT_TRUE(sign.Next());
    EXPECT_TRUE(sign.Prev());
    EXPECT_TRUE(SameRegion(sign.ActReg, MakeRegion({{3, 3}})));
}

// With true the size is the span from the smallest to the largest extent, with false it is the far
// edge alone. In the first case pen 3 widens the first region by 1 to 9..31 by 9..41, and the
// second covers 5..20 by 6..12. The width is then 31 - 5 = 26 or 31, and the height 41 - 6 = 35 or
// 41.
TEST(LibItemSizeTest, SpanOrFarEdgeOfAllRegions)
{
    struct Case {
        const char* name;
        std::vector<TLibRegion> regions;
        int32_t widthSpan, widthFar, heightSpan, heightFar;
    };
    // A pointless region has extents of -1, so the third span is 30 - (-1) = 31 while the far edge
    // stays 30. A result of 0 is raised to 1: in the last case the right edge is 0, giving a far
    // width of 1 but a span of 0 - (-8) = 8.
    const Case cases[] = {
        {"two regions, pen widths counted",
         {MakeRegion({{10, 10}, {30, 40}}, rkOpen, 3), MakeRegion({{5, 6}, {20, 12}}, rkClosed, 1)},
         26,
         31,
         35,
         41},
        {"extents 0 to 0 give 1", {MakeRegion({{0, 0}})}, 1, 1, 1, 1},
        {"a pointless region adds -1 to the minima",
         {MakeRegion({{10, 20}, {30, 50}}), MakeRegion({})},
         31,
         30,
         51,
         50},
        {"a far edge at 0 gives 1", {MakeRegion({{-8, -3}, {0, 0}})}, 8, 1, 3, 1},
    };
    for (const Case& c : cases) {
        TLibItem sign;
        for (const TLibRegion& region : c.regions)
            sign.AddRegion(region);
        EXPECT_EQ(sign.SetItemWidth(true), c.widthSpan) << c.name;
        EXPECT_EQ(sign.Width, c.widthSpan) << c.name;
        EXPECT_EQ(sign.SetItemWidth(false), c.widthFar) << c.name;
        EXPECT_EQ(sign.SetItemHeight(true), c.heightSpan) << c.name;
        EXPECT_EQ(sign.Height, c.heightSpan) << c.name;
        EXPECT_EQ(sign.SetItemHeight(false), c.heightFar) << c.name;
        // The height calls made in between must leave the width as the last width call set it.
        EXPECT_EQ(sign.Width, c.widthFar) << c.name;
    }
}

// The -1 is only returned, never stored, so the hundred square from InitItem remains.
TEST(LibItemSizeTest, WithoutRegionsReturnsMinusOneAndKeepsTheSize)
{
    TLibItem sign;
    sign.InitItem();
    EXPECT_EQ(sign.SetItemWidth(true), -1);
    EXPECT_EQ(sign.SetItemHeight(false), -1);
    EXPECT_EQ(sign.Width, 100);
    EXPECT_EQ(sign.Height, 100);
}

// The span of these points does not fit in 32 bits even before the pen is added, so the result is
// held at INT32_MAX instead of wrapping to a negative size.
TEST(LibItemSizeTest, HugeSpansSaturate)
{
    TLibItem sign;
    sign.AddRegion(MakeRegion({{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}}, rkOpen, INT32_MAX));
    EXPECT_EQ(sign.SetItemWidth(true), INT32_MAX);
    EXPECT_EQ(sign.SetItemHeight(false), INT32_MAX);
}

// One shift serves all regions, so their positions relative to each other stay. The smallest left
// is 7 - 4 / 2 = 5 and the smallest top is 8, from different regions, so {7, 30} becomes {2, 22}
// and {12, 60} becomes {7, 52}. Point kinds and the stored size are untouched.
TEST(LibItemBoundingTest, MovesBySmallestLeftAndTopExtents)
{
    TLibItem sign;
    sign.Width = 77;
    sign.Height = 88;
    sign.AddRegion(MakeRegion({{7, 30}, {40, 50}}, rkOpen, 4));  // left 5, top 28
    sign.AddRegion(MakeRegion({{9, 8}, {12, 60, pkSkip}}));      // left 9, top 8
    sign.SetBoundingRegions();
    EXPECT_EQ(sign.Regions[0].Points, (std::vector<LibPoint>{{2, 22}, {35, 42}}));
    EXPECT_EQ(sign.Regions[1].Points, (std::vector<LibPoint>{{4, 0}, {7, 52, pkSkip}}));
    EXPECT_EQ(sign.Width, 77);
    EXPECT_EQ(sign.Height, 88);
}

// The extents of the empty region are -1, smaller than 10 and 20, so subtracting them moves the
// point by +1 to {11, 21}.
TEST(LibItemBoundingTest, APointlessRegionPullsTheOriginToMinusOne)
{
    TLibItem sign;
    sign.AddRegion(MakeRegion({{10, 20}}));
    sign.AddRegion(MakeRegion({}));
    sign.SetBoundingRegions();
    EXPECT_EQ(sign.Regions[0].Points, (std::vector<LibPoint>{{11, 21}}));
}

struct HitCase {
    const char* name;
    TLibRegion region;
    TPoint p;
    int32_t tolerance;
    bool hit;
};

// GoogleTest finds this by its name and signature and uses it to show a parameter, so a failure
// gives the case name instead of raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class GetRegionHitTest : public ::testing::TestWithParam<HitCase> {};

// The sign holds a single region, so a hit is index 0 and a miss is -1.
TEST_P(GetRegionHitTest, HitsWhenExpected)
{
    const HitCase& c = GetParam();
    TLibItem sign;
    sign.AddRegion(c.region);
    EXPECT_EQ(sign.GetRegion(c.p, c.tolerance), c.hit ? 0 : -1);
}

const TLibRegion kHorizontal = MakeRegion({{0, 10}, {40, 10}});
const TLibRegion kVertical = MakeRegion({{10, 0}, {10, 40}});
const TLibRegion kOblique = MakeRegion({{0, 0}, {40, 20}});
const TLibRegion kObliqueDown = MakeRegion({{0, 0}, {40, -20}});
const TLibRegion kSquareOpen = MakeRegion({{0, 0}, {40, 0}, {40, 40}, {0, 40}});
const TLibRegion kSquareClosed = MakeRegion({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, rkClosed);
const TLibRegion kSkipEnd = MakeRegion({{0, 10}, {40, 10, pkSkip}, {40, 30}});

// The tolerance counts: at y 10 with tolerance 3, a point at 12 hits and one at 14 misses. The end
// point of a horizontal is outside its range. On an oblique the line's y is worked out at the
// point's x and rounded, halves away from zero: kOblique at x 1 is 0.5, taken as 1, and
// kObliqueDown is -0.5, taken as -1. A segment belongs to the point it ends at, so pkSkip drops
// the one leading to it and not the one leaving it.
INSTANTIATE_TEST_SUITE_P(
    Segments, GetRegionHitTest,
    ::testing::Values(HitCase{"beside a horizontal middle", kHorizontal, {20, 12}, 3, true},
                      HitCase{"beyond tolerance of a horizontal", kHorizontal, {20, 14}, 3, false},
                      HitCase{"beside a horizontal beyond its end", kHorizontal, {45, 12}, 3, false},
                      HitCase{"on a horizontal's end point", kHorizontal, {40, 10}, 3, false},
                      HitCase{"beside a vertical middle", kVertical, {7, 20}, 3, true},
                      HitCase{"beyond a vertical's end", kVertical, {10, 41}, 3, false},
                      HitCase{"on an oblique line", kOblique, {20, 10}, 0, true},
                      HitCase{"beside an oblique within tolerance", kOblique, {20, 13}, 3, true},
                      HitCase{"beside an oblique beyond tolerance", kOblique, {20, 14}, 3, false},
                      HitCase{"on the line through an oblique, outside its x range", kOblique, {50, 25}, 3, false},
                      HitCase{"an oblique's half rounds up", kOblique, {1, 1}, 0, true},
                      HitCase{"an oblique's half does not round down", kOblique, {1, 0}, 0, false},
                      HitCase{"a falling oblique's half rounds away from zero", kObliqueDown, {1, -1}, 0, true},
                      HitCase{"a falling oblique's half does not round to zero", kObliqueDown, {1, 0}, 0, false},
                      HitCase{"a segment ending at a PA point is ignored", kSkipEnd, {20, 10}, 3, false},
                      HitCase{"a segment starting at a PA point counts", kSkipEnd, {40, 20}, 3, true},
                      HitCase{"inside an open outline misses", kSquareOpen, {20, 20}, 3, false},
                      HitCase{"inside a closed polygon hits", kSquareClosed, {20, 20}, 3, true},
                      HitCase{"outside a closed polygon misses", kSquareClosed, {60, 20}, 3, false},
                      HitCase{"a single point is no segment", MakeRegion({{5, 5}}), {5, 5}, 3, false}));

// {20, 10} lies inside the square and on the horizontal line, and the later region wins. {20, 30}
// is only in the square. The hit is copied to ActReg with every point position selected.
TEST(GetRegionTest, TheTopmostHitBecomesTheFullySelectedActiveRegion)
{
    TLibItem sign;
    sign.AddRegion(kSquareClosed);
    sign.AddRegion(kHorizontal);
    sign.AddRegion(MakeRegion({{100, 100}, {140, 100}}));
    EXPECT_EQ(sign.GetRegion({20, 10}, 2), 1);
    EXPECT_TRUE(SameRegion(sign.ActReg, kHorizontal));
    EXPECT_EQ(sign.ActReg.SelPoints, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(sign.GetRegion({20, 30}, 2), 0);
    EXPECT_TRUE(SameRegion(sign.ActReg, kSquareClosed));
}

TEST(GetRegionTest, AMissLeavesTheActiveRegion)
{
    TLibItem sign;
    sign.AddRegion(kHorizontal);
    sign.ActReg = kVertical;
    EXPECT_EQ(sign.GetRegion({200, 200}, 3), -1);
    EXPECT_TRUE(SameRegion(sign.ActReg, kVertical));
}

// The search runs from the last region down and gives up at one without points. An empty region on
// top therefore hides the line beneath it, while one at the bottom is not reached before the line
// has been hit.
TEST(GetRegionTest, APointlessRegionEndsTheSearch)
{
    TLibItem above;
    above.AddRegion(kHorizontal);
    above.AddRegion(MakeRegion({}));
    EXPECT_EQ(above.GetRegion({20, 10}, 3), -1) << "searched from the last region down";

    TLibItem below;
    below.AddRegion(MakeRegion({}));
    below.AddRegion(kHorizontal);
    EXPECT_EQ(below.GetRegion({20, 10}, 3), 1);
}

}  // namespace
