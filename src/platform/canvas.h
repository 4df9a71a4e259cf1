#pragma once

#include "platform/color_value.h"
#include "platform/geometry.h"
#include "platform/pen_brush.h"
#include "platform/text_metrics.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TBitmap;

// A font as items ask for it: a family name that fontconfig resolves, a size in points
// (0 for the platform's default size).
// Text in the family "Symbol" is bytes of the Symbol font encoding ('a' draws as alpha), in
// TeX's byte fonts ("cmsy10") TeX's positions (tex_byte_font.h).
struct TFont {
    std::string Name = "Times New Roman";
    int32_t Size = 10;
    bool Bold = false;
    bool Italic = false;
    ColorValue Color = kColorBlack;
    friend bool operator==(const TFont&, const TFont&) = default;
};

struct TSize {
    int32_t Width = 0;
    int32_t Height = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// A drawing surface with the rules the drawing code relies on: LineTo leaves its end pixel
// out, Arc runs counter-clockwise from the ray through the first point to the ray through
// the second, polygons fill by the alternate rule, text has a transparent background, and
// nothing is antialiased. Colour values, system colours included, are resolved when drawn.
class TCanvas {
public:
    virtual ~TCanvas() = default;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    virtual void MoveTo(int32_t x, int32_t y) = 0;
    virtual void LineTo(int32_t x, int32_t y) = 0;
    // The part of the ellipse inscribed in box from the ray through from to the ray through to.
    virtual void Arc(const TRect& box, TPoint from, TPoint to) = 0;
    // Fills with Brush, no outline.
    virtual void FillPolygon(std::span<const TPoint> points) = 0;
    virtual void FillRect(const TRect& rect) = 0;
    virtual void SetPixel(int32_t x, int32_t y, ColorValue color) = 0;
    // Text code page 1250 bytes (Symbol encoding in the Symbol font, TeX's positions in TeX's byte
    // fonts), top-left at (x, y).
    virtual void TextOut(int32_t x, int32_t y, std::string_view text) = 0;
    // The text's advance, ascent and descent in Font, as TextOut draws it.
    virtual TTextMetrics TextMetrics(std::string_view text) = 0;
    // Copies the whole source bitmap with its top-left corner at (x, y).
    virtual void Draw(int32_t x, int32_t y, const TBitmap& source) = 0;
};
