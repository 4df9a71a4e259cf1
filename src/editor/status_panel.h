#pragma once

#include <QLabel>

// A panel of the status bar. A text longer than the panel is cut with an ellipsis where it is
// shown, so no status text ever asks the window for more room; text() keeps it whole.
class TStatusPanel : public QLabel {
public:
    explicit TStatusPanel(QWidget* parent);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
