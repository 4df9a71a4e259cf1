/*
 * Checks the helpers that work on a single region: its extent, copying it, selecting all its
 * points and comparing two of them. The selection is kept apart from the drawing throughout, so a
 * copy drops it and a comparison ignores it. Other sign tests rely on SameRegion for their own
 * checks, which is why it is tried here field by field.
 */
#include "signs/lib_region.h"
#include "signs/sign_builders.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct ExtentCase {
    const char* name;
    TLibRegion region;
    RegionExtents expected;
};

// Half the pen width is taken by whole-number division, so pen 3 adds 1 and pen 1 adds 0. With pen
// 4 the third case goes from -7..20 by -4..50 to -9..22 by -6..52. Without points the pen is
// ignored and all sides are -1.
TEST(RegionExtentTest, WidensThePointsByHalfThePenWidth)
{
    const ExtentCase cases[] = {
        {"pen 3 adds 1 on every side", MakeRegion({{10, 10}, {30, 40}}, rkOpen, 3), {9, 9, 31, 41}},
        {"pen 1 adds nothing", MakeRegion({{10, 10}, {30, 40}}, rkOpen, 1), {10, 10, 30, 40}},
        {"extremes found anywhere in the list",
         MakeRegion({{5, 50}, {-7, 3}, {20, -4}}, rkClosed, 4),
         {-9, -6, 22, 52}},
        {"no points gives -1 on all sides", MakeRegion({}, rkOpen, 9), {-1, -1, -1, -1}},
    };
    for (const ExtentCase& c : cases) {
        const RegionExtents e = RegionExtent(c.region);
        EXPECT_EQ(e.Left, c.expected.Left) << c.name;
        EXPECT_EQ(e.Top, c.expected.Top) << c.name;
        EXPECT_EQ(e.Right, c.expected.Right) << c.name;
        EXPECT_EQ(e.Bottom, c.expected.Bottom) << c.name;
    }
}

// The target starts with more points than the source and a selection of its own, so anything left
// over would show.
TEST(CopyRegionTest, CopiesTheDrawingButNotTheSelection)
{
    TLibRegion source = MakeRegion({{1, 2}, {3, 4, pkSkip}}, rkClosed, 5);
    source.Pen.Style = psDot;
    source.Pen.Color = 0x123456;
    source.Brush = {bsCross, 0x00ABCDEF};
    source.SelPoints = {0, 1};
    TLibRegion dest = MakeRegion({{9, 9}, {8, 8}, {7, 7}});
    dest.SelPoints = {2};

    TLibRegion::CopyRegion(dest, source);

    EXPECT_TRUE(SameRegion(dest, source));
    EXPECT_EQ(dest.Points, source.Points);
    EXPECT_TRUE(dest.SelPoints.empty());
    source.Points[0].X = 100;
    EXPECT_EQ(dest.Points[0].X, 1) << "the copy shares no points with its source";
}

// Source and target are the same object here, so clearing the target before reading the source
// would lose the points.
TEST(CopyRegionTest, IntoItselfKeepsTheDrawingAndDropsTheSelection)
{
    TLibRegion region = MakeRegion({{1, 2}, {3, 4}});
    region.SelPoints = {1};
    TLibRegion::CopyRegion(region, region);
    EXPECT_EQ(region.Points.size(), 2u);
    EXPECT_TRUE(region.SelPoints.empty());
}

// The old selection is longer than the point list and holds positions that do not exist, so it has
// to be replaced, not added to.
TEST(SelectAllPointsTest, SelectsEveryPositionInOrder)
{
    TLibRegion region = MakeRegion({{0, 0}, {1, 1}, {2, 2}});
    region.SelPoints = {7, 7, 7, 7, 7};
    TLibRegion::SelectAllPoints(region);
    EXPECT_EQ(region.SelPoints, (std::vector<int32_t>{0, 1, 2}));
}

// Each change touches one field of a fresh copy of the base, so a failure names the field that the
// comparison missed.
TEST(SameRegionTest, EveryDrawingFieldCountsAndTheSelectionDoesNot)
{
    const TLibRegion base = MakeRegion({{1, 2}, {3, 4}}, rkOpen, 2);
    struct Change {
        const char* name;
        std::function<void(TLibRegion&)> apply;
        bool stillSame;
    };
    const Change changes[] = {
        {"selection", [](TLibRegion& r) { r.SelPoints = {0}; }, true},
        {"pen style", [](TLibRegion& r) { r.Pen.Style = psDash; }, false},
        {"pen width", [](TLibRegion& r) { r.Pen.Width = 3; }, false},
        {"pen colour", [](TLibRegion& r) { r.Pen.Color = 1; }, false},
        {"brush style", [](TLibRegion& r) { r.Brush.Style = bsClear; }, false},
        {"brush colour", [](TLibRegion& r) { r.Brush.Color = 0; }, false},
        {"kind", [](TLibRegion& r) { r.RegionKind = rkClosed; }, false},
        {"one point fewer", [](TLibRegion& r) { r.Points.pop_back(); }, false},
        {"point x", [](TLibRegion& r) { r.Points[1].X = 5; }, false},
        {"point y", [](TLibRegion& r) { r.Points[0].Y = 5; }, false},
        {"point kind", [](TLibRegion& r) { r.Points[1].PointKind = pkSkip; }, false},
    };
    for (const Change& change : changes) {
        TLibRegion other = base;
        change.apply(other);
        EXPECT_EQ(SameRegion(base, other), change.stillSame) << change.name;
        // Asked the other way round as well, since the answer must not depend on the order of the
        // arguments.
        EXPECT_EQ(SameRegion(other, base), change.stillSame) << change.name;
    }
}

}  // namespace
