/*
 * Answers a pixel's colour through a replaceable reader held in one static, and grabs a single
 * pixel from the screen under the point when that reader is empty.
 */
#include "dialogs/screen_pixel.h"

#include "support/colors.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <utility>

namespace {

TScreenPixelReader& Reader()
{
    static TScreenPixelReader reader;
    return reader;
}

std::optional<ColorValue> GrabScreenPixel(QPoint global)
{
    QScreen* screen = QGuiApplication::screenAt(global);
    if (!screen)
        return std::nullopt;
    // The grab counts from the screen's own corner: global (2000, 50) on a screen that starts at
    // (1920, 0) becomes (80, 50).
    const QPoint local = global - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull())
        return std::nullopt;
    const QRgb rgb = pixel.pixel(0, 0);
    return RgbColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

}  // namespace

std::optional<ColorValue> ReadScreenPixel(QPoint global)
{
    return Reader() ? Reader()(global) : GrabScreenPixel(global);
}

void SetScreenPixelReader(TScreenPixelReader reader) { Reader() = std::move(reader); }
