#include "dialogs/shape.h"

#include <QPainter>

TShape::TShape(QWidget* parent, const QColor& brush, bool outlined)
    : QWidget(parent), brush_(brush), outlined_(outlined)
{
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), brush_);
    if (!outlined_)
        return;
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
