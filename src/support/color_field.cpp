/*
 * Computes a picture of hues against lightness once, then reads picked colours back from its
 * pixels. ColorAt stores the colour and its place, and paintEvent puts the marker at that place.
 * ColorAt counts in picture pixels while painting stretches the picture over the whole widget, so
 * the two agree only while the widget has the picture's size.
 */
#include "support/color_field.h"

#include "support/colors.h"
#include "support/lang_texts.h"

#include <QPainter>

namespace {

constexpr int kSpectrumWidth = 123;
constexpr int kSpectrumHeight = 86;
constexpr int kFullSaturation = 240;

}  // namespace

QImage SpectrumPicture()
{
    QImage picture(kSpectrumWidth, kSpectrumHeight, QImage::Format_RGB32);
    for (int y = 0; y < kSpectrumHeight; ++y) {
        // the middle of each row, so the top and bottom rows stop short of white and black
        const int luminance = 240 - (2 * y + 1) * 240 / (2 * kSpectrumHeight);
        for (int x = 0; x < kSpectrumWidth; ++x) {
            // The last column, x = 122, gives hue 122 * 240 / 123 = 238, so the row ends just
            // before hue 240 would repeat the red of hue 0.
            const ColorValue rgb = HLSToRGB(x * 240 / kSpectrumWidth, luminance, kFullSaturation);
            picture.setPixel(x, y, qRgb(RedOf(rgb), GreenOf(rgb), BlueOf(rgb)));
        }
    }
    return picture;
}

TmColor::TmColor(QWidget* parent) : QWidget(parent), spectrum_(SpectrumPicture())
{
    resize(spectrum_.size());
    setAccessibleName(LangText("2902", "Színskála"));
}

ColorValue TmColor::ColorAt(int x, int y)
{
    if (x > 0 && x < spectrum_.width() && y > 0 && y < spectrum_.height()) {
        const QRgb pixel = spectrum_.pixel(x, y);
        pickedColor_ = RgbColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
        marker_ = {x, y};
    }
    return pickedColor_;
}

void TmColor::SetAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        resize(spectrum_.size());
}

void TmColor::SetDrawMarker(bool on)
{
    if (on == drawMarker_)
        return;
    drawMarker_ = on;
    repaint();
}

void TmColor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), spectrum_);
    if (!drawMarker_)
        return;
    // Until a colour is read the marker lies at (-10, -10), so the whole plus falls outside the
    // widget.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    const int x = marker_.x(), y = marker_.y();
    // three rectangles, right and bottom edges left out, that together make a plus
    for (const QRect& bar : {QRect(x - 4, y - 2, 8, 4), QRect(x - 2, y - 4, 4, 8), QRect(x - 2, y - 2, 4, 4)})
        painter.drawRect(bar.adjusted(0, 0, -1, -1));
}
