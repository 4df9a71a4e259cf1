#include "platform/color_rgb.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <cstdint>

namespace {

// Where a system colour is taken from in the application palette, and the classic desktop
// colour (0x00BBGGRR) used when no application runs.
struct SystemColorSource {
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
    ColorValue Fallback;
};

constexpr QPalette::ColorGroup kActive = QPalette::Active;
constexpr QPalette::ColorGroup kDisabled = QPalette::Disabled;
constexpr QPalette::ColorGroup kInactive = QPalette::Inactive;

// Indexed by system colour number; number 25 is not used by the platform.
constexpr int kUnusedNumber = 25;
constexpr std::array<SystemColorSource, 31> kSources = {{
    {kActive, QPalette::Mid, 0xC8C8C8},              // 0 scroll bar
    {kActive, QPalette::Dark, 0xA56E3A},             // 1 desktop
    {kActive, QPalette::Highlight, 0x6A240A},        // 2 active caption
    {kInactive, QPalette::Highlight, 0x808080},      // 3 inactive caption
    {kActive, QPalette::Window, 0xC8D0D4},           // 4 menu
    {kActive, QPalette::Base, 0xFFFFFF},             // 5 window background
    {kActive, QPalette::Shadow, 0x000000},           // 6 window frame
    {kActive, QPalette::WindowText, 0x000000},       // 7 menu text
    {kActive, QPalette::Text, 0x000000},             // 8 window text
    {kActive, QPalette::HighlightedText, 0xFFFFFF},  // 9 caption text
    {kActive, QPalette::Mid, 0xC8D0D4},              // 10 active border
    {kActive, QPalette::Mid, 0xC8D0D4},              // 11 inactive border
    {kActive, QPalette::Mid, 0x808080},              // 12 application workspace
    {kActive, QPalette::Highlight, 0x6A240A},        // 13 highlight
    {kActive, QPalette::HighlightedText, 0xFFFFFF},  // 14 highlighted text
    {kActive, QPalette::Button, 0xC8D0D4},           // 15 button face
    {kActive, QPalette::Dark, 0x808080},             // 16 button shadow
    {kDisabled, QPalette::Text, 0x808080},           // 17 grey text
    {kActive, QPalette::ButtonText, 0x000000},       // 18 button text
    {kDisabled, QPalette::WindowText, 0xC8D0D4},     // 19 inactive caption text
    {kActive, QPalette::Light, 0xFFFFFF},            // 20 button highlight
    {kActive, QPalette::Shadow, 0x404040},           // 21 dark 3-D shadow
    {kActive, QPalette::Midlight, 0xC8D0D4},         // 22 3-D light
    {kActive, QPalette::ToolTipText, 0x000000},      // 23 tooltip text
    {kActive, QPalette::ToolTipBase, 0xE1FFFF},      // 24 tooltip background
    {kActive, QPalette::Base, 0x000000},             // 25 unused
    {kActive, QPalette::Link, 0x800000},             // 26 hot-tracked item
    {kActive, QPalette::Highlight, 0xF0CAA6},        // 27 active caption gradient
    {kInactive, QPalette::Highlight, 0xC0C0C0},      // 28 inactive caption gradient
    {kActive, QPalette::Highlight, 0x6A240A},        // 29 menu highlight
    {kActive, QPalette::Window, 0xC8D0D4},           // 30 menu bar
}};

ColorValue FromQColor(const QColor& color)
{
    return static_cast<ColorValue>(static_cast<uint32_t>(color.red()) | static_cast<uint32_t>(color.green()) << 8 |
                                   static_cast<uint32_t>(color.blue()) << 16);
}

}  // namespace

ColorValue ColorValueToRgb(ColorValue value)
{
    if (value >= 0)
        return value;
    const int number = value & 0xFF;
    if (number >= static_cast<int>(kSources.size()) || number == kUnusedNumber)
        return kColorBlack;
    const SystemColorSource& source = kSources[static_cast<size_t>(number)];
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return source.Fallback;
    return FromQColor(QGuiApplication::palette().color(source.Group, source.Role));
}
