/*
 * Paints the pictures with QPainter on transparent pixmaps each time one is asked for, keeping no
 * cached copy. The two button glyphs share one helper, which sets up pixmap and painter and lends
 * the painter to a drawing callback. The eyedropper and the emblem paint on pixmaps of their own,
 * and the cursor is made from the eyedropper picture.
 */
#include "dialogs/color_pictures.h"

#include <QPainter>

#include <array>
#include <functional>

namespace {

constexpr QSize kGlyphSize(21, 22);
constexpr QSize kEyedropperSize(18, 17);
// The line drawing starts at this point and PickCursor makes it the hot spot; moved in one place
// only, the cursor would point beside its visible tip.
constexpr QPoint kEyedropperTip(1, 15);
constexpr int kEmblemSize = 40;

QPixmap Transparent(QSize size)
{
    QPixmap picture(size);
    // A new pixmap has undefined contents, so it must be filled before anything is drawn on it.
    picture.fill(Qt::transparent);
    return picture;
}

QIcon ButtonGlyph(const std::function<void(QPainter&)>& draw)
{
    QPixmap picture = Transparent(kGlyphSize);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(picture);
}

}  // namespace

QIcon OkButtonGlyph()
{
    return ButtonGlyph([](QPainter& painter) {
        painter.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const std::array<QPoint, 3> tick = {QPoint(4, 11), QPoint(9, 16), QPoint(17, 5)};
        painter.drawPolyline(tick.data(), static_cast<int>(tick.size()));
    });
}

QIcon CancelButtonGlyph()
{
    return ButtonGlyph([](QPainter& painter) {
        painter.setPen(QPen(QColor(192, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(5, 5, 16, 16);
        painter.drawLine(16, 5, 5, 16);
    });
}

// A pipette lying from its tip at the bottom left to its bulb at the top right.
QPixmap EyedropperPicture()
{
    QPixmap picture = Transparent(kEyedropperSize);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(kEyedropperTip, QPoint(4, 12));
    painter.setPen(QPen(Qt::darkGray, 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(4, 12, 11, 5);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPoint(13, 3), 3, 3);
    painter.drawLine(8, 5, 12, 9);
    return picture;
}

QCursor PickCursor() { return QCursor(EyedropperPicture(), kEyedropperTip.x(), kEyedropperTip.y()); }

// Three by three colour squares on a white ground.
QPixmap PaletteEmblem()
{
    static constexpr std::array<QRgb, 9> kColors = {0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF,
                                                    0xFF00FF, 0x000000, 0x808080, 0xFFFFFF};
    QPixmap picture = Transparent({kEmblemSize, kEmblemSize});
    QPainter painter(&picture);
    painter.fillRect(0, 0, kEmblemSize, kEmblemSize, Qt::white);
    painter.setPen(Qt::black);
    for (int i = 0; i < static_cast<int>(kColors.size()); ++i) {
        // fromRgb ignores the alpha byte, so these values without one still give opaque colours.
        painter.setBrush(QColor::fromRgb(kColors[static_cast<size_t>(i)]));
        // The one-pixel outline makes a square 11 pixels wide, so a step of 13 leaves gaps of 2.
        // For i = 5, column 2 and row 1 give (28, 15).
        painter.drawRect(2 + 13 * (i % 3), 2 + 13 * (i / 3), 10, 10);
    }
    return picture;
}
