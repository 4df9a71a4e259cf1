/*
 * Lets the sign tests write regions and text lines as brace lists, and turns text lines back into
 * a vector that gtest can compare and print.
 */
#pragma once

#include "platform/text_lines.h"
#include "signs/lib_region.h"

#include <initializer_list>
#include <string_view>
#include <vector>

// A region of the given kind and pen width through plain (PL) vertices.
inline TLibRegion MakeRegion(std::initializer_list<LibPoint> points, int32_t kind = rkOpen, int32_t penWidth = 1)
{
    TLibRegion region;
    region.RegionKind = kind;
    region.Pen.Width = penWidth;
    region.Points.assign(points);
    return region;
}

inline TextLines MakeLines(std::initializer_list<std::string_view> lines)
{
    TextLines result;
    for (std::string_view line : lines)
        result.push_back(line);
    return result;
}

// The result holds views, not copies of the text, so the lines must outlive it. A temporary
// argument lasts just to the end of the full expression.
inline std::vector<std::string_view> LinesOf(const TextLines& lines)
{
    std::vector<std::string_view> result;
    for (size_t i = 0; i < lines.size(); ++i)
        result.push_back(lines[i]);
    return result;
}
