#include "dialogs/picture_button.h"

#include <QPainter>

namespace {

constexpr int kFocusInset = 3;

}  // namespace

TPictureButton::TPictureButton(QWidget* parent, const QIcon& glyph, const QString& caption) : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    SetCaption(caption);
    if (glyph.isNull()) {
        setText(caption);
    } else {
        setIcon(glyph);
        setIconSize(glyph.availableSizes().value(0));
    }
}

void TPictureButton::SetCaption(const QString& caption)
{
    setToolTip(caption);
    // a picture has no words of its own: a screen reader names the button by its caption
    setAccessibleName(caption);
}

// Drawn here rather than by the style, which may show the focus only after a key has moved it.
void TPictureButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QRect frame = rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1);
    if (isDown())
        frame.translate(1, 1);
    // every other pixel, as the desktop's own focus frames
    QPen dots(palette().color(QPalette::ButtonText), 1);
    dots.setDashPattern({1, 1});
    QPainter painter(this);
    painter.setPen(dots);
    painter.drawRect(frame);
}
