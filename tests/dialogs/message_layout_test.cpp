/*
 * Checks ComputeMessageLayout as pure arithmetic: line count, text width and button widths go in
 * as numbers, so the results depend on neither fonts nor a screen.
 */
#include "dialogs/message_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MessageLayout, HeightAndFirstLineFollowTheLineCount)
{
    struct Case {
        int Lines;
        int Height;
        int FirstTop;
    };
    // No lines are laid out like one. The height is 13 per line plus 60 with a floor of 90, so 11
    // lines give 203.
    const Case cases[] = {{0, 90, 16}, {1, 90, 16}, {2, 90, 11}, {3, 99, 8}, {11, 203, 8}};
    const std::vector<int> oneButton = {75};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lines);
        const TMessageLayout layout = ComputeMessageLayout(c.Lines, 100, oneButton);
        EXPECT_EQ(layout.ClientHeight, c.Height);
        EXPECT_EQ(layout.FirstLineTop, c.FirstTop);
        EXPECT_EQ(layout.ButtonTop, c.Height - 33);
    }
}

TEST(MessageLayout, WidthIsTheTextOrTheButtonRowWithTheRowCentredUnderText)
{
    struct Case {
        const char* Name;
        int Widest;
        std::vector<int> Buttons;
        int Width;
        std::vector<int> Lefts;
    };
    // The width is the larger of text plus 75 and the button row, which for one button is 8 + 75 +
    // 8 = 91. Spare width is halved and rounded down: a text of 17 leaves 1 and the button stays
    // at 8, while 18 leaves 2 and moves it to 9.
    const Case cases[] = {
        {"short line, one button", 10, {75}, 91, {8}},
        {"text as wide as the row", 16, {75}, 91, {8}},
        {"text one wider than the row", 17, {75}, 92, {8}},
        {"text two wider than the row", 18, {75}, 93, {9}},
        {"long line, two buttons", 400, {75, 75}, 475, {160, 240}},
        {"short line, three buttons", 50, {75, 75, 75}, 251, {8, 88, 168}},
        {"no buttons", 0, {}, 75, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TMessageLayout layout = ComputeMessageLayout(1, c.Widest, c.Buttons);
        EXPECT_EQ(layout.ClientWidth, c.Width);
        EXPECT_EQ(layout.ButtonLefts, c.Lefts);
    }
}

}  // namespace
