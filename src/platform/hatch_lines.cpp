#include "platform/hatch_lines.h"

#include "platform/pen_brush.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPatternStep = 8;

// A family of parallel hatch lines a * x + b * y = kPatternStep * k + offset. Along each line
// x grows, except for vertical lines, along which y does.
struct LineFamily {
    int a;
    int b;
    double offset;
};

// The pattern pixels: row 3 of every 8, column 4, x = y and x + y = 7 (mod 8), through their centres.
constexpr LineFamily kHorizontal{0, 1, 3.5};
constexpr LineFamily kVertical{1, 0, 4.5};
constexpr LineFamily kFalling{1, -1, 0};  // upper left to lower right
constexpr LineFamily kRising{1, 1, 0};

std::vector<LineFamily> FamiliesOf(int32_t brushStyle)
{
    switch (brushStyle) {
    case bsHorizontal: return {kHorizontal};
    case bsVertical: return {kVertical};
    case bsFDiagonal: return {kFalling};
    case bsBDiagonal: return {kRising};
    case bsCross: return {kHorizontal, kVertical};
    case bsDiagCross: return {kFalling, kRising};
    default: return {};
    }
}

double Across(const LineFamily& family, double x, double y) { return family.a * x + family.b * y; }
double Along(const LineFamily& family, double x, double y) { return family.b == 0 ? y : x; }

// The point of the line `across` at the position `along`.
LineSegment SegmentOn(const LineFamily& family, double across, double from, double to)
{
    if (family.b == 0)
        return {across, from, across, to};
    if (family.a == 0)
        return {from, across, to, across};
    // y = (across - a * x) / b with b = +-1
    return {from, (across - family.a * from) / family.b, to, (across - family.a * to) / family.b};
}

void AddFamily(std::span<const TPoint> polygon, const LineFamily& family, const TRect& clip,
               std::vector<LineSegment>& segments)
{
    const double corners[] = {Across(family, clip.Left, clip.Top), Across(family, clip.Right, clip.Top),
                              Across(family, clip.Left, clip.Bottom), Across(family, clip.Right, clip.Bottom)};
    const auto firstLine = static_cast<int64_t>(
        std::floor((*std::min_element(std::begin(corners), std::end(corners)) - family.offset) / kPatternStep));
    const auto lastLine = static_cast<int64_t>(
        std::ceil((*std::max_element(std::begin(corners), std::end(corners)) - family.offset) / kPatternStep));
    if (lastLine < firstLine)
        return;
    // where each line crosses the edges, by line
    std::vector<std::vector<double>> crossings(static_cast<size_t>(lastLine - firstLine + 1));
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const double x1 = polygon[j].X, y1 = polygon[j].Y, x2 = polygon[i].X, y2 = polygon[i].Y;
        const double v1 = Across(family, x1, y1), v2 = Across(family, x2, y2);
        if (v1 == v2)
            continue;
        // a line at a vertex counts for the edge above it only, so that every crossing pairs
        const double low = std::min(v1, v2), high = std::max(v1, v2);
        const int64_t from = std::max(firstLine, static_cast<int64_t>(std::ceil((low - family.offset) / kPatternStep)));
        for (int64_t k = from; k <= lastLine; ++k) {
            const double v = kPatternStep * static_cast<double>(k) + family.offset;
            if (v >= high)
                break;
            const double t = (v - v1) / (v2 - v1);
            crossings[static_cast<size_t>(k - firstLine)].push_back(
                Along(family, x1 + t * (x2 - x1), y1 + t * (y2 - y1)));
        }
    }
    for (size_t line = 0; line < crossings.size(); ++line) {
        std::vector<double>& along = crossings[line];
        std::sort(along.begin(), along.end());
        const double across =
            kPatternStep * static_cast<double>(firstLine + static_cast<int64_t>(line)) + family.offset;
        for (size_t i = 0; i + 1 < along.size(); i += 2)
            segments.push_back(SegmentOn(family, across, along[i], along[i + 1]));
    }
}

}  // namespace

bool IsHatchStyle(int32_t brushStyle) { return !FamiliesOf(brushStyle).empty(); }

std::vector<LineSegment> HatchLines(std::span<const TPoint> polygon, int32_t brushStyle, const TRect& clip)
{
    std::vector<LineSegment> segments;
    if (polygon.size() < 3 || clip.Right <= clip.Left || clip.Bottom <= clip.Top)
        return segments;
    for (const LineFamily& family : FamiliesOf(brushStyle))
        AddFamily(polygon, family, clip, segments);
    return segments;
}
