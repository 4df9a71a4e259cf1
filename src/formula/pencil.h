#pragma once

#include "platform/canvas.h"

#include <cstdint>

// The drawing rules compute in 64 bits so that boxes read from files can never overflow;
// coordinates are clamped into the canvas's range only when they reach it.
class Pencil {
public:
    Pencil(TCanvas& canvas, bool standardPen) : canvas_(canvas), standardPen_(standardPen) {}

    // With the standard pen a rule sets a solid pen of its own width; otherwise the
    // canvas's style and width stay.
    void Standard(int32_t width);
    void Width(int32_t width) { canvas_.Pen.Width = width; }
    void Color(ColorValue color) { canvas_.Pen.Color = color; }
    bool IsStandard() const { return standardPen_; }

    void MoveTo(int64_t x, int64_t y);
    void LineTo(int64_t x, int64_t y);
    void Arc(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t x1, int64_t y1, int64_t x2, int64_t y2);

    TCanvas& Canvas() { return canvas_; }

private:
    TCanvas& canvas_;
    bool standardPen_;
};
