#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with a one-pixel black outline, or without one: the base colours and
// the shadows under the value fields. A hatched brush draws its lines on white.
class TShape : public QWidget {
public:
    TShape(QWidget* parent, const QColor& brush, bool outlined);

    const QColor& BrushColor() const { return brush_; }
    Qt::BrushStyle BrushStyle() const { return style_; }
    void SetBrush(const QColor& color, Qt::BrushStyle style = Qt::SolidPattern);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush_;
    Qt::BrushStyle style_ = Qt::SolidPattern;
    bool outlined_;
};

// The shadow of a field: a rectangle of the button-shadow colour 4 pixels right of and below
// it, lying under it. The field must have its place already.
TShape* AddFieldShadow(QWidget* field);
