// Fractions, roots, accents and big operators.
#include "formula/item_geometry.h"
#include "tex/tex_layouter.h"
#include "tex/tex_symbols.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The box whose part, as part() finds it in a box, comes out at want; a construct over nothing, or
// over less (a negative space), asks for no width or height, never for less.
TRect BoxForPart(const TRect& asked, const std::function<TRect(const TRect&)>& part)
{
    const TRect want{asked.Left, asked.Top, std::max(asked.Left, asked.Right), std::max(asked.Top, asked.Bottom)};
    TRect box = want;
    // Each round moves every side of the box by the error left in the part. If the part is the box
    // less 2 on each side and want is 0,0,10,10, the first round gets 2,2,8,8, the box becomes
    // -2,-2,12,12 and the second round matches. Six rounds bound the search where rounding keeps
    // it from settling.
    for (int round = 0; round < 6; ++round) {
        const TRect got = part(box);
        if (got == want)
            break;
        const TRect next{box.Left + want.Left - got.Left, box.Top + want.Top - got.Top,
                         box.Right + want.Right - got.Right, box.Bottom + want.Bottom - got.Bottom};
        if (next.Right < next.Left || next.Bottom < next.Top)
            break;  // the part is never that small: the box stays the nearest that is not inside out
        box = next;
    }
    return box;
}

// The box becomes the item's rectangle as it is; SignItemWithInk is for strokes that must fill a
// given place.
std::unique_ptr<TFormulaItem> SignItem(TFormulaKind kind, const TRect& box)
{
    auto item = std::make_unique<TFormulaItem>();
    item->Kind = kind;
    item->Rect = box;
    return item;
}

int32_t CentreOffset(int32_t outer, int32_t inner) { return (outer - inner) / 2; }

// The fonts have no large union and intersection: the binary ones, drawn large, stand in.
Glyph LargeOperatorGlyph(const BigOperatorNucleus& op)
{
    if (op.glyph.source != GlyphSource::Missing)
        return op.glyph;
    if (op.kind == BigOperatorKind::Union)
        return GlyphFor(U'\u222A');
    if (op.kind == BigOperatorKind::Intersection)
        return GlyphFor(U'\u2229');
    return op.glyph;
}

}  // namespace

// Searches for the item rectangle whose ink, as SignInkBox finds it for this kind, is the wanted
// one. The extents that the constructs below compute can then rely on where the strokes really
// are.
std::unique_ptr<TFormulaItem> SignItemWithInk(TFormulaKind kind, const TRect& ink)
{
    return SignItem(kind, BoxForPart(ink, [kind](const TRect& box) { return SignInkBox(kind, box); }));
}

// u is how far the numerator's baseline is raised and v how far the denominator's is lowered. Both
// start from the style's parameters and grow only where the parts would come too close to the bar
// or to each other.
TexBox TexLayouter::Fraction(const FractionNucleus& fraction, TexStyle outerStyle)
{
    // A style set by the fraction itself replaces the outer one but keeps its crampedness.
    const TexStyle style = fraction.style ? TexStyle(*fraction.style, outerStyle.Cramped()) : outerStyle;
    const TexSizeParams& p = fonts_.Params(style);
    const bool display = style.IsDisplay();
    TexBox num = List(fraction.numerator, style.FracNum());
    TexBox den = List(fraction.denominator, style.FracDen());
    const int rule = p.Px(TexParam::DefaultRuleThickness);
    int u = p.Px(display ? TexParam::Num1 : (fraction.bar ? TexParam::Num2 : TexParam::Num3));
    int v = p.Px(display ? TexParam::Denom1 : TexParam::Denom2);
    const int barRow = -p.Px(TexParam::AxisHeight);  // y of the bar's top row
    if (fraction.bar) {
        const int clearance = display ? 3 * rule : rule;
        // With the bar's top row at -5, a rule of 1 and a clearance of 3, a numerator of depth 2
        // needs u of at least 5 + 3 + 2 = 10, and a denominator of height 8 needs v of at least -5
        // + 1 + 3 + 8 = 7.
        u = std::max(u, -(barRow - clearance - num.Depth));
        v = std::max(v, barRow + rule + clearance + den.Height);
    } else {
        const int clearance = display ? 7 * rule : 3 * rule;
        // The gap runs from the numerator's lower edge to the denominator's upper edge. The pixels
        // it lacks are shared, the odd one going to u: a gap of 2 for a clearance of 7 raises by 3
        // and lowers by 2.
        const int gap = (v - den.Height) - (num.Depth - u);
        if (gap < clearance) {
            u += (clearance - gap + 1) / 2;
            v += (clearance - gap) / 2;
        }
    }
    const int32_t numWidth = num.Width;
    const int32_t denWidth = den.Width;
    const int32_t width = std::max(numWidth, denWidth);
    // Left free at both ends of the bar, so that it does not touch a neighbour.
    const int32_t side = p.Px(TexParam::NullDelimiterSpace);
    TexBox box;
    box.Width = width + 2 * side;
    box.Height = u + num.Height;
    box.Depth = v + den.Depth;
    box.Put(std::move(num), side + CentreOffset(width, numWidth), -u);
    box.Put(std::move(den), side + CentreOffset(width, denWidth), v);
    if (fraction.bar)
        box.AddItem(SignItemWithInk(fkHLine, {side, barRow, side + width, barRow + rule}));
    if (fraction.left == Delimiter::None && fraction.right == Delimiter::None)
        return box;
    // The height asked for depends on the style alone, not on how tall the fraction came out.
    const int height = p.Px(display ? TexParam::Delim1 : TexParam::Delim2);
    return Between(DelimiterBox(fraction.left, height, style), std::move(box), DelimiterBox(fraction.right, height, style));
}

