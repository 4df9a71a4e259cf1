#pragma once

#include "platform/color_value.h"

#include <cstdint>

// Style codes are kept as the numbers the files store, so unknown codes survive a round trip.
enum PenStyleCode : int32_t {
    psSolid = 0,
    psDash = 1,
    psDot = 2,
    psDashDot = 3,
    psDashDotDot = 4,
    psClear = 5,
    psInsideFrame = 6,
};

enum BrushStyleCode : int32_t {
    bsSolid = 0,
    bsClear = 1,
    bsHorizontal = 2,
    bsVertical = 3,
    bsFDiagonal = 4,
    bsBDiagonal = 5,
    bsCross = 6,
    bsDiagCross = 7,
};

// Raster operation of a pen; signs only ever draw by copying.
enum class PenMode : int32_t { Copy = 0 };

struct TPen {
    int32_t Style = psSolid;
    int32_t Width = 1;
    ColorValue Color = kColorBlack;
    PenMode Mode = PenMode::Copy;
    friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
    int32_t Style = bsSolid;
    ColorValue Color = kColorWhite;
    friend bool operator==(const TBrush&, const TBrush&) = default;
};
