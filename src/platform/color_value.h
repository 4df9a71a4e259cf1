#pragma once

#include <cstdint>

// A signed 32-bit colour code: 0 and above is RGB laid out 0x00BBGGRR (red in the low
// byte); -31999 to -1 is a defined-colour code; below that a system colour whose number
// sits in the low byte with the top bit set.
using ColorValue = int32_t;

constexpr ColorValue kColorBlack = 0x00000000;
constexpr ColorValue kColorWhite = 0x00FFFFFF;
constexpr ColorValue kColorYellow = 0x0000FFFF;

constexpr ColorValue SystemColor(int number)
{
    return static_cast<ColorValue>(0x80000000u | static_cast<uint32_t>(number & 0xFF));
}
