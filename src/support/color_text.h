#pragma once

#include "platform/color_value.h"

#include <QString>

#include <array>

struct TNamedColor {
    const char* Name;
    ColorValue Value;
};

// The colour names a text may give, in the order they are tried.
extern const std::array<TNamedColor, 15> kColorNames;

// The colour a trimmed text names: a colour name (any letter case), "C<n>" for the
// defined-colour code -n - 1, a web colour "#RRGGBB", or integer text. Never fails: a text it
// cannot read, an empty one included, gives 0 (black).
ColorValue ParseColorText(const QString& text);

// A colour as it arrives from the clipboard: the text without leading and trailing blanks and
// control characters, read by ParseColorText.
ColorValue ColorFromClipboardText(const QString& text);

// The text without leading and trailing characters up to the blank (code 32 and below).
QString TrimControls(const QString& text);
