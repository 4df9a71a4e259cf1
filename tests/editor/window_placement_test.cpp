/*
 * Checks the conversion between a window placement and its text, ten integers separated by commas.
 * Writing gives one plain decimal form, while reading also takes other spellings of a number, so
 * only text in the written form comes back unchanged. A read that fails must leave the caller's
 * placement alone, which lets a caller fill in defaults first.
 */
#include "editor/window_placement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WindowPlacement, ReadsTheTenValuesInOrder)
{
    TWindowPlacement placement;
    ASSERT_TRUE(TextToPlacement("0,3,-1,-2,-3,-4,10,11,500,400", placement));
    EXPECT_EQ(placement, (TWindowPlacement{0, 3, -1, -2, -3, -4, 10, 11, 500, 400}));

    ASSERT_TRUE(TextToPlacement(kDefaultPlacementText, placement));
    EXPECT_EQ(placement, (TWindowPlacement{0, 1, -1, -1, -1, -1, 102, 124, 454, 457}));
    EXPECT_EQ(PlacementToText(placement), kDefaultPlacementText);
}

TEST(WindowPlacement, WritesDecimalsWithoutBlanks)
{
    // The two ends of the 32-bit range must survive the trip to text and back.
    const TWindowPlacement placement{2, 3, INT32_MIN, INT32_MAX, 0, -1, 5, 6, 7, 8};
    EXPECT_EQ(PlacementToText(placement), "2,3,-2147483648,2147483647,0,-1,5,6,7,8");

    TWindowPlacement read;
    ASSERT_TRUE(TextToPlacement(PlacementToText(placement), read));
    EXPECT_EQ(read, placement);
}

TEST(WindowPlacement, EachValueTakesTheIntegerSyntaxOfAllTexts)
{
    TWindowPlacement placement;
    // Blanks and a plus sign may precede a number, and a dollar sign marks hexadecimal, so $A
    // reads as 10.
    ASSERT_TRUE(TextToPlacement("  0,+1,$A,-1,-1,-1,102,124,454,  457", placement));
    EXPECT_EQ(placement, (TWindowPlacement{0, 1, 10, -1, -1, -1, 102, 124, 454, 457}));
}

TEST(WindowPlacement, OnlyTheNext255CharactersAfterACommaAreRead)
{
    const std::string values = "1,-1,-1,-1,-1,102,124,454,";
    // The values take 26 characters, so 226 blanks put the last digit of 457 exactly at character
    // 255 after the first comma. The 9 that follows is cut off; otherwise Bottom would read 4579.
    const std::string padding(255 - values.size() - 3, ' ');
    TWindowPlacement placement;
    ASSERT_TRUE(TextToPlacement("0," + values + padding + "457" + "9,beyond", placement));
    EXPECT_EQ(placement.Bottom, 457);
}

TEST(WindowPlacement, AnyErrorLeavesThePlacementAsItWas)
{
    // Among these are nine and eleven values, an empty one, a blank after the last number and
    // 2147483648, one more than 32 bits hold.
    const char* texts[] = {
        "",
        "0,1,-1,-1,-1,-1,102,124,454",
        "0,1,-1,-1,-1,-1,102,124,454,457,",
        "0,1,-1,-1,-1,-1,102,124,454,457,9",
        "0,1,x,-1,-1,-1,102,124,454,457",
        "0,1,,-1,-1,-1,102,124,454,457",
        "0,1,-1,-1,-1,-1,102,124,454,457 ",
        "0,1,-1,-1,-1,-1,102,124,454,2147483648",
        "0;1;-1;-1;-1;-1;102;124;454;457",
    };
    // No text holds a 9 in its first nine places, so values stored before an error was met would
    // show.
    const TWindowPlacement before{9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    for (const char* text : texts) {
        TWindowPlacement placement = before;
        EXPECT_FALSE(TextToPlacement(text, placement)) << text;
        EXPECT_EQ(placement, before) << text;
    }
}

}  // namespace
