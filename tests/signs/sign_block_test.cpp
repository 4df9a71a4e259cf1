/*
 * Checks how a sign is written to text lines and read back. A block is the %USER tag, a name line
 * and a size line, followed by regions, each opened by RO or RC and closed by RX, with pen, brush
 * and point lines between. Reading moves an index through the lines and adds regions to the sign
 * it is called on. The tests compare exact lines for writing, whole signs for the round trip, and
 * then the handling of broken or cut-off blocks.
 */
#include "signs/lib_item.h"
#include "signs/sign_builders.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr ColorValue kRed = 0x000000FF;

// Must match kArrowLines field for field, as the writing test and the reading test hold the two
// against each other.
TLibItem ArrowSign()
{
    TLibItem sign;
    sign.Name = "arrow";
    sign.Width = 40;
    sign.Height = 20;
    TLibRegion region = MakeRegion({{0, 10}, {38, 10}, {30, 2}}, rkOpen, 2);
    region.Pen.Color = kRed;
    sign.AddRegion(region);
    return sign;
}

// RP holds the pen's style, width and colour, RB the brush's style and colour. Every line after
// the tag ends with a separator, apart from the tag itself having none.
const std::vector<std::string_view> kArrowLines = {
    "%USER",           "arrow_",   "40_20_",    "RO_",      "RP_0_2_$000000FF_",
    "RB_0_$00FFFFFF_", "PL_0_10_", "PL_38_10_", "PL_30_2_", "RX_",
};

// The count is asserted before the loop, so a shorter list cannot be indexed past its end.
void ExpectSameSign(const TLibItem& actual, const TLibItem& expected)
{
    EXPECT_EQ(actual.Name, expected.Name);
    EXPECT_EQ(actual.Width, expected.Width);
    EXPECT_EQ(actual.Height, expected.Height);
    ASSERT_EQ(actual.GetCount(), expected.GetCount());
    for (size_t i = 0; i < actual.Regions.size(); ++i)
        EXPECT_TRUE(SameRegion(actual.Regions[i], expected.Regions[i])) << "region " << i;
}

// Reads lines into a fresh sign from index 0.
TLibItem ReadBlock(const TextLines& lines, size_t* endIndex = nullptr)
{
    TLibItem sign;
    size_t index = 0;
    sign.FromStringList(lines, index);
    if (endIndex)
        *endIndex = index;
    return sign;
}

TLibItem ReadBlock(std::initializer_list<std::string_view> lines) { return ReadBlock(MakeLines(lines)); }

TEST(SignBlockWriteTest, ArrowGivesExactlyItsTenLines)
{
    // The old line must be gone afterwards, since writing replaces the list's content.
    TextLines lines = MakeLines({"left over"});
    ArrowSign().ToStringList(lines);
    EXPECT_EQ(LinesOf(lines), kArrowLines);
}

// A point of kind 7 gets no line, and a region of kind 2 is left out whole, including its pen and
// brush. The negative system colour is written as its 32-bit pattern, $80000005.
TEST(SignBlockWriteTest, ColoursAreEightUpperCaseHexDigitsAndOtherKindsAreLeftOut)
{
    TLibItem sign;
    sign.Name = "s";
    TLibRegion closed = MakeRegion({{-1, 2}, {3, -4, pkSkip}, {9, 9, 7}}, rkClosed, 3);
    closed.Pen = {psDashDot, 3, SystemColor(5)};
    closed.Brush = {bsDiagCross, 0x00ABCDEF};
    sign.AddRegion(closed);
    sign.AddRegion(MakeRegion({{1, 1}}, 2));
    TextLines lines;
    sign.ToStringList(lines);
    EXPECT_EQ(LinesOf(lines), (std::vector<std::string_view>{"%USER", "s_", "0_0_", "RC_", "RP_3_3_$80000005_",
                                                             "RB_7_$00ABCDEF_", "PL_-1_2_", "PA_3_-4_", "RX_"}));
}

TEST(SignBlockReadTest, ArrowLinesGiveTheArrowBackAndIndexReachesTheEnd)
{
    TextLines lines;
    for (std::string_view line : kArrowLines)
        lines.push_back(line);
    size_t index = 0;
    const TLibItem sign = ReadBlock(lines, &index);
    ExpectSameSign(sign, ArrowSign());
    // The index may end at or beyond the line count, so a caller should test it with less-than.
    EXPECT_GE(index, lines.size());
}

