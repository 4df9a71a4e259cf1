#pragma once

#include "platform/bitmap.h"
#include "platform/canvas.h"

#include <QWidget>

#include <functional>
#include <memory>

class TWorkSheet;

// Draws on the sheet's picture and has the changed part shown.
class TSheetCanvas : public TCanvas {
public:
    explicit TSheetCanvas(TWorkSheet& sheet) : sheet_(sheet) {}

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
    // The picture's canvas with this canvas's pen, brush and font.
    TCanvas& Target();

    TWorkSheet& sheet_;
};

// What the window does with the mouse on the sheet; positions are sheet pixels.
struct TSheetMouseHandlers {
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> Press;
    std::function<void(int x, int y)> Move;
    std::function<void(int x, int y)> Release;
    // Ctrl with the wheel: steps in or out around the widget point under the pointer.
    std::function<void(int steps, QPoint widgetPoint)> Zoom;
};

// The work sheet: a picture of the sheet's size that the formula is drawn on and that the
// window shows as it is, or magnified a whole number of times without smoothing.
class TWorkSheet : public QWidget {
public:
    explicit TWorkSheet(QWidget* parent);

    void SetMouseHandlers(TSheetMouseHandlers handlers) { mouse_ = std::move(handlers); }
    // Sheet pixels and the screen meet only here.
    QPoint SheetPointOf(const QPointF& widgetPoint) const;
    QPoint GlobalPointOf(int x, int y) const;

    void SetSheetSize(int width, int height);
    // Each sheet pixel shows as zoom x zoom pixels.
    void SetZoom(int zoom);
    int Zoom() const { return zoom_; }
    int SheetWidth() const { return bitmap_->Width(); }
    int SheetHeight() const { return bitmap_->Height(); }
    TCanvas& Canvas() { return canvas_; }
    const TBitmap& Picture() const { return *bitmap_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class TSheetCanvas;

    // Notes a drawing on the picture and asks for a repaint of the area drawn on, or of the
    // whole picture when area is null, once until the next paint.
    void PictureChanged(const QRect* area = nullptr);

    std::unique_ptr<TBitmap> bitmap_;
    TSheetCanvas canvas_;
    TSheetMouseHandlers mouse_;
    int zoom_ = 1;
    int wheelAngle_ = 0;  // of a fine wheel, until it makes a whole step
    bool pictureDrawn_ = false;      // something has been drawn on the picture since it was made
    bool repaintRequested_ = false;  // a paint is due; asking again only costs time
};
