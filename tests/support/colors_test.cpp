#include "support/colors.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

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
    const ColorValue resolved = ResolveColor(SystemColor(5));
    QGuiApplication::setPalette(original);
    EXPECT_EQ(resolved, 0x030201);
}

}  // namespace
