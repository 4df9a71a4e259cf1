#include "editor/work_sheet.h"

#include "platform/qt_canvas.h"
#include "platform/vector_canvas.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Many small areas cost more to draw one by one than their union, which looks the same.
constexpr size_t kMaxPendingAreas = 32;

// For the start-up benchmark: FORMULA_EDITOR_QUIT_AFTER_FIRST_PAINT=1 ends the program once the
// sheet has shown a drawn picture, which happens first when the window's start-up step is done.
void QuitIfTimingStartUp()
{
    static const bool quitAfterFirstPaint = qEnvironmentVariable("FORMULA_EDITOR_QUIT_AFTER_FIRST_PAINT") == "1";
    if (quitAfterFirstPaint)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

bool Contains(const TRect& outer, const TRect& inner)
{
    return outer.Left <= inner.Left && inner.Right <= outer.Right && outer.Top <= inner.Top &&
           inner.Bottom <= outer.Bottom;
}

}  // namespace

TWorkSheet::TWorkSheet(QWidget* parent) : QWidget(parent), bitmap_(std::make_unique<TBitmap>(1, 1))
{
    setObjectName("imgWork");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // the right button opens the window's own pop-up on the press
    setContextMenuPolicy(Qt::PreventContextMenu);
    InstallSheetAccessibility();
}

QPoint TWorkSheet::SheetPointOf(const QPointF& widgetPoint) const
{
    return {static_cast<int>(std::floor(widgetPoint.x() / zoom_)),
            static_cast<int>(std::floor(widgetPoint.y() / zoom_))};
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
    pending_.clear();
    if (drawn_)
        pending_.push_back(SheetArea());
    setFixedSize(width * zoom_, height * zoom_);
}

QRect TWorkSheet::ShownRect(const TRect& area) const
{
    return {area.Left * zoom_, area.Top * zoom_, (area.Right - area.Left) * zoom_, (area.Bottom - area.Top) * zoom_};
}

// The sheet pixels that an area of the widget shows, wholly or in part.
TRect TWorkSheet::SheetAreaUnder(const QRect& shown) const
{
    return {shown.left() / zoom_, shown.top() / zoom_, shown.right() / zoom_ + 1, shown.bottom() / zoom_ + 1};
}

void TWorkSheet::Invalidate(const TRect& area)
{
    description_.Changed();
    RedrawArea(area);
}

void TWorkSheet::RedrawArea(const TRect& area)
{
    const TRect shown = IntersectRect(area, SheetArea());
    if (IsEmptyRect(shown))
        return;
    drawn_ = true;
    update(ShownRect(shown));
    // an area inside one already due is drawn with it, and the other way round
    if (std::any_of(pending_.begin(), pending_.end(), [&](const TRect& due) { return Contains(due, shown); }))
        return;
    std::erase_if(pending_, [&](const TRect& due) { return Contains(shown, due); });
    pending_.push_back(shown);
    if (pending_.size() > kMaxPendingAreas) {
        TRect all{};
        for (const TRect& due : pending_)
            all = UnionRect(all, due);
        pending_ = {all};
    }
}

void TWorkSheet::SetExactPixels(bool exact)
{
    exact_ = exact;
    update();
}

void TWorkSheet::InvalidateAll()
{
    description_.Changed();
    drawn_ = true;
    pending_ = {SheetArea()};
    update();
}

// The four sides, a pixel wider on each hand: a band of no width still draws a pixel beside it.
void TWorkSheet::InvalidateOutline(const TRect& box)
{
    RedrawArea({box.Left - 1, box.Top - 1, box.Right + 1, box.Top + 1});
    RedrawArea({box.Left - 1, box.Bottom - 2, box.Right + 1, box.Bottom + 1});
    RedrawArea({box.Left - 1, box.Top - 1, box.Left + 1, box.Bottom + 1});
    RedrawArea({box.Right - 2, box.Top - 1, box.Right + 1, box.Bottom + 1});
}

void TWorkSheet::SetRubberBand(std::optional<TRect> band)
{
    if (band == band_)
        return;
    if (band_)
        InvalidateOutline(*band_);
    band_ = band;
    if (band_)
        InvalidateOutline(*band_);
}

// The band lies over whatever was drawn anew; drawing it again where it already was changes nothing.
void TWorkSheet::DrawPending()
{
    if (pending_.empty() || !painters_.Pixels)
        return;
    for (const TRect& area : std::exchange(pending_, {}))
        painters_.Pixels(bitmap_->Canvas(), area);
    if (band_ && painters_.Band)
        painters_.Band(bitmap_->Canvas(), *band_);
}

const TBitmap& TWorkSheet::Picture()
{
    DrawPending();
    return *bitmap_;
}

void TWorkSheet::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (exact_)
        PaintPixels(painter, event->region());
    else
        PaintShapes(painter, event->region());
    if (drawn_)
        QuitIfTimingStartUp();
}

// The picture's pixels under each area, each drawn as a square of the zoom's size.
void TWorkSheet::PaintPixels(QPainter& painter, const QRegion& region)
{
    DrawPending();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage& picture = BitmapImage(*bitmap_);
    for (const QRect& shown : region) {
        const TRect area = SheetAreaUnder(shown);
        const QRect source(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top);
        painter.drawImage(QRect(source.topLeft() * zoom_, source.size() * zoom_), picture, source);
    }
}

// Each area drawn anew as shapes: the painter carries the screen's pixel ratio, so a sheet
// pixel covers zoom x ratio screen pixels. The grid, the marks and the band stay hairlines.
void TWorkSheet::PaintShapes(QPainter& painter, const QRegion& region)
{
    if (!drawn_ || !painters_.Shapes) {
        painter.fillRect(region.boundingRect(), Qt::white);
        return;
    }
    for (const QRect& shown : region) {
        const TRect area = IntersectRect(SheetAreaUnder(shown), SheetArea());
        if (IsEmptyRect(area))
            continue;
        const int32_t width = area.Right - area.Left, height = area.Bottom - area.Top;
        painter.save();
        painter.setClipRect(shown);
        painter.scale(zoom_, zoom_);
        painter.translate(area.Left, area.Top);
        TVectorCanvas content(painter, width, height, false);
        TVectorCanvas marks(painter, width, height, false, TVectorCanvas::Strokes::Hairline);
        painters_.Shapes(content, marks, area);
        painter.restore();
    }
    if (!band_ || !painters_.Band)
        return;
    painter.setClipRegion(region);
    painter.scale(zoom_, zoom_);
    TVectorCanvas marks(painter, SheetWidth(), SheetHeight(), false, TVectorCanvas::Strokes::Hairline);
    painters_.Band(marks, *band_);
}
