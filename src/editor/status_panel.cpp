/*
 * Paints a label's text shortened to the width at hand and gives up its minimum width, so a layout
 * may narrow the panel freely.
 */
#include "editor/status_panel.h"

#include <QPainter>
#include <QStyle>

TStatusPanel::TStatusPanel(QWidget* parent) : QLabel(parent) { setFrameStyle(QFrame::Panel | QFrame::Sunken); }

// Only the width is waived; the height still comes from the label.
QSize TStatusPanel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

void TStatusPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    // the room a framed label leaves before its text
    const int indent = frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const QRect area = contentsRect().adjusted(indent, 0, 0, 0);
    // Cut anew at each paint, so a widened panel shows more.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown, foregroundRole());
}
