/*
 * Integer arithmetic on points and rectangles that avoids floating point. Rectangle moves are
 * computed in 64 bits and clamped back to 32, while scaling and the polygon test use 128-bit
 * products.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <limits>

namespace {

// Products of two coordinate differences need more than 64 bits.
__extension__ typedef __int128 Wide;

}  // namespace

int32_t SaturateToInt32(int64_t value)
{
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value < lo ? lo : (value > hi ? hi : value));
}

bool IsEmptyRect(const TRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

TRect UnionRect(const TRect& a, const TRect& b)
{
    if (IsEmptyRect(a))
        return b;
    if (IsEmptyRect(b))
        return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

TRect IntersectRect(const TRect& a, const TRect& b)
{
    const TRect common{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                       std::min(a.Bottom, b.Bottom)};
    // Rectangles that lie apart give inverted edges, replaced here by the all-zero rectangle.
    return IsEmptyRect(common) ? TRect{} : common;
}

TRect OffsetRect(const TRect& r, int64_t dx, int64_t dy)
{
    return {SaturateToInt32(r.Left + dx), SaturateToInt32(r.Top + dy), SaturateToInt32(r.Right + dx),
            SaturateToInt32(r.Bottom + dy)};
}

int64_t MulDivRound(int64_t a, int64_t b, int64_t c)
{
    const Wide num = static_cast<Wide>(a) * b;
    const Wide den = c;
    const bool negative = (num < 0) != (den < 0);
    const Wide absNum = num < 0 ? -num : num;
    const Wide absDen = den < 0 ? -den : den;
    // Adding half the divisor to absolute values rounds halves away from zero: -7 * 1 / 2 gives (7
    // + 1) / 2 = 4, then -4.
    const Wide q = (absNum + absDen / 2) / absDen;
    return static_cast<int64_t>(negative ? -q : q);
}

bool PointInPolygonEvenOdd(std::span<const TPoint> polygon, TPoint p)
{
    bool inside = false;
    const size_t n = polygon.size();
    // With no points j wraps around, but the loop body never runs.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const int64_t xi = polygon[i].X, yi = polygon[i].Y;
        const int64_t xj = polygon[j].X, yj = polygon[j].Y;
        // A vertex level with the point counts as not above it, so an edge pair passing through is
        // counted once. Horizontal edges are skipped, which keeps yj - yi nonzero below.
        if ((yi > p.Y) == (yj > p.Y))
            continue;
        // x of the edge at the point's height, compared without division
        const Wide lhs = static_cast<Wide>(p.X - xi) * (yj - yi);
        const Wide rhs = static_cast<Wide>(xj - xi) * (p.Y - yi);
        // Multiplying by a negative yj - yi turns the comparison round. For an edge from (10, 8)
        // to (10, 0) and the point (4, 3), -48 < 0 counts a crossing to the right.
        if ((yj > yi) ? lhs < rhs : lhs > rhs)
            inside = !inside;
    }
    return inside;
}
