#include "platform/vector_canvas.h"

#include "platform/arc_raster.h"
#include "platform/bitmap_encoding.h"
#include "platform/hatch_lines.h"
#include "platform/line_raster.h"
#include "platform/pen_rules.h"
#include "platform/qt_canvas.h"
#include "platform/tex_byte_font.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

QPolygonF PolygonOf(std::span<const TPoint> points)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (TPoint p : points)
        polygon << QPointF(p.X, p.Y);
    return polygon;
}

}  // namespace

TVectorCanvas::TVectorCanvas(QPainter& painter, int32_t width, int32_t height, bool blackAndWhite, Strokes strokes)
    : painter_(painter),
      device_{0, 0, width, height},
      blackAndWhite_(blackAndWhite),
      hairline_(strokes == Strokes::Hairline)
{
    if (painter_.isActive())
        painter_.setBackgroundMode(Qt::TransparentMode);
}

bool TVectorCanvas::Ready()
{
    if (!painter_.isActive())
        return false;
    // Set on each call because another canvas sharing the painter may have left the opposite
    // setting.
    painter_.setRenderHint(QPainter::Antialiasing, !hairline_);
    return true;
}

QColor TVectorCanvas::Ink(ColorValue color) const
{
    const QColor ink = ToQColor(color);
    return blackAndWhite_ && ink != QColor(Qt::white) ? QColor(Qt::black) : ink;
}

