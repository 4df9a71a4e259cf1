/*
 * Carries out canvas calls on a Qt paint device through one QPainter that the constructor begins.
 * The drawing calls take their colours, widths and styles from the current Pen, Brush and Font at
 * the moment of the call, so a change shows from the next call on. Lines and arcs one pixel wide
 * are worked out as lists of pixels and plotted as points, while wider ones are stroked by Qt.
 * Most calls first clip their extent to the device and stop when nothing is left. With a painter
 * that never began, nothing is drawn, but the pen position still moves.
 */
#include "platform/qt_canvas.h"

#include "platform/arc_raster.h"
#include "platform/color_rgb.h"
#include "platform/cp1250.h"
#include "platform/line_raster.h"
#include "platform/pen_rules.h"
#include "platform/symbol_encoding.h"
#include "platform/tex_byte_font.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineF>
#include <QList>
#include <QPolygon>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A family with the Greek letters and mathematical signs the Symbol encoding stands for.
const char* const kSymbolDrawingFamily = "DejaVu Serif";
// Bounds that keep absurd sizes from files cheap to draw.
constexpr int64_t kMaxFontPixels = 2000;
// A font of size 0 takes the platform's default text size, that of the window's own texts.
constexpr int64_t kDefaultFontPoints = 8;
// QPainter::drawArc takes angles in sixteenths of a degree, so a whole turn is 5760.
constexpr int kFullCircle16 = 360 * 16;

// NoBrush is the value by which FillPolygon and FillRect know that there is nothing to fill. A
// style not listed here fills solid.
Qt::BrushStyle BrushPattern(int32_t brushStyle)
{
    switch (brushStyle) {
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;  // "\\\\": upper left to lower right
    case bsBDiagonal: return Qt::BDiagPattern;  // "////"
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}

QString FromCp1250(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    // The cast to unsigned char comes first because char may be signed, and a byte from 0x80 up
    // would then reach the lookup as a negative number.
    for (char byte : bytes)
        text += QChar(static_cast<char16_t>(Cp1250ToUnicode(static_cast<unsigned char>(byte))));
    return text;
}

QString FromSymbolEncoding(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes) {
        const char32_t c = SymbolToUnicode(static_cast<unsigned char>(byte));
        // A skipped byte leaves no gap, so the result can be shorter than the input and positions
        // in the two need not match.
        if (c != kNoSymbolCharacter)
            text += QChar(static_cast<char16_t>(c));
    }
    return text;
}

QString FromTexByteFont(std::string_view bytes, std::string_view fontName)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes) {
        if (const std::optional<char16_t> c = TexByteFontCharacter(fontName, static_cast<unsigned char>(byte)))
            text += QChar(*c);
    }
    return text;
}

// Intersection of a rectangle given by wide coordinates with the device; empty when apart.
TRect ClipTo(const TRect& device, int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    // Clamping happens in 64 bits and only then narrows, so sums beyond the int32_t range land on
    // the device's edge instead of wrapping round.
    const auto clamp = [](int64_t v, int32_t low, int32_t high) {
        return static_cast<int32_t>(std::clamp<int64_t>(v, low, high));
    };
    // A rectangle apart from the device collapses onto its edge: on a device 100 wide, 150 to 200
    // becomes 100 to 100, which IsEmpty reports.
    return {clamp(left, device.Left, device.Right), clamp(top, device.Top, device.Bottom),
            clamp(right, device.Left, device.Right), clamp(bottom, device.Top, device.Bottom)};
}

// Right and bottom lie just outside the rectangle, so equal edges already mean empty, and so do
// edges in reverse order.
bool IsEmpty(const TRect& rect) { return rect.Right <= rect.Left || rect.Bottom <= rect.Top; }

}  // namespace

// A plain QCoreApplication fails the cast just as a missing application does.
bool FontsAvailable() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

