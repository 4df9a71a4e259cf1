#pragma once

#include "platform/canvas.h"
#include "signs/lib_region.h"

#include <cstdint>

// Draws a region scaled from the design rectangle (0, 0, srcWidth, srcHeight) onto the
// target rectangle: an open region as a polyline with its pen, its width scaled with the
// smaller side; a closed one filled with its brush, without outline. A design without
// area (a side below 1) draws nothing.
void DrawRegion(const TLibRegion& region, TCanvas& canvas, const TRect& target, int32_t srcWidth, int32_t srcHeight);
