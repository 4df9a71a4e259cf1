#pragma once

#include "platform/color_value.h"

#include <cstdint>

// The RGB colour (0x00BBGGRR) to draw for a colour value: an RGB value as it is; any negative
// value as the system colour numbered by its low byte, from the current palette, and black
// when no system colour has that number. Defined-colour codes have no table here, so they too
// resolve through their low byte.
ColorValue ResolveColor(ColorValue value);

// The sixteen standard colours, as the base colours and the colour names give them.
constexpr ColorValue kColorMaroon = 0x000080;
constexpr ColorValue kColorGreen = 0x008000;
constexpr ColorValue kColorOlive = 0x008080;
constexpr ColorValue kColorNavy = 0x800000;
constexpr ColorValue kColorPurple = 0x800080;
constexpr ColorValue kColorTeal = 0x808000;
constexpr ColorValue kColorGray = 0x808080;
constexpr ColorValue kColorSilver = 0xC0C0C0;
constexpr ColorValue kColorRed = 0x0000FF;
constexpr ColorValue kColorLime = 0x00FF00;
constexpr ColorValue kColorBlue = 0xFF0000;
constexpr ColorValue kColorFuchsia = 0xFF00FF;
constexpr ColorValue kColorAqua = 0xFFFF00;

// An RGB colour of the low byte of each channel.
constexpr ColorValue RgbColor(int red, int green, int blue)
{
    return static_cast<ColorValue>((static_cast<uint32_t>(red) & 0xFF) | (static_cast<uint32_t>(green) & 0xFF) << 8 |
                                   (static_cast<uint32_t>(blue) & 0xFF) << 16);
}
constexpr int RedOf(ColorValue rgb) { return rgb & 0xFF; }
constexpr int GreenOf(ColorValue rgb) { return (rgb >> 8) & 0xFF; }
constexpr int BlueOf(ColorValue rgb) { return (rgb >> 16) & 0xFF; }

// Hue 0-239 around the colour circle, luminance and saturation 0-240. A grey has no hue and
// shows 160.
struct HlsTriple {
    uint8_t Hue = 0;
    uint8_t Luminance = 0;
    uint8_t Saturation = 0;

    friend bool operator==(const HlsTriple&, const HlsTriple&) = default;
};

// The conversions work in whole numbers on the scale of 240, rounding as the colour dialogs
// of the desktop do, so a colour shows the same numbers here as there. Only the low 24 bits
// of the RGB colour are read; each HLS argument is taken as a byte.
HlsTriple RGBToHLS(ColorValue rgb);
ColorValue HLSToRGB(int hue, int luminance, int saturation);

// The level (0-240 scale) of one channel between low and high at a hue, which wraps at 240.
int HueToChannel(int low, int high, int hue);