// A hairline is Qt's cosmetic pen: one device pixel whatever the painter's scale.
QPen TVectorCanvas::ThinPen(ColorValue color) const
{
    // Flat caps end a stroke exactly at its end points, which DrawThinLine relies on to cover
    // whole pixel steps and no more.
    return QPen(Ink(color), hairline_ ? 0 : 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// Wide pens draw solid whatever their style, with round ends and joins, as on the bitmap.
QPen TVectorCanvas::WidePen(int32_t width) const
{
    return QPen(Ink(Pen.Color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void TVectorCanvas::MoveTo(int32_t x, int32_t y) { penPosition_ = {x, y}; }

void TVectorCanvas::LineTo(int32_t x, int32_t y)
{
    // The position moves even when nothing is drawn, so a clear pen or an inactive painter does
    // not disturb the lines that follow.
    const TPoint from = std::exchange(penPosition_, TPoint{x, y});
    // Dropping zero-length lines also keeps DrawThinLine from dividing by zero steps.
    if (Pen.Style == psClear || from == penPosition_ || !Ready())
        return;
    const int32_t width = DrawnPenWidth(Pen);
    if (width == 1) {
        DrawThinLine(from, penPosition_);
        return;
    }
    painter_.setPen(WidePen(width));
    painter_.drawLine(QLineF(from.X, from.Y, penPosition_.X, penPosition_.Y));
}

// Step i of the bitmap's line sets the pixel whose centre lies on the exact line at i + 1/2
// pixels from the start, so a run of steps is the piece of that line, moved to the pixel
// centres, from half a step before its first step to half a step after its last.
void TVectorCanvas::DrawThinLine(TPoint from, TPoint to)
{
    // Widened to double before subtracting, since the difference of two far-apart int32_t values
    // could overflow.
    const double dx = static_cast<double>(to.X) - from.X;
    const double dy = static_cast<double>(to.Y) - from.Y;
    const double steps = std::max(std::abs(dx), std::abs(dy));
    // From (0,0) to (4,2) there are 4 steps. A run of steps 0 to 3 is drawn from at(-0.5) = (0,
    // 0.25) to at(3.5) = (4, 2.25), so the column of the end pixel, from x = 4 to 5, stays free.
    const auto at = [&](double step) {
        return QPointF(from.X + 0.5 + dx * step / steps, from.Y + 0.5 + dy * step / steps);
    };
    QPainterPath path;
    // The pen style's dashes are already cut into the runs, which is why the path is stroked with
    // a solid pen.
    for (const StepRun& run : ThinLineRuns(from, to, device_, DashesOf(Pen.Style))) {
        path.moveTo(at(static_cast<double>(run.First) - 0.5));
        path.lineTo(at(static_cast<double>(run.Last) + 0.5));
    }
    if (path.isEmpty())
        return;
    painter_.strokePath(path, ThinPen(Pen.Color));
}

void TVectorCanvas::Arc(const TRect& box, TPoint from, TPoint to)
{
    if (Pen.Style == psClear || !Ready())
        return;
    const int32_t width = DrawnPenWidth(Pen);
    const std::optional<EllipseArc> arc = ArcBetweenRays(ArcEllipseBox(box, Pen), from, to);
    if (!arc)
        return;
    // a one-pixel pen runs through the centres of the pixels the bitmap sets
    const double shift = width == 1 ? 0.5 : 0;
    const QRectF ellipse(arc->CentreX - arc->RadiusX + shift, arc->CentreY - arc->RadiusY + shift, 2 * arc->RadiusX,
                         2 * arc->RadiusY);
    QPainterPath path;
    // Moving to the arc's start first keeps arcTo from adding a straight line from the path's
    // origin.
    path.arcMoveTo(ellipse, arc->StartDegrees);
    path.arcTo(ellipse, arc->StartDegrees, arc->SpanDegrees);
    QPen pen = width == 1 ? ThinPen(Pen.Color) : WidePen(width);
    const std::span<const int32_t> dashes = DashesOf(Pen.Style);
    // Qt counts dash lengths in pen widths, so a pen one unit wide takes the pattern's numbers
    // unchanged. Wider pens stay solid.
    if (width == 1 && !dashes.empty())
        pen.setDashPattern(QList<qreal>(dashes.begin(), dashes.end()));
    painter_.strokePath(path, pen);
}

void TVectorCanvas::FillPolygon(std::span<const TPoint> points)
{
    if (Brush.Style == bsClear || points.size() < 3 || !Ready())
        return;
    if (IsHatchStyle(Brush.Style)) {
        Hatch(points);
        return;
    }
    // Without a pen only the interior is painted. Under the odd-even rule, areas that the outline
    // covers twice stay empty.
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Ink(Brush.Color));
    painter_.drawPolygon(PolygonOf(points), Qt::OddEvenFill);
}

// Callers have already passed Ready, so the painter is active and its smoothing is set. All lines
// go into one path and are stroked once, in the brush's colour.
void TVectorCanvas::Hatch(std::span<const TPoint> polygon)
{
    QPainterPath path;
    for (const LineSegment& line : HatchLines(polygon, Brush.Style, device_)) {
        path.moveTo(line.X1, line.Y1);
        path.lineTo(line.X2, line.Y2);
    }
    if (!path.isEmpty())
        painter_.strokePath(path, ThinPen(Brush.Color));
}

void TVectorCanvas::FillRect(const TRect& rect)
{
    const TRect area{std::max(rect.Left, device_.Left), std::max(rect.Top, device_.Top),
                     std::min(rect.Right, device_.Right), std::min(rect.Bottom, device_.Bottom)};
    if (Brush.Style == bsClear || IsEmptyRect(area) || !Ready())
        return;
    if (IsHatchStyle(Brush.Style)) {
        const TPoint corners[] = {
            {area.Left, area.Top}, {area.Right, area.Top}, {area.Right, area.Bottom}, {area.Left, area.Bottom}};
        Hatch(corners);
        return;
    }
    painter_.fillRect(QRectF(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top), Ink(Brush.Color));
}

void TVectorCanvas::SetPixel(int32_t x, int32_t y, ColorValue color)
{
    if (x < device_.Left || x >= device_.Right || y < device_.Top || y >= device_.Bottom || !Ready())
        return;
    if (hairline_) {
        painter_.setPen(ThinPen(color));
        // The half unit puts the point at the pixel's centre: pixel (3,4) is marked at (3.5, 4.5).
        painter_.drawPoint(QPointF(x + 0.5, y + 0.5));
        return;
    }
    painter_.fillRect(QRectF(x, y, 1, 1), Ink(color));
}

void TVectorCanvas::TextOut(int32_t x, int32_t y, std::string_view text)
{
    if (!FontsAvailable() || !Ready())
        return;
    const TQtFontCache::Fonts& fonts = fonts_.Of(Font);
    const QPointF baseline(x, static_cast<double>(y) + fonts.Metrics.ascent());
    const QString drawn = ToDrawnText(text, Font.Name);
    if (IsTexByteFont(Font.Name)) {
        // An SVG names a text's font without carrying it, and TeX's fonts are seldom installed:
        // their glyphs go as outlines, filled unsmoothed as the bitmap draws text.
        QPainterPath outline;
        outline.setFillRule(Qt::WindingFill);  // as glyph outlines are filled, overlapping contours and all
        outline.addText(baseline, fonts.Font, drawn);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.fillPath(outline, Ink(Font.Color));
        return;
    }
    painter_.setFont(fonts.Font);
    painter_.setPen(Ink(Font.Color));
    painter_.drawText(baseline, drawn);
}

TTextMetrics TVectorCanvas::TextMetrics(std::string_view text) { return fonts_.Measure(Font, text); }

void TVectorCanvas::Draw(int32_t x, int32_t y, const TBitmap& source)
{
    const QImage& image = BitmapImage(source);
    if (image.isNull() || !Ready())
        return;
    painter_.drawImage(QPointF(x, y), blackAndWhite_ ? ToMonochrome(image) : image);
}
