/*
 * Draws the picture for a tool button on a small bitmap and turns it into an icon. Apart from the
 * selection pointer, a sample item of the wanted kind is set up and drawn by the formula's own
 * code, so a change to that drawing shows here too. Last, the white background is made
 * transparent.
 */
#include "editor/tool_icons.h"

#include "formula/formula_document.h"
#include "platform/bitmap.h"
#include "platform/qt_canvas.h"

#include <QImage>
#include <QPixmap>

namespace {

constexpr int kIconWidth = 24;
constexpr int kIconHeight = 22;

// A small right arrow for the user-sign tool: a shaft and a filled head.
TLibItem ArrowSign()
{
    // The shaft runs at y 6, half the sign's height, and ends at x 14, inside the head that starts
    // at x 12, so no gap shows between them.
    TLibItem sign;
    sign.Width = 20;
    sign.Height = 12;
    TLibRegion shaft;
    shaft.Points = {{0, 6, pkLine}, {14, 6, pkLine}};
    shaft.Pen.Width = 2;
    TLibRegion head;
    head.RegionKind = rkClosed;
    head.Brush.Color = kColorBlack;
    head.Points = {{12, 0, pkLine}, {20, 6, pkLine}, {12, 12, pkLine}};
    sign.AddRegion(shaft);
    sign.AddRegion(head);
    return sign;
}

// The selection tool has no item of its own: a mouse pointer.
void DrawPointer(TCanvas& canvas)
{
    const TPoint pointer[] = {{8, 3}, {8, 18}, {11, 15}, {14, 20}, {16, 19}, {13, 14}, {17, 14}};
    canvas.Brush = {bsSolid, kColorBlack};
    canvas.FillPolygon(pointer);
}

TFormulaItem IconItem(int kind)
{
    TFormulaItem item;
    TmFormula::InitNewItem(item, 0, 0, static_cast<TFormulaKind>(kind));
    // Leaves a margin of 3 at the sides and 2 above and below: the item spans 3 to 21 by 2 to 20.
    // The symbol kind below takes nearly the whole picture instead.
    item.Rect = {3, 2, kIconWidth - 3, kIconHeight - 2};
    if (kind == fkText) {
        item.Text = "Ab";
        item.FontSize = 9;
    } else if (kind == fkSymbol) {
        item.Text = "ab";
        item.FontSize = 9;
        item.Rect = {1, 1, kIconWidth, kIconHeight};
    } else if (kind == fkUser) {
        item.Sign = std::make_unique<TLibItem>(ArrowSign());
    } else if (kind == fkBound) {
        item.Color = kColorBlack;
    }
    return item;
}

// White is the background the picture is drawn on; it becomes the button's own.
QPixmap WithoutBackground(const QImage& image)
{
    // The format must have an alpha channel, or the cleared pixels could not be transparent.
    QImage picture = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Only pure white is cleared, inside the drawing as well as around it; a nearly white
            // pixel stays.
            if (picture.pixel(x, y) == qRgb(255, 255, 255))
                picture.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return QPixmap::fromImage(picture);
}

}  // namespace

QIcon ToolIcon(int kind)
{
    TBitmap bitmap(kIconWidth, kIconHeight);
    if (kind == fkSelect) {
        DrawPointer(bitmap.Canvas());
    } else {
        TmFormula formula;
        // The item is only drawn, not added to the formula, which is here just for its drawing
        // code.
        TFormulaItem item = IconItem(kind);
        formula.DrawItem(bitmap.Canvas(), {}, item, false, true);
    }
    return QIcon(WithoutBackground(BitmapImage(bitmap)));
}
