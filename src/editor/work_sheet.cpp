#include "editor/work_sheet.h"

#include "platform/qt_canvas.h"

#include <QPainter>
#include <QPaintEvent>

TCanvas& TSheetCanvas::Target()
{
    TCanvas& target = sheet_.bitmap_->Canvas();
    target.Pen = Pen;
    target.Brush = Brush;
    target.Font = Font;
    sheet_.update();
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
    setFixedSize(width, height);
}

void TWorkSheet::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), BitmapImage(*bitmap_), event->rect());
}
