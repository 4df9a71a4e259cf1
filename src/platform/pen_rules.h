#pragma once

// How canvas pens and brushes draw, shared by the bitmap and the vector canvases; private to platform.

#include "platform/geometry.h"
#include "platform/pen_brush.h"

#include <cstdint>
#include <span>

// The on and off lengths in pixels of a styled one-pixel pen, as Windows draws them; empty for solid.
std::span<const int32_t> DashesOf(int32_t penStyle);

// The width a pen draws with: at least 1, and bounded so that absurd widths from files stay cheap.
int32_t DrawnPenWidth(const TPen& pen);

// The box an arc's ellipse is inscribed in, corners in order: an inside-frame pen wider than
// a pixel keeps its whole stroke inside the box.
TRect ArcEllipseBox(const TRect& box, const TPen& pen);
