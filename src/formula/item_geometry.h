#pragma once

// Where each drawn sign puts its ink inside its box, taken from the strokes that draw it, so that
// a layout can place items by what the picture shows. Ink boxes hold the pixels the strokes' centre
// lines run through, their end points included (Right and Bottom exclusive); a two-pixel pen
// spreads about them.
#include "formula/formula_item.h"
#include "platform/geometry.h"

#include <cstdint>

// The ink of a sign kind (0 to 10) drawn in box: tight on every side; empty for other kinds.
// A horizontal or vertical line's ink is the one row or column its stroke runs along.
TRect SignInkBox(TFormulaKind kind, const TRect& box);

// A root sign: Bar is the row of the top stroke, from the top of the check to the closing tick;
// Opening is where a radicand goes: below the bar, right of the check and left of the tick,
// down to the check's foot. No stroke runs inside it.
struct RootGeometry {
    TRect Ink;
    TRect Bar;
    TRect Opening;
};
RootGeometry RootGeometryFor(const TRect& box);

// A bracket (kinds 2 to 7): its ink, whose width is the bow's thickness at its widest, and the
// column where the content beside it starts (an opening bracket: Ink.Right) or ends, exclusive
// (a closing one: Ink.Left).
struct BracketGeometry {
    TRect Ink;
    int32_t ContentEdge;
};
BracketGeometry BracketGeometryFor(TFormulaKind kind, const TRect& box);
