#pragma once

// The box of a text item around its text, one rule for fitting, typing and the properties
// dialog; the drawing keeps it by writing the glyphs kTextInset pixels inside the box.

#include "platform/canvas.h"

#include <cstdint>

// The glyphs start this far right of and below the box's top-left corner.
constexpr int32_t kTextInset = 2;

// The text with kTextInset on every side, and as much again on the right, where the ink of a
// slanted or overhanging last glyph reaches past the advance.
TSize TextBoxAround(const TTextMetrics& metrics);
