#pragma once

#include <cstdint>
#include <span>

// Sheet coordinates: integer pixels, origin top-left, y downwards.
struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and Bottom are exclusive: the width is Right - Left.
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

// Clamps a wide intermediate result back into the 32-bit coordinate range, so that
// sizes and moves computed from extreme file values never overflow.
int32_t SaturateToInt32(int64_t value);

bool IsEmptyRect(const TRect& r);
// The smallest rectangle holding both; an empty one adds nothing.
TRect UnionRect(const TRect& a, const TRect& b);
// The part both share; empty when they share nothing.
TRect IntersectRect(const TRect& a, const TRect& b);
// Moved by (dx, dy), each edge kept in the coordinate range.
TRect OffsetRect(const TRect& r, int64_t dx, int64_t dy);

// a * b / c rounded to the nearest integer, halves away from zero; c must not be 0.
int64_t MulDivRound(int64_t a, int64_t b, int64_t c);

// Alternate (even-odd) rule: a point is inside when a ray from it crosses the
// polygon's edges an odd number of times. The polygon closes from the last point to the first.
bool PointInPolygonEvenOdd(std::span<const TPoint> polygon, TPoint p);
