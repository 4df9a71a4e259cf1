#include "editor/work_sheet.h"

#include "platform/qt_canvas.h"

#include <QCoreApplication>
#include <QPainter>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWheelEvent>

#include <cmath>

namespace {

// For the start-up benchmark: FORMULA_EDITOR_QUIT_AFTER_FIRST_PAINT=1 ends the program once the
// sheet has shown a drawn picture, which happens first when the window's start-up step is done.
void QuitIfTimingStartUp()
{
    static const bool quitAfterFirstPaint = qEnvironmentVariable("FORMULA_EDITOR_QUIT_AFTER_FIRST_PAINT") == "1";
    if (quitAfterFirstPaint)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace

TCanvas& TSheetCanvas::Target()
{
    TCanvas& target = sheet_.bitmap_->Canvas();
    target.Pen = Pen;
    target.Brush = Brush;
    target.Font = Font;
    sheet_.PictureChanged();
    return target;
}

void TSheetCanvas::MoveTo(int32_t x, int32_t y) { Target().MoveTo(x, y); }
void TSheetCanvas::LineTo(int32_t x, int32_t y) { Target().LineTo(x, y); }
void TSheetCanvas::Arc(const TRect& box, TPoint from, TPoint to) { Target().Arc(box, from, to); }
void TSheetCanvas::FillPolygon(std::span<const TPoint> points) { Target().FillPolygon(points); }
void TSheetCanvas::FillRect(const TRect& rect) { Target().FillRect(rect); }
void TSheetCanvas::SetPixel(int32_t x, int32_t y, ColorValue color) { Target().SetPixel(x, y, color); }
void TSheetCanvas::TextOut(int32_t x, int32_t y, std::string_view text) { Target().TextOut(x, y, text); }
TTextMetrics TSheetCanvas::TextMetrics(std::string_view text) { return Target().TextMetrics(text); }
// Repaints of small areas during a drag must not repaint the whole sheet on screen.
void TSheetCanvas::Draw(int32_t x, int32_t y, const TBitmap& source)
{
    TCanvas& target = sheet_.bitmap_->Canvas();
    target.Draw(x, y, source);
    const QRect area(x, y, source.Width(), source.Height());
    sheet_.PictureChanged(&area);
}

TWorkSheet::TWorkSheet(QWidget* parent)
    : QWidget(parent), bitmap_(std::make_unique<TBitmap>(1, 1)), canvas_(*this)
{
    setObjectName("imgWork");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // the right button opens the window's own pop-up on the press
    setContextMenuPolicy(Qt::PreventContextMenu);
}

QPoint TWorkSheet::SheetPointOf(const QPointF& widgetPoint) const
{
    return {static_cast<int>(std::floor(widgetPoint.x() / zoom_)), static_cast<int>(std::floor(widgetPoint.y() / zoom_))};
}

// The middle of the sheet pixel, so that the pointer placed there reads back as that pixel.
QPoint TWorkSheet::GlobalPointOf(int x, int y) const
{
    return mapToGlobal(QPoint(x * zoom_ + zoom_ / 2, y * zoom_ + zoom_ / 2));
}

void TWorkSheet::SetZoom(int zoom)
{
    zoom_ = std::max(zoom, 1);
    setFixedSize(bitmap_->Width() * zoom_, bitmap_->Height() * zoom_);
    update();
}

void TWorkSheet::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = SheetPointOf(event->position());
    if (mouse_.Press)
        mouse_.Press(event->button(), event->modifiers(), p.x(), p.y());
}

void TWorkSheet::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = SheetPointOf(event->position());
    if (mouse_.Move)
        mouse_.Move(p.x(), p.y());
}

void TWorkSheet::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || !mouse_.Zoom) {
        event->ignore();
        return;
    }
    constexpr int kWheelStep = 120;  // one notch
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / kWheelStep;
    wheelAngle_ %= kWheelStep;
    if (steps != 0)
        mouse_.Zoom(steps, event->position().toPoint());
    event->accept();
}

void TWorkSheet::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = SheetPointOf(event->position());
    if (mouse_.Release)
        mouse_.Release(p.x(), p.y());
}

void TWorkSheet::SetSheetSize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == bitmap_->Width() && height == bitmap_->Height())
        return;
    bitmap_ = std::make_unique<TBitmap>(width, height);
    pictureDrawn_ = false;
    setFixedSize(width * zoom_, height * zoom_);
}

// A redraw makes thousands of drawing calls; one update() for them all keeps it fast.
void TWorkSheet::PictureChanged(const QRect* area)
{
    pictureDrawn_ = true;
    if (repaintRequested_)
        return;
    if (area) {
        update(area->x() * zoom_, area->y() * zoom_, area->width() * zoom_, area->height() * zoom_);
        return;
    }
    repaintRequested_ = true;
    update();
}

void TWorkSheet::paintEvent(QPaintEvent* event)
{
    repaintRequested_ = false;
    QPainter painter(this);
    // the sheet pixels under the area, each drawn as a square of the zoom's size
    const QRect shown = event->rect();
    const QRect source(QPoint(shown.left() / zoom_, shown.top() / zoom_),
                       QPoint(shown.right() / zoom_, shown.bottom() / zoom_));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(source.topLeft() * zoom_, source.size() * zoom_), BitmapImage(*bitmap_), source);
    if (pictureDrawn_)
        QuitIfTimingStartUp();
}
