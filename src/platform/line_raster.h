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

// Steps First to Last (both in) along a line's longer axis, counted from its start pixel.
struct StepRun {
    int64_t First = 0;
    int64_t Last = -1;
    friend bool operator==(const StepRun&, const StepRun&) = default;
};

// The unbroken runs of the steps that ThinLinePixels draws, cut only along the longer axis
// (to the clip's extent on it): a line drawn as shapes covers the same pixels run by run.
// The number of steps of the whole line is the larger of its two coordinate differences.
std::vector<StepRun> ThinLineRuns(TPoint from, TPoint to, const TRect& clip, std::span<const int32_t> dashes);

// Whether a pen with these dashes draws at a position, counted in pixels from the start.
bool DashIsOn(std::span<const int32_t> dashes, int64_t position);
