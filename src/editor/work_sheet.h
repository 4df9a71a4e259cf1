#pragma once

#include "editor/sheet_accessibility.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the window does with the mouse on the sheet; positions are sheet pixels.
struct TSheetMouseHandlers {
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> Press;
    std::function<void(int x, int y)> Move;
    std::function<void(int x, int y)> Release;
    // Ctrl with the wheel: steps in or out around the widget point under the pointer.
    std::function<void(int steps, QPoint widgetPoint)> Zoom;
};

// How the window has the sheet drawn; positions are sheet pixels.
struct TSheetPainters {
    // Repaints a sheet area in its place on the sheet's picture, pixel for pixel.
    std::function<void(TCanvas& picture, const TRect& area)> Pixels;
    // Draws a sheet area as shapes with its corner at (0, 0): the background and the items on
    // content, the grid and the selection marks on marks.
    std::function<void(TCanvas& content, TCanvas& marks, const TRect& area)> Shapes;
    // Draws the rubber band's outline on marks.
    std::function<void(TCanvas& marks, const TRect& band)> Band;
};

// The work sheet: shows the formula that the window's painters draw, at 100 % or magnified a
// whole number of times, in one of two ways. With exact pixels each sheet pixel is kept in a
// picture of the sheet's size and shown as a square without smoothing; otherwise the formula
// is drawn as shapes at the screen's own resolution, smoothed, its marks one screen pixel wide.
// Either way only the areas the window invalidates are drawn anew.
class TWorkSheet : public QWidget {
public:
    explicit TWorkSheet(QWidget* parent);

    void SetMouseHandlers(TSheetMouseHandlers handlers) { mouse_ = std::move(handlers); }
    void SetPainters(TSheetPainters painters) { painters_ = std::move(painters); }
    // Sheet pixels and the screen meet only here.
    QPoint SheetPointOf(const QPointF& widgetPoint) const;
    QPoint GlobalPointOf(int x, int y) const;

    void SetSheetSize(int width, int height);
    // Each sheet pixel shows as zoom x zoom pixels.
    void SetZoom(int zoom);
    int Zoom() const { return zoom_; }
    void SetExactPixels(bool exact);
    bool ExactPixels() const { return exact_; }
    int SheetWidth() const { return bitmap_->Width(); }
    int SheetHeight() const { return bitmap_->Height(); }

    // The area looks different now; it is drawn anew when next shown.
    void Invalidate(const TRect& area);
    void InvalidateAll();
    // The rubber band shown over the formula while it is dragged, or none.
    void SetRubberBand(std::optional<TRect> band);
    // The sheet at 100 %, each pixel as shown, brought up to date.
    const TBitmap& Picture();
    // What a screen reader hears as the sheet's description: the describer is asked again only
    // after the sheet was invalidated, as every change of the formula or the selection makes it.
    void SetDescriber(std::function<QString()> describe) { description_.SetDescriber(std::move(describe)); }
    QString Description() { return description_.Text(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    TRect SheetArea() const { return {0, 0, SheetWidth(), SheetHeight()}; }
    QRect ShownRect(const TRect& area) const;
    TRect SheetAreaUnder(const QRect& shown) const;
    // Draws the area anew without the formula having changed: the rubber band's outline.
    void RedrawArea(const TRect& area);
    void InvalidateOutline(const TRect& box);
    // Draws the areas invalidated since into the picture.
    void DrawPending();
    void PaintPixels(QPainter& painter, const QRegion& region);
    void PaintShapes(QPainter& painter, const QRegion& region);

    std::unique_ptr<TBitmap> bitmap_;
    TSheetPainters painters_;
    TSheetMouseHandlers mouse_;
    std::vector<TRect> pending_;  // areas of the picture to draw anew, in either way of showing
    std::optional<TRect> band_;
    TSheetDescription description_{*this};
    int zoom_ = 1;
    bool exact_ = true;
    int wheelAngle_ = 0;  // of a fine wheel, until it makes a whole step
    bool drawn_ = false;  // the formula has been asked for since the picture was made
};
