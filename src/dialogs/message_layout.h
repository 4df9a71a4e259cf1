#pragma once

#include <span>
#include <vector>

// Where the message dialog puts its lines and buttons, in client coordinates.
constexpr int kMsgLineLeft = 65;
constexpr int kMsgLineStep = 13;
constexpr int kMsgTextMargins = 75;  // the lines' left edge and 10 to their right
constexpr int kMsgButtonWidth = 75;
constexpr int kMsgButtonHeight = 25;

struct TMessageLayout {
    int ClientWidth = 0;
    int ClientHeight = 0;
    int FirstLineTop = 0;  // line i sits at FirstLineTop + kMsgLineStep * i
    int ButtonTop = 0;
    std::vector<int> ButtonLefts;
};

// The height follows the line count, the width the widest line or the button row, whichever is
// wider; a row narrower than the text is centred under it.
TMessageLayout ComputeMessageLayout(int lineCount, int widestLine, std::span<const int> buttonWidths);
