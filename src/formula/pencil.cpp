/*
 * Passes the drawing rules' strokes to the canvas, clamping each 64-bit coordinate to 32 bits on
 * the way, so that 3000000000 is drawn at 2147483647 instead of wrapping round to a negative
 * place.
 */
#include "formula/pencil.h"

void Pencil::Standard(int32_t width)
{
    if (!standardPen_)
        return;
    canvas_.Pen.Style = psSolid;
    canvas_.Pen.Width = width;
}

void Pencil::MoveTo(int64_t x, int64_t y) { canvas_.MoveTo(SaturateToInt32(x), SaturateToInt32(y)); }

void Pencil::LineTo(int64_t x, int64_t y) { canvas_.LineTo(SaturateToInt32(x), SaturateToInt32(y)); }

void Pencil::Arc(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t x1, int64_t y1, int64_t x2,
                 int64_t y2)
{
    canvas_.Arc({SaturateToInt32(left), SaturateToInt32(top), SaturateToInt32(right), SaturateToInt32(bottom)},
                {SaturateToInt32(x1), SaturateToInt32(y1)}, {SaturateToInt32(x2), SaturateToInt32(y2)});
}
