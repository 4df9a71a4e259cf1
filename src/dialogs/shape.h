#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with a one-pixel black outline, or without one: the base colours and
// the shadows under the value fields.
class TShape : public QWidget {
public:
    TShape(QWidget* parent, const QColor& brush, bool outlined);

    const QColor& BrushColor() const { return brush_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush_;
    bool outlined_;
};