QColor ToQColor(ColorValue value)
{
    // Red is in the lowest byte and blue in the third: 0x00FF8000 gives red 0, green 128, blue
    // 255.
    const auto rgb = static_cast<uint32_t>(ColorValueToRgb(value));
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

QFont ToQFont(const TFont& font)
{
    QFont result;
    // The Symbol font's bytes reach Qt as Unicode characters from ToDrawnText, so they need a
    // family that has those characters, not the one named in the font.
    result.setFamily(font.Name == kSymbolFontName ? QString::fromLatin1(kSymbolDrawingFamily) : FromCp1250(font.Name));
    // A negative size counts by its magnitude. Widening before std::abs matters for the lowest
    // int32_t, whose magnitude does not fit in 32 bits.
    const int64_t points = font.Size == 0 ? kDefaultFontPoints : std::abs(static_cast<int64_t>(font.Size));
    // Points are 1/72 inch and pixels 1/96 inch here, so 12 points give 16 pixels.
    const int64_t pixels = MulDivRound(points, 96, 72);
    // Qt accepts only pixel sizes above zero, hence the lower bound of 1.
    result.setPixelSize(static_cast<int>(std::clamp<int64_t>(pixels, 1, kMaxFontPixels)));
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setKerning(false);
    // TeX's byte fonts draw their own glyphs alone: a byte they have none for stays blank, as in TeX
    result.setStyleStrategy(IsTexByteFont(font.Name) ? QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging)
                                                     : QFont::NoAntialias);
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

// TextOut and MeasureIn both convert through here, so a text is measured in the same characters it
// is drawn in.
QString ToDrawnText(std::string_view bytes, std::string_view fontName)
{
    if (fontName == kSymbolFontName)
        return FromSymbolEncoding(bytes);
    return IsTexByteFont(fontName) ? FromTexByteFont(bytes, fontName) : FromCp1250(bytes);
}

TQtCanvas::TQtCanvas(QPaintDevice& device)
{
    // Returning early leaves the painter inactive, which is the state the drawing methods test
    // before they touch it.
    if (device.width() <= 0 || device.height() <= 0 || !painter_.begin(&device))
        return;
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    // The gaps of a hatched brush and the ground behind a text keep what was drawn there before.
    painter_.setBackgroundMode(Qt::TransparentMode);
}

TRect TQtCanvas::DeviceRect() const
{
    // The painter has no device while it is inactive.
    const QPaintDevice* device = painter_.device();
    return device == nullptr ? TRect{} : TRect{0, 0, device->width(), device->height()};
}

int32_t TQtCanvas::PenWidth() const { return DrawnPenWidth(Pen); }

void TQtCanvas::MoveTo(int32_t x, int32_t y) { penPosition_ = {x, y}; }

void TQtCanvas::LineTo(int32_t x, int32_t y)
{
    // The position moves before any test, so a clear pen or an inactive painter still leaves the
    // next segment starting at the right point.
    const TPoint from = std::exchange(penPosition_, TPoint{x, y});
    if (!painter_.isActive() || Pen.Style == psClear || from == penPosition_)
        return;
    if (PenWidth() == 1)
        DrawThinLine(from, penPosition_);
    else
        DrawWideLine(from, penPosition_);
}

// Dashes are applied on this thin path alone. No dash position is handed over from one segment to
// the next.
void TQtCanvas::DrawThinLine(TPoint from, TPoint to)
{
    DrawPixels(ThinLinePixels(from, to, DeviceRect(), DashesOf(Pen.Style)));
}

void TQtCanvas::DrawPixels(const std::vector<TPoint>& pixels)
{
    if (pixels.empty())
        return;
    std::vector<QPoint> points;
    points.reserve(pixels.size());
    for (TPoint p : pixels)
        points.emplace_back(p.X, p.Y);
    // A cosmetic pen keeps each point one device pixel large whatever transformation the painter
    // has.
    QPen pen(ToQColor(Pen.Color), 1);
    pen.setCosmetic(true);
    painter_.setPen(pen);
    painter_.drawPoints(points.data(), static_cast<int>(points.size()));
}

// Wide pens draw solid whatever their style, with round ends and joins, as Windows draws them.
void TQtCanvas::DrawWideLine(TPoint from, TPoint to)
{
    const int32_t width = PenWidth();
    // The box is widened by the pen's full width on each side, plus 1 because right and bottom are
    // exclusive: (10,10) to (50,10) with width 3 reaches 7 to 54 across and 7 to 14 down. It only
    // decides whether to draw; the line itself keeps its ends.
    const TRect reach =
        ClipTo(DeviceRect(), int64_t{std::min(from.X, to.X)} - width, int64_t{std::min(from.Y, to.Y)} - width,
               int64_t{std::max(from.X, to.X)} + width + 1, int64_t{std::max(from.Y, to.Y)} + width + 1);
    if (IsEmpty(reach))
        return;
    painter_.setPen(QPen(ToQColor(Pen.Color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.drawLine(QLineF(from.X, from.Y, to.X, to.Y));
}

void TQtCanvas::Arc(const TRect& box, TPoint from, TPoint to)
{
    if (!painter_.isActive() || Pen.Style == psClear)
        return;
    const int32_t width = PenWidth();
    const TRect inner = ArcEllipseBox(box, Pen);
    // The two points give the directions in which the arc starts and ends. Without a result there
    // is no arc to draw.
    const std::optional<EllipseArc> arc = ArcBetweenRays(inner, from, to);
    if (!arc)
        return;
    if (width == 1) {
        DrawPixels(ThinArcPixels(*arc, DeviceRect(), DashesOf(Pen.Style)));
        return;
    }
    const TRect reach = ClipTo(DeviceRect(), int64_t{inner.Left} - width, int64_t{inner.Top} - width,
                               int64_t{inner.Right} + width, int64_t{inner.Bottom} + width);
    if (IsEmpty(reach))
        return;
    painter_.setPen(QPen(ToQColor(Pen.Color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.setBrush(Qt::NoBrush);
    // QRectF wants a corner and a size: centre 50 with radius 20 gives left 30 and width 40.
    const QRectF ellipse(arc->CentreX - arc->RadiusX, arc->CentreY - arc->RadiusY, 2 * arc->RadiusX, 2 * arc->RadiusY);
    // A very short arc would round to a span of 0: 0.02 degrees is 0.32 sixteenths, raised here to
    // 1. The upper bound keeps rounding from passing a full circle. Qt draws positive spans
    // counter-clockwise.
    const int span16 = std::clamp(static_cast<int>(std::lround(arc->SpanDegrees * 16)), 1, kFullCircle16);
    painter_.drawArc(ellipse, static_cast<int>(std::lround(arc->StartDegrees * 16)), span16);
}

void TQtCanvas::FillPolygon(std::span<const TPoint> points)
{
    const Qt::BrushStyle pattern = BrushPattern(Brush.Style);
    // Fewer than three points enclose no area.
    if (!painter_.isActive() || pattern == Qt::NoBrush || points.size() < 3)
        return;
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (TPoint p : points)
        polygon << QPoint(p.X, p.Y);
    // Only the inside is filled; the outline is not stroked, whatever Pen holds.
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(QBrush(ToQColor(Brush.Color), pattern));
    // By the odd-even rule, a part that the outline encloses twice stays unfilled.
    painter_.drawPolygon(polygon, Qt::OddEvenFill);
}

void TQtCanvas::FillRect(const TRect& rect)
{
    const Qt::BrushStyle pattern = BrushPattern(Brush.Style);
    if (!painter_.isActive() || pattern == Qt::NoBrush)
        return;
    // Clipping comes before the subtractions below, so width and height cannot overflow however
    // far apart the given edges are. It does not shift a hatch, since Qt anchors patterns to the
    // painter's brush origin and not to the rectangle.
    const TRect area = ClipTo(DeviceRect(), rect.Left, rect.Top, rect.Right, rect.Bottom);
    if (IsEmpty(area))
        return;
    painter_.fillRect(QRect(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top),
                      QBrush(ToQColor(Brush.Color), pattern));
}

void TQtCanvas::SetPixel(int32_t x, int32_t y, ColorValue color)
{
    const TRect device = DeviceRect();
    if (!painter_.isActive() || x < device.Left || x >= device.Right || y < device.Top || y >= device.Bottom)
        return;
    // The colour comes from the argument, so neither the canvas's Pen nor its style has a say
    // here.
    QPen pen(ToQColor(color), 1);
    pen.setCosmetic(true);
    painter_.setPen(pen);
    painter_.drawPoint(x, y);
}

void TQtCanvas::TextOut(int32_t x, int32_t y, std::string_view text)
{
    // A QImage can be painted on without a QGuiApplication, so an active painter does not prove
    // that there are fonts.
    if (!painter_.isActive() || !FontsAvailable())
        return;
    // The reference points into the cache and holds only until a later lookup empties it, so it is
    // used within this call.
    const TQtFontCache::Fonts& fonts = fonts_.Of(Font);
    const QFontMetrics& metrics = fonts.Metrics;
    const QString drawn = ToDrawnText(text, Font.Name);
    // The widest glyph's width is added to the advance because a slanted last glyph can reach past
    // it.
    const TRect reach = ClipTo(DeviceRect(), x, y, int64_t{x} + metrics.horizontalAdvance(drawn) + metrics.maxWidth(),
                               int64_t{y} + metrics.height());
    if (IsEmpty(reach))
        return;
    painter_.setFont(fonts.Font);
    painter_.setPen(ToQColor(Font.Color));
    // y is the top of the text, but Qt places text by its baseline: with y 100 and an ascent of 11
    // the baseline is at 111.
    painter_.drawText(QPoint(x, y + metrics.ascent()), drawn);
}

// Measuring needs no active painter. Without a QGuiApplication it throws, where TextOut quietly
// draws nothing.
TTextMetrics TQtCanvas::TextMetrics(std::string_view text) { return fonts_.Measure(Font, text); }

void TQtCanvas::Draw(int32_t x, int32_t y, const TBitmap& source)
{
    const QImage& image = BitmapImage(source);
    if (!painter_.isActive() || image.isNull())
        return;
    // The picture is copied pixel for pixel, so its own size is its extent on the device.
    const TRect reach = ClipTo(DeviceRect(), x, y, int64_t{x} + image.width(), int64_t{y} + image.height());
    if (IsEmpty(reach))
        return;
    painter_.drawImage(QPoint(x, y), image);
}
