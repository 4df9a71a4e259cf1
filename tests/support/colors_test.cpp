/*
 * Tests turning colour values into plain RGB and converting between RGB and hue, luminance and
 * saturation. Values from zero up resolve to themselves, while negative ones are looked up by
 * number, partly in the application's current palette. The conversions use whole numbers on a
 * scale of 240, so most checks compare exact results and the last one allows for the rounding of a
 * round trip.
 */
#include "support/colors.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Packs the channels apart from the tested helpers, red lowest.
ColorValue Rgb(const QColor& color) { return color.red() | color.green() << 8 | color.blue() << 16; }

TEST(ResolveColorTest, ResolvesEveryRangeOfColourValues)
{
    const QPalette palette = QGuiApplication::palette();
    const ColorValue windowBackground = Rgb(palette.color(QPalette::Active, QPalette::Base));
    const ColorValue scrollBar = Rgb(palette.color(QPalette::Active, QPalette::Mid));
    struct Case {
        ColorValue Value;
        ColorValue Resolved;
    };
    // For negative values only the low byte picks the colour. -251 is 0xFFFFFF05 and so gives the
    // same as system colour 5, while -13 is 0xFFFFFFF3, number 243, which has no colour and falls
    // back to black.
    const Case cases[] = {
        {0, 0},
        {0x00123456, 0x00123456},
        {0x7F123456, 0x7F123456},         // the high byte of an RGB value is kept
        {-2147483643, windowBackground},  // system colour 5
        {-1, kColorBlack},                // defined colour 0: no table, and number 255 is no system colour
        {-13, kColorBlack},
        {-251, windowBackground},  // a defined-colour code whose low byte is 5
        {-256, scrollBar},         // low byte 0
        {SystemColor(25), kColorBlack},
        {SystemColor(200), kColorBlack},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveColor(c.Value), c.Resolved) << c.Value;
}

TEST(ResolveColorTest, FollowsTheCurrentPalette)
{
    const QPalette original = QGuiApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::Active, QPalette::Base, QColor(1, 2, 3));
    QGuiApplication::setPalette(changed);
    // Resolved while the changed palette is set, which shows that no earlier palette is kept. The
    // palette belongs to the whole application, so it is put back before the check.
    const ColorValue resolved = ResolveColor(SystemColor(5));
    QGuiApplication::setPalette(original);
    EXPECT_EQ(resolved, 0x030201);
}

}  // namespace

namespace {

struct HlsCase {
    int Red, Green, Blue;
    HlsTriple Hls;
};

// Worked values of the desktop's colour dialogs, both ways.
const HlsCase kRoundTrips[] = {
    {0, 0, 0, {160, 0, 0}},         {255, 255, 255, {160, 240, 0}}, {255, 0, 0, {0, 120, 240}},
    {0, 255, 0, {80, 120, 240}},    {0, 0, 255, {160, 120, 240}},   {255, 255, 0, {40, 120, 240}},
    {192, 192, 192, {160, 181, 0}}, {86, 52, 18, {20, 49, 157}},
};

TEST(HlsColorTest, WorkedValuesConvertBothWays)
{
    // In the last row the largest and smallest channels, 86 and 18, add up to 104. 104 * 240 / 510
    // gives luminance 49, and their distance of 68 gives saturation 68 * 240 / 104, or 157. Green
    // lies halfway between them, so the hue is 20, halfway from red at 0 to yellow at 40.
    for (const HlsCase& c : kRoundTrips) {
        SCOPED_TRACE(testing::Message() << c.Red << "," << c.Green << "," << c.Blue);
        const ColorValue rgb = RgbColor(c.Red, c.Green, c.Blue);
        const HlsTriple hls = RGBToHLS(rgb);
        EXPECT_EQ(hls.Hue, c.Hls.Hue);
        EXPECT_EQ(hls.Luminance, c.Hls.Luminance);
        EXPECT_EQ(hls.Saturation, c.Hls.Saturation);
        EXPECT_EQ(HLSToRGB(c.Hls.Hue, c.Hls.Luminance, c.Hls.Saturation), rgb);
    }
}

TEST(HlsColorTest, GreysHaveNoHueAndRoundDown)
{
    // 128 * 240 / 255 is 120.47 and becomes 120. On the way back 120 * 255 / 240 is 127.5 and
    // becomes 127, so this grey loses one step.
    EXPECT_EQ(RGBToHLS(RgbColor(128, 128, 128)), (HlsTriple{160, 120, 0}));
    EXPECT_EQ(HLSToRGB(160, 120, 0), RgbColor(127, 127, 127));
    for (int grey : {1, 77, 200, 254}) {
        const HlsTriple hls = RGBToHLS(RgbColor(grey, grey, grey));
        EXPECT_EQ(hls.Hue, 160) << grey;
        EXPECT_EQ(hls.Saturation, 0) << grey;
    }
    // without saturation the hue does not count
    EXPECT_EQ(HLSToRGB(0, 90, 0), HLSToRGB(200, 90, 0));
}

TEST(HlsColorTest, HuesWrapAtTwoHundredForty)
{
    for (int luminance : {30, 120, 200})
        EXPECT_EQ(HLSToRGB(240, luminance, 240), HLSToRGB(0, luminance, 240)) << luminance;
    // A negative hue gets a full turn of 240 added, so -80 is 160.
    EXPECT_EQ(HueToChannel(0, 240, -80), HueToChannel(0, 240, 160));
    // The channel climbs from the low to the high value over hues 0 to 40 and falls again from 120
    // to 160. Hues 20 and 140 are the middles of these slopes, hence 120 of 240 for both.
    EXPECT_EQ(HueToChannel(0, 240, 20), 120);
    EXPECT_EQ(HueToChannel(0, 240, 140), 120);
}

TEST(HlsColorTest, ReadsOnlyTheLowBytes)
{
    EXPECT_EQ(RGBToHLS(0x7F0000FF), RGBToHLS(0x0000FF));
    // Each argument is cut to its low byte: 336 becomes 80, 632 becomes 120 and -16 becomes 240.
    EXPECT_EQ(HLSToRGB(80 + 256, 120 + 512, 240 - 256), HLSToRGB(80, 120, 240));
    EXPECT_EQ(RgbColor(300, -1, 256), RgbColor(44, 255, 0));
}

// Every colour survives the way to HLS and back within the rounding of the 240 scale.
TEST(HlsColorTest, RoundTripsStayClose)
{
    // The steps 15, 17 and 51 all divide 255, so each channel reaches both 0 and 255.
    for (int red = 0; red < 256; red += 15)
        for (int green = 0; green < 256; green += 17)
            for (int blue = 0; blue < 256; blue += 51) {
                const HlsTriple hls = RGBToHLS(RgbColor(red, green, blue));
                const ColorValue back = HLSToRGB(hls.Hue, hls.Luminance, hls.Saturation);
                EXPECT_LE(std::abs(RedOf(back) - red), 4) << red << "," << green << "," << blue;
                EXPECT_LE(std::abs(GreenOf(back) - green), 4) << red << "," << green << "," << blue;
                EXPECT_LE(std::abs(BlueOf(back) - blue), 4) << red << "," << green << "," << blue;
            }
}

}  // namespace
