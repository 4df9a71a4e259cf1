// Delimiters drawn at the height asked, and sized to what they enclose.
#include "tex/tex_layouter.h"
#include "tex/tex_sign_items.h"
#include "tex/tex_symbols.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kRule = 1;
constexpr int32_t kNarrowestBracket = 4;  // pixels of ink

// The heights of cmex10's big delimiters and radicals, \big to \Bigg, in em.
constexpr std::array<double, 4> kTexDelimiterSizes = {1.2, 1.8, 2.4, 3.0};

struct BracketShape {
    TFormulaKind Kind;
    double MinWidth;     // of the ink, in em
    int HeightPerWidth;  // a tall bracket's ink is this many times higher than wide
};

// Round, square and curly brackets are drawn signs; the rest are glyphs or lines.
std::optional<BracketShape> BracketShapeOf(Delimiter d)
{
    switch (d) {
    case Delimiter::LeftParen: return BracketShape{fkOpen1, 0.22, 9};
    case Delimiter::RightParen: return BracketShape{fkClose1, 0.22, 9};
    case Delimiter::LeftBracket: return BracketShape{fkOpen2, 0.25, 8};
    case Delimiter::RightBracket: return BracketShape{fkClose2, 0.25, 8};
    case Delimiter::LeftBrace: return BracketShape{fkOpen3, 0.35, 5};
    case Delimiter::RightBrace: return BracketShape{fkClose3, 0.35, 5};
    default: return std::nullopt;
    }
}

// These four grow as text: DelimiterBox looks the character up with GlyphFor and scales it in
// GlyphOfHeight. Signs and lines are handled before that call.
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
    TexBox box("delimiter");
    box.Height = -top;
    box.Depth = bottom;
    if (const auto shape = BracketShapeOf(delimiter)) {
        // Never so narrow in a script that the curve of a round bracket becomes a bar.
        const int32_t width = std::max({p.Of(shape->MinWidth), height / shape->HeightPerWidth, kNarrowestBracket});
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
    TexBox result("delimiter");
    result.Append(SpaceBox(bearing));
    result.Append(std::move(glyph));
    result.Append(SpaceBox(bearing));
    return result;
}

int TexLayouter::HeightToCover(const TexBox& body, TexStyle style)
{
    const TexSizeParams& p = fonts_.Params(style);
    const int axis = p.Px(TexParam::AxisHeight);
    const int cover = 2 * std::max(body.Height - axis, body.Depth + axis);
    const auto scaled = static_cast<int>(std::lround(cover * p.Value(TexParam::DelimiterFactor)));
    const int needed = std::max(scaled, cover - p.Px(TexParam::DelimiterShortfall));
    return TexDelimiterSize(needed, SmallestDelimiter(style), p);
}

// TeX's text-size parenthesis, the one both looks draw for a "(".
int TexLayouter::SmallestDelimiter(TexStyle style)
{
    const TexTextMeasure& paren = fonts_.Measure(TexRomanFont(fonts_.PointsOf(style)), "(");
    return paren.InkHeight + paren.InkDepth;
}

// The sizes of TeX's extension font, the smallest that reaches; past the largest it grows as an
// extensible delimiter does. So a delimiter around one as tall keeps its size.
int TexDelimiterSize(int needed, int smallest, const TexSizeParams& p)
{
    if (needed <= smallest)
        return smallest;
    for (const double em : kTexDelimiterSizes) {
        if (needed <= p.Of(em))
            return std::max(smallest, p.Of(em));
    }
    return needed;
}

TexBox TexLayouter::Fenced(TexBox body, Delimiter left, Delimiter right, TexStyle style)
{
    const int height = HeightToCover(body, style);
    return Between(DelimiterBox(left, height, style), std::move(body), DelimiterBox(right, height, style));
}
