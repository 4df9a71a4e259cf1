/*
 * Tests reading library text into a list of signs, finding a sign by name and writing the list
 * back as text. The reader passes over five header lines and then appends one sign for each %USER
 * block, so most read tests put their body behind a fixed header. The writer measures and moves
 * the signs before it turns them into lines, and the round-trip test repeats those steps on its
 * own copies to know what to expect.
 */
#include "signs/sign_library.h"
#include "signs/sign_builders.h"

#include <gtest/gtest.h>

namespace {

// The writer has to give exactly these lines first. For the reader only their number counts.
const std::vector<std::string_view> kHeader = {"%HEAD", "Nimbrosa Formula version: 1.0", "Library", "%PROP", "10_10_"};

TextLines LibraryText(std::initializer_list<std::string_view> body)
{
    TextLines lines;
    for (std::string_view line : kHeader)
        lines.push_back(line);
    for (std::string_view line : body)
        lines.push_back(line);
    return lines;
}

// Starts from an empty list, because ReadSignLibrary appends to the list it is given.
SignList Read(const TextLines& lines)
{
    SignList signs;
    ReadSignLibrary(lines, signs);
    return signs;
}

TEST(ReadSignLibraryTest, FewerThanSixLinesGiveNoSigns)
{
    const std::vector<std::string_view> block = {"%USER", "a_", "1_1_", "RO_", "RX_"};
    // Up to five lines everything falls within the header, even when the text starts with a %USER
    // block.
    for (size_t count = 0; count <= 5; ++count) {
        TextLines lines;
        for (size_t i = 0; i < count; ++i)
            lines.push_back(block[i]);
        EXPECT_TRUE(Read(lines).empty()) << count << " lines";
    }
}

TEST(ReadSignLibraryTest, TheHeaderIsSkippedUnread)
{
    // The first five lines would make a sign "h" if they were read. The second %USER is line six,
    // so only "a" comes out, without the underscore that ends its line.
    const SignList signs = Read(MakeLines({"%USER", "h_", "1_1_", "RO_", "RX_", "%USER", "a_", "2_2_"}));
    ASSERT_EQ(signs.size(), 1u);
    EXPECT_EQ(signs[0].Name, "a");
    EXPECT_EQ(signs[0].GetCount(), 0);
}

TEST(ReadSignLibraryTest, ReadsEveryBlockAndGivesLeadingLinesToTheFirst)
{
    // The closed region before the first %USER becomes region 0 of "a", ahead of its own region
    // with the point 3,4. In "c" the last RC_ has no RX_ after it, so only the region before it
    // counts.
    const SignList signs = Read(LibraryText({"RC_", "PL_1_2_", "RX_",                           //
                                             "%USER", "a_", "10_20_", "RO_", "PL_3_4_", "RX_",  //
                                             "%USER", "b_", "30_40_",                           //
                                             "%USER", "c_", "50_60_", "RO_", "RX_", "RC_"}));
    ASSERT_EQ(signs.size(), 3u);
    EXPECT_EQ(signs[0].Name, "a");
    EXPECT_EQ(signs[0].Width, 10);
    ASSERT_EQ(signs[0].GetCount(), 2);
    EXPECT_EQ(signs[0].Regions[0].RegionKind, rkClosed);
    EXPECT_EQ(signs[0].Regions[1].Points, (std::vector<LibPoint>{{3, 4}}));
    EXPECT_EQ(signs[1].Name, "b");
    EXPECT_EQ(signs[1].Height, 40);
    EXPECT_EQ(signs[1].GetCount(), 0);
    EXPECT_EQ(signs[2].Name, "c");
    EXPECT_EQ(signs[2].GetCount(), 1) << "the region open at the end is lost";
}

TEST(ReadSignLibraryTest, AppendsToTheSignsAlreadyLoaded)
{
    SignList signs(1);
    signs[0].Name = "old";
    ReadSignLibrary(LibraryText({"%USER", "new_", "1_1_"}), signs);
    ASSERT_EQ(signs.size(), 2u);
    EXPECT_EQ(signs[0].Name, "old");
    EXPECT_EQ(signs[1].Name, "new");
}

TEST(FindSignTest, FirstExactMatch)
{
    SignList signs(3);
    signs[0].Name = "Pi";
    signs[1].Name = "pi";
    signs[2].Name = "pi";
    signs[2].Width = 9;
    // Comparing addresses shows that the earlier of two equal names wins and that the result
    // points into the list itself. "PI" differs only in case and "p" is only a beginning, and
    // neither matches.
    EXPECT_EQ(FindSign(signs, "pi"), &signs[1]);
    EXPECT_EQ(FindSign(signs, "PI"), nullptr);
    EXPECT_EQ(FindSign(signs, "p"), nullptr);
}

TEST(WriteSignLibraryTest, WritesTheHeaderAndEachSignMeasuredThenMovedToItsOrigin)
{
    SignList signs(2);
    signs[0].Name = "a";
    signs[0].AddRegion(MakeRegion({{10, 10}, {30, 40}}, rkOpen, 3));
    signs[1].Name = "b";
    signs[1].Width = 5;
    signs[1].Height = 6;

    const TextLines lines = WriteSignLibrary(signs);

    const std::vector<std::string_view> all = LinesOf(lines);
    ASSERT_GE(all.size(), kHeader.size());
    EXPECT_EQ(std::vector<std::string_view>(all.begin(), all.begin() + 5), kHeader);
    // The size 31 by 41 comes from the largest coordinates 30 and 40 before the move. The move
    // then takes 9 off both axes: 10,10 becomes 1,1 and 30,40 becomes 21,31. Measured after the
    // move, the size would be smaller. Sign "b" has no regions and keeps its 5 by 6.
    EXPECT_EQ(std::vector<std::string_view>(all.begin() + 5, all.end()),
              (std::vector<std::string_view>{"%USER", "a_", "31_41_", "RO_", "RP_0_3_$00000000_", "RB_0_$00FFFFFF_",
                                             "PL_1_1_", "PL_21_31_", "RX_", "%USER", "b_", "5_6_"}));
    EXPECT_EQ(signs[0].Regions[0].Points[0].X, 10) << "the signs given are left alone";
    EXPECT_EQ(signs[0].Width, 0);
}

TEST(WriteSignLibraryTest, ReadingTheTextBackGivesTheWrittenSigns)
{
    SignList signs(3);
    signs[0].Name = "first";
    signs[0].AddRegion(MakeRegion({{0, 0}, {8, 8, pkSkip}}, rkClosed));
    signs[1].Name = "second";
    signs[2].Name = "third";
    signs[2].AddRegion(MakeRegion({{0, 0}, {4, 0}}));
    signs[2].AddRegion(MakeRegion({{2, 2}}, rkClosed, 2));

    const SignList back = Read(WriteSignLibrary(signs));

    ASSERT_EQ(back.size(), signs.size());
    for (size_t i = 0; i < signs.size(); ++i) {
        TLibItem expected = signs[i];
        // The same order as in writing: the size is taken while the points are still in their old
        // place, and only then are the regions moved.
        expected.SetItemWidth(false);
        expected.SetItemHeight(false);
        expected.SetBoundingRegions();
        EXPECT_EQ(back[i].Name, expected.Name);
        EXPECT_EQ(back[i].Width, expected.Width) << expected.Name;
        EXPECT_EQ(back[i].Height, expected.Height) << expected.Name;
        // Stops here on a mismatch, since the loop below indexes both region lists by the expected
        // count.
        ASSERT_EQ(back[i].GetCount(), expected.GetCount()) << expected.Name;
        for (size_t r = 0; r < expected.Regions.size(); ++r)
            EXPECT_TRUE(SameRegion(back[i].Regions[r], expected.Regions[r])) << expected.Name << " region " << r;
    }
}

TEST(WriteSignLibraryTest, NoSignsGiveTheHeaderAlone) { EXPECT_EQ(LinesOf(WriteSignLibrary({})), kHeader); }

}  // namespace
