#pragma once

#include "platform/color_value.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

// The spectrum picture, 123 x 86: the hue runs across through red, yellow, green, cyan, blue
// and magenta back to red; the lightness runs down from near white through the full colours to
// near black.
QImage SpectrumPicture();

// A field showing the spectrum that tells the colour under a point. It does nothing on the
// mouse itself: its owner reads ColorAt from the field's mouse events.
class TmColor : public QWidget {
public:
    explicit TmColor(QWidget* parent);

    // The picture's pixel at (x, y), remembered with its place; a point outside the picture,
    // its left column and top row included, gives the colour read last (black at first).
    ColorValue ColorAt(int x, int y);
    ColorValue PickedColor() const { return pickedColor_; }
    QPoint Marker() const { return marker_; }

    // On: the field takes the picture's size.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    // On: a small plus marks the place of the last colour read.
    bool DrawMarker() const { return drawMarker_; }
    void SetDrawMarker(bool on);

    const QImage& Spectrum() const { return spectrum_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage spectrum_;
    bool autoSize_ = true;
    bool drawMarker_ = false;
    ColorValue pickedColor_ = kColorBlack;
    QPoint marker_{-10, -10};
};
