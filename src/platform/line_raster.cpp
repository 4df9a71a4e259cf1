#include "platform/line_raster.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {

// Products of a step count and a coordinate difference need more than 64 bits.
__extension__ typedef __int128 Wide;

int64_t FloorDiv(Wide numerator, int64_t denominator)
{
    Wide quotient = numerator / denominator;
    if (numerator % denominator != 0 && numerator < 0)
        --quotient;
    return static_cast<int64_t>(quotient);
}

// The steps i of [0, count) whose coordinate start + direction * i lies in [low, high).
StepRun StepsInside(int64_t start, int64_t direction, int64_t count, int64_t low, int64_t high)
{
    const int64_t first = direction > 0 ? low - start : start - (high - 1);
    const int64_t last = direction > 0 ? high - 1 - start : start - low;
    return {std::max<int64_t>(first, 0), std::min(last, count - 1)};
}

// A line walked one pixel at a time along its longer (major) axis.
struct LineWalk {
    bool XMajor = true;
    int64_t Count = 0;  // steps; the end pixel is not one of them
    int64_t MajorStart = 0;
    int64_t MinorStart = 0;
    int64_t Direction = 1;
    int64_t Minor = 0;  // difference along the shorter axis
    StepRun Steps;      // those inside the clip along the major axis
};

LineWalk WalkOf(TPoint from, TPoint to, const TRect& clip)
{
    const int64_t dx = static_cast<int64_t>(to.X) - from.X;
    const int64_t dy = static_cast<int64_t>(to.Y) - from.Y;
    LineWalk walk;
    walk.XMajor = std::abs(dx) >= std::abs(dy);
    const int64_t major = walk.XMajor ? dx : dy;
    walk.Minor = walk.XMajor ? dy : dx;
    walk.Count = std::abs(major);
    walk.MajorStart = walk.XMajor ? from.X : from.Y;
    walk.MinorStart = walk.XMajor ? from.Y : from.X;
    walk.Direction = major > 0 ? 1 : -1;
    if (walk.Count > 0) {
        walk.Steps = walk.XMajor ? StepsInside(walk.MajorStart, walk.Direction, walk.Count, clip.Left, clip.Right)
                                 : StepsInside(walk.MajorStart, walk.Direction, walk.Count, clip.Top, clip.Bottom);
    }
    return walk;
}

}  // namespace

std::vector<TPoint> ThinLinePixels(TPoint from, TPoint to, const TRect& clip, std::span<const int32_t> dashes)
{
    const LineWalk walk = WalkOf(from, to, clip);
    const int64_t minorLow = walk.XMajor ? clip.Top : clip.Left;
    const int64_t minorHigh = walk.XMajor ? clip.Bottom : clip.Right;
    std::vector<TPoint> pixels;
    for (int64_t i = walk.Steps.First; i <= walk.Steps.Last; ++i) {
        if (!DashIsOn(dashes, i))
            continue;
        // the pixel nearest the exact line, halves rounded down the screen or to the right
        const int64_t m = walk.MinorStart + FloorDiv(Wide{2} * i * walk.Minor + walk.Count, 2 * walk.Count);
        if (m < minorLow || m >= minorHigh)
            continue;
        const auto a = static_cast<int32_t>(walk.MajorStart + walk.Direction * i);
        const auto b = static_cast<int32_t>(m);
        pixels.push_back(walk.XMajor ? TPoint{a, b} : TPoint{b, a});
    }
    return pixels;
}

std::vector<StepRun> ThinLineRuns(TPoint from, TPoint to, const TRect& clip, std::span<const int32_t> dashes)
{
    const LineWalk walk = WalkOf(from, to, clip);
    if (walk.Steps.First > walk.Steps.Last)
        return {};
    if (dashes.empty())
        return {{walk.Steps.First, walk.Steps.Last}};
    std::vector<StepRun> runs;
    for (int64_t i = walk.Steps.First; i <= walk.Steps.Last; ++i) {
        if (!DashIsOn(dashes, i))
            continue;
        if (!runs.empty() && runs.back().Last == i - 1)
            runs.back().Last = i;
        else
            runs.push_back({i, i});
    }
    return runs;
}

bool DashIsOn(std::span<const int32_t> dashes, int64_t position)
{
    const int64_t period = std::accumulate(dashes.begin(), dashes.end(), int64_t{0});
    if (period <= 0)
        return true;
    int64_t rest = position % period;
    for (size_t k = 0; k < dashes.size(); ++k) {
        if (rest < dashes[k])
            return k % 2 == 0;
        rest -= dashes[k];
    }
    return false;
}
