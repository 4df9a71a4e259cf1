#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <span>
#include <vector>

// The pixels a one-pixel pen sets on a line from `from` to `to`: the start pixel in and the
// end pixel out, as GDI's LineTo, and only those inside clip (Right and Bottom exclusive).
// dashes holds alternating on and off lengths in pixels counted from the start; empty is solid.
// The work is bounded by the clip's size, however far the end points lie.
std::vector<TPoint> ThinLinePixels(TPoint from, TPoint to, const TRect& clip, std::span<const int32_t> dashes);

// Whether a pen with these dashes draws at a position, counted in pixels from the start.
bool DashIsOn(std::span<const int32_t> dashes, int64_t position);
