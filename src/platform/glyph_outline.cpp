/*
 * Turns glyphs into integer polygons: each glyph becomes a path at a fixed size, the paths join
 * into one outline, and its subpaths are scaled to the caller's units and rounded.
 */
#include "platform/glyph_outline.h"

#include "platform/qt_canvas.h"

#include <QPainterPath>
#include <QRawFont>

#include <cmath>
#include <string>

namespace {

// Qt flattens a curve to within half a unit: a glyph this many units high flattens to 0.5 % of its em.
constexpr double kFlatteningEm = 100;

QPainterPath GlyphPath(const PlacedGlyph& glyph)
{
    QFont font = ToQFont(TFont{std::string(glyph.FontName)});
    // Hinting would fit the shapes to the pixel grid of this one size.
    font.setHintingPreference(QFont::PreferNoHinting);
    QRawFont raw = QRawFont::fromFont(font);
    raw.setPixelSize(kFlatteningEm);
    const char byte = static_cast<char>(glyph.Byte);
    const QList<quint32> indexes = raw.glyphIndexesForString(ToDrawnText(std::string_view(&byte, 1), glyph.FontName));
    if (indexes.isEmpty())
        return {};
    // Y grows downwards, so a raise of 0.5 em moves the path by -50.
    return raw.pathForGlyph(indexes.front()).translated(glyph.X * kFlatteningEm, -glyph.Raise * kFlatteningEm);
}

// With 1000 units to an em the scale is 10, so 12.34 becomes 123. Neighbours that round to the
// same point are kept once.
std::vector<TPoint> Contour(const QPolygonF& polygon, double scale)
{
    std::vector<TPoint> contour;
    for (const QPointF p : polygon) {
        const TPoint point{static_cast<int32_t>(std::lround(p.x() * scale)), static_cast<int32_t>(std::lround(p.y() * scale))};
        if (contour.empty() || !(contour.back() == point))
            contour.push_back(point);
    }
    if (contour.size() > 1 && contour.front() == contour.back())
        contour.pop_back();
    return contour;
}

}  // namespace

std::vector<std::vector<TPoint>> GlyphOutlines(std::span<const PlacedGlyph> glyphs, int32_t unitsPerEm)
{
    std::vector<std::vector<TPoint>> contours;
    if (!FontsAvailable())
        return contours;
    QPainterPath outline;
    for (const PlacedGlyph& glyph : glyphs)
        outline.addPath(GlyphPath(glyph));
    for (const QPolygonF& polygon : outline.toSubpathPolygons()) {
        std::vector<TPoint> contour = Contour(polygon, unitsPerEm / kFlatteningEm);
        // Fewer than three points enclose no area, as when rounding shrinks a tiny contour.
        if (contour.size() >= 3)
            contours.push_back(std::move(contour));
    }
    return contours;
}
