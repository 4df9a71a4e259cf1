/*
 * Adds to a Qt tool button a glyph strip cut into icon pictures and a focus frame drawn at its
 * owner's request. Both setters only store state and refresh the button; paintEvent reads the
 * frame flag.
 */
#include "support/timer_speed_button.h"

#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace {

constexpr int kFocusInset = 3;

}  // namespace

TmTimerSBtn::TmTimerSBtn(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRepeatDelay(kRepeatDelay);
    setAutoRepeatInterval(kRepeatInterval);
}

void TmTimerSBtn::SetShowFocusRect(bool show)
{
    showFocusRect_ = show;
    update();
}

void TmTimerSBtn::SetGlyph(const QPixmap& glyphs, int count)
{
    // The whole strip is kept because SetNumGlyphs cuts it again with another count.
    glyphs_ = glyphs;
    // At least one picture is assumed, which also keeps the division below from dividing by zero.
    numGlyphs_ = std::max(count, 1);
    QIcon icon;
    if (!glyphs.isNull()) {
        const int width = glyphs.width() / numGlyphs_;
        const QPixmap normal = glyphs.copy(0, 0, width, glyphs.height());
        icon.addPixmap(normal, QIcon::Normal);
        // with one picture Qt greys it for the disabled button
        if (numGlyphs_ > 1)
            icon.addPixmap(glyphs.copy(width, 0, width, glyphs.height()), QIcon::Disabled);
        setIconSize(normal.size());
    }
    setIcon(icon);
}

void TmTimerSBtn::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    if (!showFocusRect_)
        return;
    QStyleOptionFocusRect option;
    // initFrom sets the option's rectangle to the whole widget, so the inset has to follow it.
    option.initFrom(this);
    option.rect = rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
    if (isDown())
        option.rect.translate(1, 1);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
