/*
 * Turns a pen's style and width into what gets drawn: dash lengths, a bounded width and the box
 * for an arc. Styles without a dash pattern, unknown codes included, count as solid here.
 */
#include "platform/pen_rules.h"

#include <algorithm>

namespace {

constexpr int32_t kMaxPenWidth = 1000;

constexpr int32_t kDash[] = {18, 6};
constexpr int32_t kDot[] = {3, 3};
constexpr int32_t kDashDot[] = {9, 6, 3, 6};
constexpr int32_t kDashDotDot[] = {9, 3, 3, 3, 3, 3};

}  // namespace

std::span<const int32_t> DashesOf(int32_t penStyle)
{
    switch (penStyle) {
    case psDash: return kDash;
    case psDot: return kDot;
    case psDashDot: return kDashDot;
    case psDashDotDot: return kDashDotDot;
    default: return {};
    }
}

int32_t DrawnPenWidth(const TPen& pen) { return std::clamp(pen.Width, 1, kMaxPenWidth); }

TRect ArcEllipseBox(const TRect& box, const TPen& pen)
{
    const int32_t width = DrawnPenWidth(pen);
    // Half the stroke lies outside the ellipse, so the box shrinks by that half: width 5 moves a
    // side from 10 to 12. The 64-bit sums cannot overflow before they are saturated.
    const int64_t inset = (pen.Style == psInsideFrame && width > 1) ? width / 2 : 0;
    return {SaturateToInt32(int64_t{std::min(box.Left, box.Right)} + inset),
            SaturateToInt32(int64_t{std::min(box.Top, box.Bottom)} + inset),
            SaturateToInt32(int64_t{std::max(box.Left, box.Right)} - inset),
            SaturateToInt32(int64_t{std::max(box.Top, box.Bottom)} - inset)};
}
