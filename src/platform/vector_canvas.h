#pragma once

// The canvas of SVG and PDF pictures, of pictures at a scale and of the sheet shown smoothly.

#include "platform/canvas.h"
#include "platform/qt_font_cache.h"

#include <QColor>
#include <QPainter>

// A canvas that records shapes and text instead of pixels. A unit is a pixel of the bitmap
// canvas, and each shape covers the pixels that the bitmap canvas sets for the same call: a
// one-pixel line runs along the pixels' centres and stops short of its end pixel, a wide pen
// and a polygon lie where the bitmap draws them, hatches are drawn as their lines.
class TVectorCanvas final : public TCanvas {
public:
    // How one-pixel lines and single pixels are drawn: a unit wide and smoothed, as the shapes
    // of a drawing, or one pixel of the device wide and sharp at any scale, as marks over it.
    enum class Strokes { Scaled, Hairline };

    // The painter paints on a device of width x height units and must outlive the canvas; an
    // inactive painter gives a canvas that draws nothing. In black and white every colour
    // other than white draws black. Canvases may share a painter, each setting it up per call.
    TVectorCanvas(QPainter& painter, int32_t width, int32_t height, bool blackAndWhite,
                  Strokes strokes = Strokes::Scaled);
    TVectorCanvas(const TVectorCanvas&) = delete;
    TVectorCanvas& operator=(const TVectorCanvas&) = delete;

    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void Arc(const TRect& box, TPoint from, TPoint to) override;
    void FillPolygon(std::span<const TPoint> points) override;
    void FillRect(const TRect& rect) override;
    void SetPixel(int32_t x, int32_t y, ColorValue color) override;
    void TextOut(int32_t x, int32_t y, std::string_view text) override;
    TTextMetrics TextMetrics(std::string_view text) override;
    void Draw(int32_t x, int32_t y, const TBitmap& source) override;

private:
    // The painter, smoothing as this canvas's strokes ask; false when it paints nothing.
    bool Ready();
    QColor Ink(ColorValue color) const;
    QPen ThinPen(ColorValue color) const;
    QPen WidePen(int32_t width) const;
    void DrawThinLine(TPoint from, TPoint to);
    void Hatch(std::span<const TPoint> polygon);

    QPainter& painter_;
    TRect device_;
    bool blackAndWhite_;
    bool hairline_;
    TPoint penPosition_;
    TQtFontCache fonts_;
};
