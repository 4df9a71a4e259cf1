// Delimiters sized to what they enclose, and matrices.
#include "tex/tex_layouter.h"
#include "tex/tex_symbols.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRule = 1;

struct BracketShape {
    TFormulaKind Kind;
    double MinWidth;       // of the ink, in em
    int HeightPerWidth;    // a tall bracket's ink is this many times higher than wide
};

// Round, square and curly brackets are drawn signs; the rest are glyphs or lines.
std::optional<BracketShape> BracketShapeOf(Delimiter d)
{
    switch (d) {
    case Delimiter::LeftParen: return BracketShape{fkOpen1, 0.22, 9};
    case Delimiter::RightParen: return BracketShape{fkClose1, 0.22, 9};
    case Delimiter::LeftBracket: return BracketShape{fkOpen2, 0.25, 8};
    case Delimiter::RightBracket: return BracketShape{fkClose2, 0.25, 8};
    case Delimiter::LeftBrace: return BracketShape{fkOpen3, 0.35, 7};
    case Delimiter::RightBrace: return BracketShape{fkClose3, 0.35, 7};
    default: return std::nullopt;
    }
}

char32_t GlyphCharacterOf(Delimiter d)
{
    switch (d) {
    case Delimiter::LeftAngle: return U'\u2329';
    case Delimiter::RightAngle: return U'\u232A';
    case Delimiter::Slash: return U'/';
    case Delimiter::Backslash: return U'\\';
    default: return 0;
    }
}

}  // namespace

TexBox TexLayouter::DelimiterBox(Delimiter delimiter, int height, TexStyle style)
{
    const TexSizeParams& p = fonts_.Params(style);
    const int32_t bearing = std::max(1, p.Of(0.08));
    const int32_t top = -p.Px(TexParam::AxisHeight) - height / 2;
    const int32_t bottom = top + height;
    TexBox box;
    box.Height = -top;
    box.Depth = bottom;
    if (const auto shape = BracketShapeOf(delimiter)) {
        const int32_t width = std::max(p.Of(shape->MinWidth), height / shape->HeightPerWidth);
        box.AddItem(SignItemWithInk(shape->Kind, {bearing, top, bearing + width, bottom}));
        box.Width = width + 2 * bearing;
        return box;
    }
    const int32_t gap = std::max(2, p.Of(0.12));
    switch (delimiter) {
    case Delimiter::None: return SpaceBox(p.Px(TexParam::NullDelimiterSpace));
    case Delimiter::Bar:
    case Delimiter::DoubleBar: {
        const int count = delimiter == Delimiter::Bar ? 1 : 2;
        for (int i = 0; i < count; ++i)
            box.AddItem(SignItemWithInk(fkVLine, {bearing + i * gap, top, bearing + i * gap + kRule, bottom}));
        box.Width = 2 * bearing + (count - 1) * gap + kRule;
        return box;
    }
    case Delimiter::LeftFloor:
    case Delimiter::RightFloor:
    case Delimiter::LeftCeil:
    case Delimiter::RightCeil: {
        // A stem and one arm: at the foot for a floor, at the head for a ceiling.
        const bool left = delimiter == Delimiter::LeftFloor || delimiter == Delimiter::LeftCeil;
        const bool floor = delimiter == Delimiter::LeftFloor || delimiter == Delimiter::RightFloor;
        const int32_t arm = std::max(p.Of(0.25), 3);
        const int32_t stem = left ? bearing : bearing + arm - kRule;
        const int32_t row = floor ? bottom - kRule : top;
        box.AddItem(SignItemWithInk(fkVLine, {stem, top, stem + kRule, bottom}));
        const int32_t armLeft = left ? stem + kRule : bearing;
        const int32_t armRight = left ? bearing + arm : stem;
        box.AddItem(SignItemWithInk(fkHLine, {armLeft, row, armRight, row + kRule}));
        box.Width = arm + 2 * bearing;
        return box;
    }
    default: break;
    }
    TexBox glyph = GlyphOfHeight(GlyphFor(GlyphCharacterOf(delimiter)), height, style);
    TexBox result = SpaceBox(bearing);
    result.Append(std::move(glyph));
    result.Append(SpaceBox(bearing));
    return result;
}

int TexLayouter::HeightToCover(const TexBox& body, TexStyle style)
{
    const TexSizeParams& p = fonts_.Params(style);
    const int axis = p.Px(TexParam::AxisHeight);
    const int cover = 2 * std::max(body.Height - axis, body.Depth + axis) + 2;  // a pixel past either end
    const auto scaled = static_cast<int>(std::lround(cover * p.Value(TexParam::DelimiterFactor)));
    const TexTextMeasure& paren = fonts_.Measure({kTexTextFontName, p.Points(), false, false, kColorBlack}, "(");
    return std::max({scaled, cover - p.Px(TexParam::DelimiterShortfall), paren.InkHeight + paren.InkDepth});
}

TexBox TexLayouter::Fenced(TexBox body, Delimiter left, Delimiter right, TexStyle style)
{
    const int height = HeightToCover(body, style);
    return Between(DelimiterBox(left, height, style), std::move(body), DelimiterBox(right, height, style));
}

TexBox TexLayouter::Delimited(const DelimitedNucleus& delimited, TexStyle style)
{
    return Fenced(List(delimited.body, style), delimited.left, delimited.right, style);
}

TexBox TexLayouter::Matrix(const MatrixNucleus& matrix, TexStyle style)
{
    const TexStyle cellStyle(style.Text().Level());
    const TexSizeParams& p = fonts_.Params(cellStyle);
    std::vector<std::vector<TexBox>> cells;
    std::vector<int32_t> widths(matrix.columns.size(), 0);
    std::vector<int32_t> heights;
    std::vector<int32_t> depths;
    for (const auto& row : matrix.rows) {
        auto& boxes = cells.emplace_back();
        // Every row is at least as tall as a strut of the line pitch, 1.2 em.
        int32_t height = p.Of(0.84);
        int32_t depth = p.Of(0.36);
        for (size_t c = 0; c < row.size(); ++c) {
            TexBox& cell = boxes.emplace_back(List(row[c], cellStyle));
            if (c < widths.size())
                widths[c] = std::max(widths[c], cell.Width);
            height = std::max(height, cell.Height);
            depth = std::max(depth, cell.Depth);
        }
        heights.push_back(height);
        depths.push_back(depth);
    }
    int32_t total = 0;
    for (size_t r = 0; r < heights.size(); ++r)
        total += heights[r] + depths[r];
    const int32_t columnGap = p.Of(1.0);
    TexBox body;
    body.Height = p.Px(TexParam::AxisHeight) + total / 2;
    body.Depth = total - body.Height;
    int32_t y = -body.Height;
    for (size_t r = 0; r < cells.size(); ++r) {
        y += heights[r];
        int32_t x = 0;
        for (size_t c = 0; c < cells[r].size() && c < widths.size(); ++c) {
            TexBox& cell = cells[r][c];
            const int32_t room = widths[c] - cell.Width;
            const ColumnAlign align = matrix.columns[c];
            const int32_t offset = align == ColumnAlign::Left ? 0 : (align == ColumnAlign::Right ? room : room / 2);
            body.Put(std::move(cell), x + offset, y);
            x += widths[c] + columnGap;
        }
        y += depths[r];
    }
    for (size_t c = 0; c < widths.size(); ++c)
        body.Width += widths[c] + (c > 0 ? columnGap : 0);
    if (matrix.left == Delimiter::None && matrix.right == Delimiter::None)
        return body;
    return Fenced(std::move(body), matrix.left, matrix.right, style);
}
