/*
 * Converts between RGB and hue, luminance and saturation in integers. Divisions add half the
 * divisor first to round to the nearest number; the grey level in HLSToRGB is the exception and is
 * cut off.
 */
#include "support/colors.h"

#include "platform/color_rgb.h"

#include <algorithm>

namespace {

constexpr int kHlsScale = 240;
constexpr int kGreyHue = 160;

int WrapHue(int hue)
{
    // The remainder keeps the sign of hue, so -80 stays -80 here and becomes 160 below.
    hue %= kHlsScale;
    return hue < 0 ? hue + kHlsScale : hue;
}

// The distance of a channel from the strongest one, in sixths of the hue circle's 240 steps.
int HueDistance(int channel, int cMax, int delta) { return (delta / 2 + (cMax - channel) * 40) / delta; }

// Level 240 gives 255 and level 120 gives 30720 / 240 = 128.
int ChannelFromLevel(int level) { return (level * 255 + 120) / kHlsScale; }

}  // namespace

// The platform resolves system colours the same way; with no defined-colour table there is
// nothing to look up first.
ColorValue ResolveColor(ColorValue value) { return ColorValueToRgb(value); }

HlsTriple RGBToHLS(ColorValue rgb)
{
    const int red = RedOf(rgb), green = GreenOf(rgb), blue = BlueOf(rgb);
    const int cMax = std::max({red, green, blue});
    const int cMin = std::min({red, green, blue});
    const int sum = cMax + cMin;
    const int luminance = (sum * kHlsScale + 255) / 510;
    // Greys must leave here, since the hue distances below divide by delta.
    if (cMax == cMin)
        return {kGreyHue, static_cast<uint8_t>(luminance), 0};

    const int delta = cMax - cMin;
    // The largest delta possible at this luminance, which keeps saturation within 240. It is not
    // 0, as unequal channels put sum between 1 and 509.
    const int spread = luminance <= 120 ? sum : 510 - sum;
    const int saturation = (delta * kHlsScale + spread / 2) / spread;
    const int redDistance = HueDistance(red, cMax, delta);
    const int greenDistance = HueDistance(green, cMax, delta);
    const int blueDistance = HueDistance(blue, cMax, delta);
    int hue;
    // The strongest channel sets the base hue, red winning a tie over green and green over blue.
    // For (255, 128, 0) the green distance is 20 and the blue one 40, so the hue is 20.
    if (red == cMax)
        hue = blueDistance - greenDistance;
    else if (green == cMax)
        hue = 80 + redDistance - blueDistance;
    else
        hue = 160 + greenDistance - redDistance;
    return {static_cast<uint8_t>(WrapHue(hue)), static_cast<uint8_t>(luminance), static_cast<uint8_t>(saturation)};
}

int HueToChannel(int low, int high, int hue)
{
    hue = WrapHue(hue);
    // Over the circle a channel rises for 40 steps, holds high for 80, falls for 40 and rests at
    // low for 80.
    if (hue < 40)
        return low + ((high - low) * hue + 20) / 40;
    if (hue < 120)
        return high;
    if (hue < 160)
        return low + ((high - low) * (160 - hue) + 20) / 40;
    return low;
}

ColorValue HLSToRGB(int hue, int luminance, int saturation)
{
    // The arguments are masked, not clamped: 256 becomes 0 and -1 becomes 255.
    hue &= 0xFF;
    luminance &= 0xFF;
    saturation &= 0xFF;
    if (saturation == 0) {
        const int grey = luminance * 255 / kHlsScale;
        return RgbColor(grey, grey, grey);
    }
    const int high = luminance <= 120 ? (luminance * (kHlsScale + saturation) + 120) / kHlsScale
                                      : luminance + saturation - (luminance * saturation + 120) / kHlsScale;
    // high and low lie evenly about luminance. At luminance 120 and saturation 240 they are 240
    // and 0.
    const int low = 2 * luminance - high;
    return RgbColor(ChannelFromLevel(HueToChannel(low, high, hue + 80)), ChannelFromLevel(HueToChannel(low, high, hue)),
                    ChannelFromLevel(HueToChannel(low, high, hue - 80)));
}