// Works from the inside out: the radicand sets the opening, the opening sets the item's rectangle,
// and the root's ink in that rectangle sets the extents. An index can only push root and radicand
// to the right, through shift.
TexBox TexLayouter::Radical(const RadicalNucleus& radical, TexStyle style)
{
    const TexSizeParams& p = fonts_.Params(style);
    TexBox body = List(radical.radicand, style.Cramp());
    const int rule = p.Px(TexParam::DefaultRuleThickness);
    // With a rule of 1 and an x-height of 8 this gives 1 + 8 / 4 = 3 in display style; in other
    // styles 1 + 1 / 4 is 1, which is lifted to 2.
    const int clearance = std::max(2, rule + (style.IsDisplay() ? p.Px(TexParam::XHeight) : rule) / 4);
    const int32_t gap = std::max(1, p.Of(0.06));
    // The radicand sits in the root's opening with the clearance under the bar.
    const TRect opening{0, -body.Height - clearance, body.Width + 2 * gap, body.Depth + 1};
    const TRect rootBox = BoxForPart(opening, [](const TRect& box) { return RootGeometryFor(box).Opening; });
    RootGeometry root = RootGeometryFor(rootBox);
    int32_t shift = -root.Ink.Left;  // the root's ink starts the box
    TexBox box;
    if (radical.index) {
        TexBox index = List(*radical.index, TexStyle(MathStyle::ScriptScript));
        // Raised to 60 % of the root's height, kept left of the check's rising stroke.
        const int32_t raise = (root.Ink.Bottom - root.Ink.Top) * 6 / 10 - root.Ink.Bottom;
        const int32_t before = static_cast<int32_t>(std::lround(5 * p.Mu()));
        const int32_t after = static_cast<int32_t>(std::lround(10 * p.Mu()));
        // The largest of three needs wins: the ink must not start left of 0, the index may reach
        // over the ink by no more than after, and one pixel stays free between the index and the
        // bar. With ink at 0, bar at 9, before 1, after 3 and an index 6 wide, they ask for 0, 4
        // and -1, so shift is 4.
        shift = std::max({shift, before + index.Width - after - root.Ink.Left,
                          before + index.Width + 1 - root.Bar.Left});
        // raise counts upwards from the baseline: ink from -20 to 5 gives 25 * 6 / 10 - 5 = 10.
        box.Height = raise + index.Height;
        box.Put(std::move(index), before, -raise);
    }
    box.Put(std::move(body), shift + opening.Left + gap, 0);
    // The same shift as the radicand's keeps that inside the opening.
    box.AddItem(SignItem(fkSqr, OffsetRect(rootBox, shift, 0)), TexLayer::Beneath);
    box.Width = shift + root.Ink.Right;
    // An index may stand higher than the root, so the larger height holds; a rule's thickness is
    // left free above the root's ink.
    box.Height = std::max(box.Height, -root.Ink.Top + rule);
    box.Depth = root.Ink.Bottom;
    return box;
}

