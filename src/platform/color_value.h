#pragma once

#include <cstdint>

// A signed 32-bit colour code: 0 and above is RGB laid out 0x00BBGGRR (red in the low
// byte); -31999 to -1 is a defined-colour code; below that a system colour whose number
// sits in the low byte with the top bit set.
using ColorValue = int32_t;

constexpr ColorValue kColorBlack = 0x00000000;
constexpr ColorValue kColorWhite = 0x00FFFFFF;
constexpr ColorValue kColorYellow = 0x0000FFFF;

// The system colours the program draws with, numbered as the Windows palette numbers them, as
// formula files and settings store them: a colour kept so follows the desktop's colours.
constexpr int kSystemWindow = 5;  // a window's background
constexpr int kSystemWindowFrame = 6;
constexpr int kSystemWindowText = 8;
constexpr int kSystemButtonShadow = 16;
constexpr int kSystemGrayText = 17;  // the text of a control that is off
constexpr int kSystemTooltipText = 23;
constexpr int kSystemTooltipBackground = 24;

constexpr ColorValue SystemColor(int number)
{
    return static_cast<ColorValue>(0x80000000u | static_cast<uint32_t>(number & 0xFF));
}
