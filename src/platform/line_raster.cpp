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

struct StepRange {
    int64_t First = 0;
    int64_t Last = -1;
};

// The steps i of [0, count) whose coordinate start + direction * i lies in [low, high).
StepRange StepsInside(int64_t start, int64_t direction, int64_t count, int64_t low, int64_t high)
{
    const int64_t first = direction > 0 ? low - start : start - (high - 1);
    const int64_t last = direction > 0 ? high - 1 - start : start - low;
    return {std::max<int64_t>(first, 0), std::min(last, count - 1)};
}

}  // namespace

std::vector<TPoint> ThinLinePixels(TPoint from, TPoint to, const TRect& clip, std::span<const int32_t> dashes)
{
    const int64_t dx = static_cast<int64_t>(to.X) - from.X;
    const int64_t dy = static_cast<int64_t>(to.Y) - from.Y;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int64_t major = xMajor ? dx : dy;
    const int64_t minor = xMajor ? dy : dx;
    const int64_t count = std::abs(major);
    if (count == 0)
        return {};

    const int64_t majorStart = xMajor ? from.X : from.Y;
    const int64_t minorStart = xMajor ? from.Y : from.X;
    const int64_t direction = major > 0 ? 1 : -1;
    const StepRange steps = xMajor ? StepsInside(majorStart, direction, count, clip.Left, clip.Right)
                                   : StepsInside(majorStart, direction, count, clip.Top, clip.Bottom);
    const int64_t minorLow = xMajor ? clip.Top : clip.Left;
    const int64_t minorHigh = xMajor ? clip.Bottom : clip.Right;

    std::vector<TPoint> pixels;
    for (int64_t i = steps.First; i <= steps.Last; ++i) {
        if (!DashIsOn(dashes, i))
            continue;
        // the pixel nearest the exact line, halves rounded down the screen or to the right
        const int64_t m = minorStart + FloorDiv(Wide{2} * i * minor + count, 2 * count);
        if (m < minorLow || m >= minorHigh)
            continue;
        const auto a = static_cast<int32_t>(majorStart + direction * i);
        const auto b = static_cast<int32_t>(m);
        pixels.push_back(xMajor ? TPoint{a, b} : TPoint{b, a});
    }
    return pixels;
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
