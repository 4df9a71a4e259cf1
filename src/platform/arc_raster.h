#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// An arc of an ellipse: angles in degrees counter-clockwise on the screen from three o'clock,
// measured on the circle the ellipse is stretched from.
struct EllipseArc {
    double CentreX = 0;
    double CentreY = 0;
    double RadiusX = 0;
    double RadiusY = 0;
    double StartDegrees = 0;
    double SpanDegrees = 360;  // in (0, 360]
};

// The arc of the ellipse inscribed in box that runs counter-clockwise from where the ray from
// the box centre through `from` meets the ellipse to where the ray through `to` meets it; rays
// of the same angle give the whole ellipse. Right and Bottom are exclusive, so the ellipse runs
// through the centres of the box's edge pixels. None for a box without pixels.
std::optional<EllipseArc> ArcBetweenRays(const TRect& box, TPoint from, TPoint to);

// The pixels a one-pixel pen sets on the arc, only those inside clip, with dashes (as for
// lines) counted along the arc from its start. The work is bounded by the clip's size.
std::vector<TPoint> ThinArcPixels(const EllipseArc& arc, const TRect& clip, std::span<const int32_t> dashes);
