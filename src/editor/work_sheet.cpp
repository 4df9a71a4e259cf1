#include "editor/work_sheet.h"

#include "platform/qt_canvas.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPaintEvent>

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
TSize TSheetCanvas::TextExtent(std::string_view text) { return Target().TextExtent(text); }
void TSheetCanvas::Draw(int32_t x, int32_t y, const TBitmap& source) { Target().Draw(x, y, source); }

TWorkSheet::TWorkSheet(QWidget* parent)
    : QWidget(parent), bitmap_(std::make_unique<TBitmap>(1, 1)), canvas_(*this)
{
    setObjectName("imgWork");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TWorkSheet::SetSheetSize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == bitmap_->Width() && height == bitmap_->Height())
        return;
    bitmap_ = std::make_unique<TBitmap>(width, height);
    pictureDrawn_ = false;
    setFixedSize(width, height);
}

// A redraw makes thousands of drawing calls; one update() for them all keeps it fast.
void TWorkSheet::PictureChanged()
{
    pictureDrawn_ = true;
    if (!repaintRequested_) {
        repaintRequested_ = true;
        update();
    }
}

void TWorkSheet::paintEvent(QPaintEvent* event)
{
    repaintRequested_ = false;
    QPainter painter(this);
    painter.drawImage(event->rect(), BitmapImage(*bitmap_), event->rect());
    if (pictureDrawn_)
        QuitIfTimingStartUp();
}
