#pragma once

// Glyphs as polygons, for drawings that must look the same where the fonts are not installed.

#include "platform/geometry.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The glyph a one-byte text draws in a font, placed in ems from a pen position.
struct PlacedGlyph {
    std::string_view FontName;
    unsigned char Byte;
    double X;
    double Raise;  // the glyph's baseline above the pen's
};

// The glyphs' outlines as closed polygons (the first point not repeated) in whole units,
// unitsPerEm to an em, x from the pen position, y down from its baseline. Curves are flattened
// to half a percent of an em; the polygons together fill by the alternate rule. Empty without
// a QGuiApplication, which holds the fonts.
std::vector<std::vector<TPoint>> GlyphOutlines(std::span<const PlacedGlyph> glyphs, int32_t unitsPerEm);
