#pragma once

// The Qt side of the drawing layer, for platform's sources and for windows that paint;
// formula/ and signs/ draw through canvas.h and bitmap.h only.

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/qt_font_cache.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <string_view>
#include <vector>

// Text needs a running QGuiApplication for its fonts; without one texts are neither drawn nor measured.
bool FontsAvailable();

// The colour a colour value draws in, system colours resolved.
QColor ToQColor(ColorValue value);

// The font a canvas font draws and measures with: pixel size from points at 96 dpi, so that
// sizes do not depend on the screen, size 0 being 8 points; no antialiasing and no kerning, as
// the platform drew text; full hinting, so every glyph advances by whole pixels and a text is
// as wide as its glyphs side by side.
QFont ToQFont(const TFont& font);

// The characters text bytes stand for in a font: the Symbol encoding in the font "Symbol", the
// positions of TeX's byte fonts in those (bytes without a glyph left out in both), code page 1250
// in any other.
QString ToDrawnText(std::string_view bytes, std::string_view fontName);

// The picture of a bitmap, for copying it onto a widget or into another picture.
const QImage& BitmapImage(const TBitmap& bitmap);

// A canvas over a paint device: a QImage, or a widget inside its paint event.
class TQtCanvas final : public TCanvas {
public:
    // The device must outlive the canvas; an empty device gives a canvas that draws nothing.
    explicit TQtCanvas(QPaintDevice& device);
    TQtCanvas(const TQtCanvas&) = delete;
    TQtCanvas& operator=(const TQtCanvas&) = delete;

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
    TRect DeviceRect() const;
    int32_t PenWidth() const;
    void DrawThinLine(TPoint from, TPoint to);
    void DrawPixels(const std::vector<TPoint>& pixels);
    void DrawWideLine(TPoint from, TPoint to);

    QPainter painter_;
    TPoint penPosition_;
    TQtFontCache fonts_;
};
