/*
 * Paints a flat rectangle widget from a stored colour and pattern, and places such a widget,
 * without an outline, behind a field as its shadow.
 */
#include "dialogs/shape.h"

#include "platform/color_value.h"
#include "platform/qt_canvas.h"

#include <QPainter>

namespace {

constexpr int kShadowOffset = 4;

}  // namespace

TShape::TShape(QWidget* parent, const QColor& brush, bool outlined)
    : QWidget(parent), brush_(brush), outlined_(outlined)
{
}

void TShape::SetBrush(const QColor& color, Qt::BrushStyle style)
{
    brush_ = color;
    style_ = style;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (style_ != Qt::SolidPattern)
        painter.fillRect(rect(), Qt::white);
    painter.fillRect(rect(), QBrush(brush_, style_));
    if (!outlined_)
        return;
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the rectangle given, so a 20-wide widget passes
    // 19 to keep its right edge visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

TShape* AddFieldShadow(QWidget* field)
{
    auto* shadow = new TShape(field->parentWidget(), ToQColor(SystemColor(kSystemButtonShadow)), false);
    shadow->setGeometry(field->geometry().translated(kShadowOffset, kShadowOffset));
    shadow->stackUnder(field);
    return shadow;
}
