#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <span>
#include <vector>

// A straight piece of a drawing in canvas units; pixel (x, y) covers x to x + 1 and y to y + 1.
struct LineSegment {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
};

// True for the brush styles that hatch (horizontal, vertical, the diagonals and the crosses).
bool IsHatchStyle(int32_t brushStyle);

// The lines a hatching brush draws inside a polygon filled by the alternate rule: one unit wide
// through the centres of the pixels that the bitmap canvas's 8-pixel pattern sets, so that a
// drawing of shapes hatches where the bitmap does. Only lines that meet clip are given; a brush
// that does not hatch gives none. The polygon closes from its last point to its first.
std::vector<LineSegment> HatchLines(std::span<const TPoint> polygon, int32_t brushStyle, const TRect& clip);