// Bar and overline are drawn as rules and return early; the other accents are glyphs centred by
// their ink. In both cases the width stays that of the base, so an accent does not push the
// neighbours away, and the base goes beneath the mark.
TexBox TexLayouter::Accent(const AccentNucleus& accent, TexStyle style)
{
    const TexSizeParams& p = fonts_.Params(style);
    TexBox base = List(accent.base, style.Cramp());
    // A mark over a slanted letter follows half its lean: a correction of 4 moves it 2 to the
    // right.
    const int32_t skew = base.ItalicCorrection / 2;
    const int rule = p.Px(TexParam::DefaultRuleThickness);
    const int32_t gap = std::max(rule, p.Of(0.08));
    TexBox box;
    box.Width = base.Width;
    box.Depth = base.Depth;
    if (accent.kind == AccentKind::Bar || accent.kind == AccentKind::Overline) {
        // With a rule of 1 and a base 10 high, an overline starts at row -10 - 3 - 1 = -14, and
        // the box becomes 15 high, one rule more than the line reaches.
        const int32_t row = -base.Height - (accent.kind == AccentKind::Overline ? 3 * rule : gap) - rule;
        const int32_t inset = accent.kind == AccentKind::Bar ? std::max(1, base.Width / 10) : 0;
        box.AddItem(SignItemWithInk(fkHLine, {skew + inset, row, skew + base.Width - inset, row + rule}));
        box.Height = -row + rule;
        box.Put(std::move(base), 0, 0, TexLayer::Beneath);
        return box;
    }
    Glyph glyph;
    int points = fonts_.PointsOf(style);
    switch (accent.kind) {
    case AccentKind::Hat:
    case AccentKind::WideHat: glyph = GlyphFor(U'^'); break;
    case AccentKind::Tilde:
    case AccentKind::WideTilde: glyph = GlyphFor(U'~'); break;
    case AccentKind::Vec:
        glyph = GlyphFor(U'\u2192');
        points = fonts_.PointsOf(style.Sup());
        break;
    case AccentKind::Dot: glyph = GlyphFor(U'\u02D9'); break;
    default: glyph = GlyphFor(U'\u00A8'); break;
    }
    TexBox mark = Text(std::string(1, static_cast<char>(glyph.byte)), glyph.source == GlyphSource::Symbol,
                       FontStyle::Upright, points);
    // The mark's box does not tell where its ink starts and ends, so that is measured here. Font,
    // size and byte must be the ones given to Text, or the mark is off centre.
    const TexTextMeasure& m = fonts_.Measure(
        {glyph.source == GlyphSource::Symbol ? kTexSymbolFontName : kTexTextFontName, points, false, false, kColorBlack},
        std::string(1, static_cast<char>(glyph.byte)));
    const int32_t inkWidth = m.InkRight - m.InkLeft;
    // The offset is negative for a mark wider than its base: ink of 10 over a base of 6 starts at
    // -2 and overhangs evenly. Taking off InkLeft places the ink there rather than the glyph's
    // origin.
    const int32_t x = skew + CentreOffset(base.Width, inkWidth) - m.InkLeft;
    const int32_t y = -base.Height - gap - mark.Depth;  // the mark's ink bottom a gap over the base
    box.Height = -y + mark.Height;
    box.Put(std::move(mark), x, y);
    box.Put(std::move(base), 0, 0, TexLayer::Beneath);
    return box;
}

// Sums and integrals are drawn as signs stretched to the style's height; other operators are font
// glyphs brought to that height. The extents cover the operator alone, without any limits.
TexBox TexLayouter::BigOperator(const BigOperatorNucleus& op, TexStyle style, SourcePosition where)
{
    const TexSizeParams& p = fonts_.Params(style);
    const bool display = style.IsDisplay();
    const bool integral = op.kind == BigOperatorKind::Integral || op.kind == BigOperatorKind::DoubleIntegral ||
                          op.kind == BigOperatorKind::TripleIntegral || op.kind == BigOperatorKind::ContourIntegral;
    const int32_t height = integral ? p.Of(display ? 2.0 : 1.1) : p.Of(display ? 1.3 : 0.95);
    const int32_t bearing = std::max(1, p.Of(0.08));
    if (!integral && op.kind != BigOperatorKind::Sum) {
        const Glyph glyph = LargeOperatorGlyph(op);
        if (glyph.source == GlyphSource::Missing)
            return StandIn(glyph, FontStyle::Upright, style, where);
        TexBox large = GlyphOfHeight(glyph, height, style);
        // Empty boxes on both sides keep neighbours off the glyph's ink.
        TexBox box = SpaceBox(bearing);
        box.Append(std::move(large));
        box.Append(SpaceBox(bearing));
        return box;
    }
    // Centres the sign on the axis: an axis height of 5 and a height of 26 give a top of -18 and a
    // depth of 8, 13 on either side of the axis.
    const int32_t top = -p.Px(TexParam::AxisHeight) - height / 2;
    TexBox box;
    box.Height = -top;
    box.Depth = top + height;
    if (!integral) {
        const int32_t width = height * 85 / 100;
        box.AddItem(SignItemWithInk(fkSumma, {bearing, top, bearing + width, top + height}));
        box.Width = width + 2 * bearing;
        return box;
    }
    const int32_t width = std::max(p.Of(0.35), height * 3 / 10);
    int count = 1;
    if (op.kind == BigOperatorKind::DoubleIntegral)
        count = 2;
    else if (op.kind == BigOperatorKind::TripleIntegral)
        count = 3;
    // Neighbouring integrals overlap by a quarter of their width. At width 12 and bearing 1, a
    // triple one has signs at 1, 10 and 19 and a box 2 + 18 + 12 = 32 wide.
    const int32_t step = width * 3 / 4;
    for (int i = 0; i < count; ++i) {
        const int32_t left = bearing + i * step;
        box.AddItem(SignItemWithInk(fkInt, {left, top, left + width, top + height}));
    }
    box.Width = 2 * bearing + (count - 1) * step + width;
    if (op.kind == BigOperatorKind::ContourIntegral) {
        // A letter o serves as the ring. A contour integral has a single sign, so centring over
        // one width is enough, and Put leaves the box's extents as they are.
        TexBox ring = CentredOnAxis(Text("o", false, FontStyle::Upright, fonts_.PointsOf(style)), style);
        const int32_t ringWidth = ring.Width;
        box.Put(std::move(ring), bearing + CentreOffset(width, ringWidth), 0);
    }
    return box;
}
