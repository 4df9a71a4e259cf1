/*
 * Turns a composite symbol's placed glyphs into one filled sign. The places become font glyphs,
 * their outlines are joined into a single closed polygon, and that polygon is shifted so that its
 * ink box starts at zero. The offsets taken away by the shift are returned beside the sign, so a
 * caller can set the ink back relative to the pen and the baseline.
 */
#include "formula/tex_symbol_sign.h"

#include "platform/glyph_outline.h"
#include "platform/tex_byte_font.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

std::vector<PlacedGlyph> Glyphs(const TexCompositeSymbol& symbol)
{
    std::vector<PlacedGlyph> glyphs;
    for (int i = 0; i < symbol.Count; ++i) {
        const TexGlyphPlace& place = symbol.Places[static_cast<size_t>(i)];
        // Places hold thousandths: an X of 500 becomes 0.5.
        glyphs.push_back({TexFontName(place.Font), TexFontByte(place.Position), place.X / 1000.0, place.Raise / 1000.0});
    }
    return glyphs;
}

// The contours as one polygon for the alternate rule: each after the first is reached from the
// first one's start and left back to it, so the joining edges, run both ways, cancel out.
std::vector<TPoint> Joined(const std::vector<std::vector<TPoint>>& contours)
{
    std::vector<TPoint> joined;
    // Needs at least one contour; the caller returns before this when there is none.
    const TPoint start = contours.front().front();
    for (const std::vector<TPoint>& contour : contours) {
        joined.insert(joined.end(), contour.begin(), contour.end());
        joined.push_back(contour.front());
        joined.push_back(start);
    }
    return joined;
}

TRect Extent(const std::vector<TPoint>& points)
{
    // The box starts inside out, so the first point sets all four sides.
    TRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const TPoint p : points)
        box = {std::min(box.Left, p.X), std::min(box.Top, p.Y), std::max(box.Right, p.X), std::max(box.Bottom, p.Y)};
    return box;
}

}  // namespace

std::optional<TexSymbolSign> TexCompositeSign(const TexCompositeSymbol& symbol)
{
    const std::vector<PlacedGlyph> glyphs = Glyphs(symbol);
    const std::vector<std::vector<TPoint>> contours = GlyphOutlines(glyphs, kTexSignUnitsPerEm);
    if (contours.empty())
        return std::nullopt;
    const std::vector<TPoint> outline = Joined(contours);
    const TRect ink = Extent(outline);
    TLibRegion region;
    region.RegionKind = rkClosed;
    region.Brush = {bsSolid, kColorBlack};
    for (const TPoint p : outline)
        region.Points.push_back({p.X - ink.Left, p.Y - ink.Top, pkLine});
    // An ink top of -700 gives a baseline 700 below it, matching points measured from the top.
    TexSymbolSign result{{}, ink.Left, -ink.Top, symbol.Advance};
    result.Sign.Name = std::string(symbol.Name);
    result.Sign.Width = ink.Right - ink.Left;
    result.Sign.Height = ink.Bottom - ink.Top;
    result.Sign.AddRegion(region);
    return result;
}
