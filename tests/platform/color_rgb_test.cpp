/*
 * Checks how colour values become plain RGB: plain ones pass unchanged, system colours are looked
 * up in the application's palette, and unknown ones turn black.
 */
#include "platform/color_rgb.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

// Packs red into the lowest byte, the order of a ColorValue; QColor's own rgb() has red on top.
ColorValue Rgb(const QColor& color) { return color.red() | color.green() << 8 | color.blue() << 16; }

TEST(ColorValueToRgb, KeepsRgbValues)
{
    for (ColorValue value : {0x000000, 0x123456, 0xFFFFFF})
        EXPECT_EQ(ColorValueToRgb(value), value);
}

TEST(ColorValueToRgb, TakesSystemColoursFromTheApplicationPalette)
{
    const QPalette palette = QGuiApplication::palette();
    struct Case {
        ColorValue Value;
        QColor Expected;
    };
    // The first value is spelled out to pin the raw form, the high bit plus the index 5.
    const Case cases[] = {
        {static_cast<ColorValue>(0x80000005), palette.color(QPalette::Base)},
        {SystemColor(8), palette.color(QPalette::Text)},
        {SystemColor(15), palette.color(QPalette::Button)},
        {SystemColor(17), palette.color(QPalette::Disabled, QPalette::Text)},
        {SystemColor(24), palette.color(QPalette::ToolTipBase)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorValueToRgb(c.Value), Rgb(c.Expected)) << std::hex << c.Value;
}

TEST(ColorValueToRgb, UnknownSystemColoursAreBlack)
{
    // -1 has the high bit set too, but no known index.
    for (ColorValue value : {SystemColor(25), SystemColor(31), SystemColor(255), -1})
        EXPECT_EQ(ColorValueToRgb(value), kColorBlack) << std::hex << value;
}

}  // namespace