// Uses the limits of the integer fields, negative values, a colour with all bits set, a region
// without points and a name with bytes above 127, none of which may change on the way through the
// text.
TEST(SignBlockReadTest, WriteThenReadKeepsEveryField)
{
    TLibItem sign;
    sign.Name = "\xe1rv\xedzt\xfbr\xf5";  // code page 1250 letters
    sign.Width = INT32_MAX;
    sign.Height = -3;
    TLibRegion open = MakeRegion({{INT32_MIN, INT32_MAX}, {0, 0, pkSkip}}, rkOpen, 0);
    open.Pen = {psInsideFrame, -2, static_cast<ColorValue>(0xFFFFFFFFu)};
    open.Brush = {9, -31999};
    sign.AddRegion(open);
    sign.AddRegion(MakeRegion({}, rkClosed));
    sign.AddRegion(MakeRegion({{1, 2}, {3, 4}, {5, 6}}, rkClosed));
    TextLines lines;
    sign.ToStringList(lines);
    ExpectSameSign(ReadBlock(lines), sign);
}

TEST(SignBlockReadTest, NameIsTheFirstTokenWithOuterQuotesRemoved)
{
    struct Case {
        std::string_view line;
        std::string_view name;
    };
    const Case cases[] = {
        {"arrow_", "arrow"}, {"a_b_", "a"}, {"'pi'_", "pi"}, {"#sum#_", "sum"}, {"Pi_", "Pi"}, {"_", ""}, {"x", "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadBlock({"%USER", c.line, "1_1_"}).Name, c.name) << c.line;
}

// Reading strips one mark from each end of a name, so writing has to make up for it. Otherwise
// "#x" would come back as "x" and a lone "'" as an empty name.
TEST(SignBlockReadTest, NamesWithQuoteMarksAtTheirEndsComeBackWhole)
{
    for (std::string_view name : {"#x", "x'", "'", "##x#", "a#b"}) {
        TLibItem sign;
        sign.Name = name;
        TextLines lines;
        sign.ToStringList(lines);
        EXPECT_EQ(ReadBlock(lines).Name, name);
    }
}

// Decimal 255 and $000000FF are the same colour. A decimal token may be negative, as -5 shows.
TEST(SignBlockReadTest, ColourTokensReadAsHexOrDecimal)
{
    const TLibItem sign = ReadBlock({"%USER", "c_", "1_1_", "RC_", "RP_0_2_255_", "RB_0_$00FFFFFF_", "RX_", "RO_",
                                     "RP_1_1_$000000FF_", "RB_2_-5_", "RX_"});
    ASSERT_EQ(sign.GetCount(), 2);
    EXPECT_EQ(sign.Regions[0].Pen.Color, kRed);
    EXPECT_EQ(sign.Regions[0].Brush.Color, kColorWhite);
    EXPECT_EQ(sign.Regions[1].Pen.Color, kRed);
    EXPECT_EQ(sign.Regions[1].Brush, (TBrush{2, -5}));
}

// A bad or absent field becomes 0 without disturbing its neighbours: "PL_5x_6_" gives {0, 6} and
// "PL_7_" gives {7, 0}. The size line "4x_" yields 0 for both the bad width and the absent height.
TEST(SignBlockReadTest, MalformedFieldsReadAsZero)
{
    const TLibItem sign = ReadBlock({"%USER", "m_", "4x_", "RO_", "RP_a_", "PL_5x_6_", "PL_7_", "RX_"});
    EXPECT_EQ(sign.Width, 0);
    EXPECT_EQ(sign.Height, 0);
    ASSERT_EQ(sign.GetCount(), 1);
    EXPECT_EQ(sign.Regions[0].Pen, (TPen{0, 0, 0}));
    EXPECT_EQ(sign.Regions[0].Points, (std::vector<LibPoint>{{0, 6}, {7, 0}}));
}

// A region is collected apart from the sign and joins it only at RX. A new RO or RC starts afresh
// and drops whatever was still open. An RO directly followed by RX still adds a region, one
// without points.
TEST(SignBlockReadTest, OnlyRegionsClosedByRxAreAdded)
{
    struct Case {
        const char* name;
        std::vector<std::string_view> body;  // lines after the block's three header lines
        std::vector<std::vector<LibPoint>> regions;
    };
    const Case cases[] = {
        {"a region without RX is dropped", {"RO_", "PL_1_1_", "RX_", "RC_", "PL_2_2_"}, {{{1, 1}}}},
        {"a new RO drops the open region", {"RO_", "PL_1_1_", "RC_", "PL_2_2_", "RX_"}, {{{2, 2}}}},
        {"PL before RO is skipped", {"PL_5_6_", "RO_", "PL_1_1_", "RX_"}, {{{1, 1}}}},
        {"RX without an open region is skipped", {"RX_", "RO_", "RX_", "RX_"}, {std::vector<LibPoint>{}}},
        {"unknown and lower-case tags are skipped", {"RO_", "XX_1_", "pl_3_3_", "PL_1_1_", "RX_"}, {{{1, 1}}}},
        {"a second block tag right after the size line is skipped", {"%USER", "RO_", "RX_"}, {std::vector<LibPoint>{}}},
    };
    for (const Case& c : cases) {
        TextLines lines = MakeLines({"%USER", "n_", "1_1_"});
        for (std::string_view line : c.body)
            lines.push_back(line);
        const TLibItem sign = ReadBlock(lines);
        ASSERT_EQ(sign.Regions.size(), c.regions.size()) << c.name;
        for (size_t i = 0; i < c.regions.size(); ++i)
            EXPECT_EQ(sign.Regions[i].Points, c.regions[i]) << c.name;
    }
}

// Region lines are taken even ahead of the tag, so the region from before it comes first in the
// list and the one after the size line comes second.
TEST(SignBlockReadTest, RegionLinesBeforeTheBlockTagCount)
{
    const TLibItem sign = ReadBlock({"junk", "RO_", "PA_1_2_", "RX_", "%USER", "n_", "3_4_", "RC_", "RX_"});
    EXPECT_EQ(sign.Name, "n");
    ASSERT_EQ(sign.GetCount(), 2);
    EXPECT_EQ(sign.Regions[0].Points, (std::vector<LibPoint>{{1, 2, pkSkip}}));
    EXPECT_EQ(sign.Regions[1].RegionKind, rkClosed);
}

// The second tag is at index 5 and is itself consumed, so the index stops at 6, on the name line
// of the next sign. Nothing of that sign is read.
TEST(SignBlockReadTest, ASecondBlockTagEndsTheSign)
{
    const TextLines lines =
        MakeLines({"%USER", "first_", "1_2_", "RO_", "RX_", "%USER", "second_", "3_4_", "RC_", "RX_"});
    size_t index = 0;
    const TLibItem sign = ReadBlock(lines, &index);
    EXPECT_EQ(sign.Name, "first");
    EXPECT_EQ(sign.Width, 1);
    ASSERT_EQ(sign.GetCount(), 1);
    EXPECT_EQ(sign.Regions[0].RegionKind, rkOpen);
    EXPECT_EQ(index, 6u);
}

// The lines may run out after the tag, the name or the size. Fields not reached keep the values of
// a new sign, and the index equals the number of lines.
TEST(SignBlockReadTest, ABlockThatEndsEarlyKeepsWhatWasRead)
{
    struct Case {
        std::initializer_list<std::string_view> lines;
        std::string_view name;
        int32_t width;
    };
    const Case cases[] = {
        {{"%USER"}, "", 0},
        {{"%USER", "n_"}, "n", 0},
        {{"%USER", "n_", "5_6_"}, "n", 5},
    };
    for (const Case& c : cases) {
        size_t index = 0;
        const TLibItem sign = ReadBlock(MakeLines(c.lines), &index);
        EXPECT_EQ(sign.Name, c.name);
        EXPECT_EQ(sign.Width, c.width);
        EXPECT_EQ(sign.GetCount(), 0);
        EXPECT_EQ(index, c.lines.size());
    }
}

// The end is exclusive: with 5, the RX at index 4 is the last line read and the RC region from
// index 5 on is left alone.
TEST(SignBlockReadTest, ReadsOnlyUpToTheGivenEnd)
{
    const TextLines lines = MakeLines({"%USER", "n_", "1_1_", "RO_", "RX_", "RC_", "RX_"});
    TLibItem sign;
    size_t index = 0;
    sign.FromStringList(lines, index, 5);
    EXPECT_EQ(sign.GetCount(), 1);
    EXPECT_EQ(index, 5u);
}

// The arrow's one region is read on top of the one already there, giving two. To replace a sign's
// regions, start from an empty sign.
TEST(SignBlockReadTest, RegionsAreAppendedToThoseTheSignHas)
{
    TLibItem sign = ArrowSign();
    TextLines lines;
    sign.ToStringList(lines);
    size_t index = 0;
    sign.FromStringList(lines, index);
    EXPECT_EQ(sign.GetCount(), 2);
}

}  // namespace
