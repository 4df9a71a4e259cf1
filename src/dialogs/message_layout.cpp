/*
 * Computes the message dialog's client size and the positions of its lines and buttons from
 * measured widths alone. The height is settled first, because the button row is placed upwards
 * from the bottom edge.
 */
#include "dialogs/message_layout.h"

namespace {

constexpr int kShortHeight = 90;
constexpr int kLinesMargin = 60;
constexpr int kButtonBottomGap = 33;
constexpr int kButtonGap = 5;
constexpr int kRowLeft = 8;
constexpr int kRowMargins = 11;  // 8 to the left of the row, 3 and the last gap to its right

void PlaceLines(int lineCount, TMessageLayout& layout)
{
    if (lineCount <= 1) {
        layout.ClientHeight = kShortHeight;
        layout.FirstLineTop = 16;
    } else if (lineCount == 2) {
        layout.ClientHeight = kShortHeight;
        layout.FirstLineTop = 11;
    } else {
        // Three lines give 13 * 3 + 60 = 99, which puts the buttons at 99 - 33 = 66.
        layout.ClientHeight = kMsgLineStep * lineCount + kLinesMargin;
        layout.FirstLineTop = 8;
    }
}

void PlaceButtons(int widestLine, std::span<const int> buttonWidths, TMessageLayout& layout)
{
    const int textWidth = widestLine + kMsgTextMargins;
    int rowWidth = kRowMargins;
    for (int width : buttonWidths)
        rowWidth += width + kButtonGap;

    int left = kRowLeft;
    layout.ClientWidth = rowWidth;
    // Two 75 wide buttons need 11 + 80 + 80 = 171. With a widest line of 200 the client is 275
    // wide, and the row starts at 8 + 52 = 60.
    if (textWidth > rowWidth) {
        layout.ClientWidth = textWidth;
        left += (textWidth - rowWidth) / 2;
    }
    layout.ButtonTop = layout.ClientHeight - kButtonBottomGap;
    for (int width : buttonWidths) {
        layout.ButtonLefts.push_back(left);
        left += width + kButtonGap;
    }
}

}  // namespace

TMessageLayout ComputeMessageLayout(int lineCount, int widestLine, std::span<const int> buttonWidths)
{
    TMessageLayout layout;
    PlaceLines(lineCount, layout);
    PlaceButtons(widestLine, buttonWidths, layout);
    return layout;
}
