// Glyphs, words and the stand-ins for characters the fonts lack.
#include "formula/tex_symbol_glyphs.h"
#include "formula/text_box.h"
#include "tex/tex_failure.h"
#include "tex/tex_layouter.h"
#include "tex/tex_symbols.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr char32_t kCdots = U'\u22EF';
constexpr char32_t kEllipsis = U'\u2026';

// None also covers characters that are no floor or ceiling, and StandIn then goes on to its next
// try.
Delimiter FloorOrCeiling(char32_t c)
{
    switch (c) {
    case U'\u2308': return Delimiter::LeftCeil;
    case U'\u2309': return Delimiter::RightCeil;
    case U'\u230A': return Delimiter::LeftFloor;
    case U'\u230B': return Delimiter::RightFloor;
    default: return Delimiter::None;
    }
}

// How the user typed the character, for the message: its control word when it has one.
std::string TypedAs(char32_t c)
{
    const TexSymbol* symbol = FindSymbolByUnicode(c);
    return symbol != nullptr ? std::string(1, '\\').append(symbol->name) : QString::fromUcs4(&c, 1).toStdString();
}

}  // namespace

TexBox TexLayouter::Text(const std::string& bytes, bool symbolFont, FontStyle font, int points)
{
    return TextInFont(bytes, symbolFont ? kTexSymbolFontName : kTexTextFontName, font, points);
}

TexBox TexLayouter::Word(const std::string& bytes, FontStyle font, int points)
{
    if (const std::optional<std::string_view> own = WordFontInLook(look_, bytes, font))
        return TextInFont(bytes, *own, font, points);
    return Text(bytes, false, font, points);
}

// The item and the box come from one measure but differ in size: the item's rectangle follows the
// font's line, the box's height and depth follow the ink.
TexBox TexLayouter::TextInFont(const std::string& bytes, std::string_view fontName, FontStyle font, int points)
{
    const bool bold = font == FontStyle::Bold || font == FontStyle::BoldItalic;
    const bool italic = font == FontStyle::Italic || font == FontStyle::BoldItalic;
    const TFont drawn{std::string(fontName), points, bold, italic, kColorBlack};
    const TexTextMeasure& m = fonts_.Measure(drawn, bytes);
    const int fontIndex = TexItemFontIndex(fontName);
    auto item = std::make_unique<TFormulaItem>();
    item->Kind = fontIndex == kTexSymbolFontIndex ? fkSymbol : fkText;
    item->Text = bytes;
    item->FontIndex = fontIndex;
    item->FontSize = points;
    item->Bold = drawn.Bold;
    item->Italic = drawn.Italic;
    // The drawing writes the glyphs kTextInset inside the box, the baseline an ascent below.
    // Ink reaching out of the advance (a slanted f) widens the box, so neighbours keep clear of it.
    const int32_t lead = std::max(0, -m.InkLeft);
    const TSize size = TextBoxAround(m.Line);
    // With the inset taken off, the glyphs' origin lands at x = lead and their baseline at y 0.
    const int32_t left = lead - kTextInset;
    const int32_t top = -m.Line.Ascent - kTextInset;
    item->Rect = {left, top, left + size.Width, top + size.Height};
    TexBox box("text");
    // With InkLeft -2, Advance 10 and InkRight 12, lead is 2, the width 2 + 12 = 14 and the italic
    // correction 12 - 10 = 2.
    box.Width = lead + std::max(m.Line.Advance, m.InkRight);
    box.Height = m.InkHeight;
    box.Depth = m.InkDepth;
    box.ItalicCorrection = std::max(0, m.InkRight - m.Line.Advance);
    // Scripts starts its shifts from 0 for such a box, however tall the ink is.
    box.SingleCharacter = true;
    box.AddItem(std::move(item));
    return box;
}

// Composites are looked up by the glyph as asked, before Drawn picks the one for the look. A glyph
// still missing after that goes to StandIn, which may come back here for the ellipsis.
TexBox TexLayouter::GlyphBox(const Glyph& asked, FontStyle askedFont, TexStyle style, SourcePosition where)
{
    if (const TexCompositeSymbol* composite = ComposedInLook(asked, askedFont))
        return CompositeBox(*composite, style);
    const auto [glyph, font] = Drawn(asked, askedFont);
    if (glyph.source == GlyphSource::Missing)
        return StandIn(glyph, style, where);
    return TextInFont(std::string(1, static_cast<char>(glyph.byte)), GlyphFontName(glyph), font,
                      fonts_.PointsOf(style));
}

TexBox TexLayouter::StandIn(const Glyph& glyph, TexStyle style, SourcePosition where)
{
    if (glyph.unicode == kCdots) {
        const Glyph ellipsis = GlyphFor(kEllipsis);
        // Without this test a missing ellipsis could end in a failure that names the ellipsis
        // instead of the character typed.
        if (ellipsis.source != GlyphSource::Missing)
            return CentredOnAxis(GlyphBox(ellipsis, FontStyle::Upright, style, where), style);
    }
    if (const Delimiter delimiter = FloorOrCeiling(glyph.unicode); delimiter != Delimiter::None)
        return DelimiterBox(delimiter, SmallestDelimiter(style), style);
    if (const TexSymbol* symbol = FindSymbolByUnicode(glyph.unicode)) {
        if (std::optional<TexBox> box = TexSymbolBox(std::string(1, '\\').append(symbol->name), style))
            return std::move(*box);
    }
    // This does not return: the failure ends the layout, and LayoutTexBoxes gives it back as the
    // error.
    FailTex(TexErrorKind::NoSign, TypedAs(glyph.unicode), where);
}

TexBox TexLayouter::GlyphOfHeight(const Glyph& glyph, int inkHeight, TexStyle style)
{
    const bool symbol = glyph.source == GlyphSource::Symbol;
    const std::string bytes(1, static_cast<char>(glyph.byte));
    const int base = fonts_.PointsOf(style);
    const TexTextMeasure& m =
        fonts_.Measure({symbol ? kTexSymbolFontName : kTexTextFontName, base, false, false, kColorBlack}, bytes);
    // A glyph without ink would otherwise make the next line divide by zero.
    const int baseInk = std::max(1, m.InkHeight + m.InkDepth);
    // Ink is taken to grow in step with the point size: 9 pixels at 12 points, with 18 asked,
    // gives 12 * 18 / 9 = 24 points.
    const int points = std::clamp(static_cast<int>(std::lround(double(base) * inkHeight / baseInk)), 1, 400);
    TexBox box = Text(bytes, symbol, FontStyle::Upright, points);
    // Scripts on a scaled glyph have to start from its edges, not from 0 as for a character of
    // normal size.
    box.SingleCharacter = false;
    return CentredOnAxis(std::move(box), style);
}

TexBox TexLayouter::CentredOnAxis(TexBox box, TexStyle style)
{
    // A positive shift raises the box. With Height 10, Depth 2 and the axis at 3, the middle is at
    // 4 and shift is -1: the box goes down by 1, to Height 9 and Depth 3, whose middle is 3.
    const int shift = fonts_.Params(style).Px(TexParam::AxisHeight) - (box.Height - box.Depth) / 2;
    TexBox result("centred");
    result.Width = box.Width;
    result.Height = box.Height + shift;
    result.Depth = box.Depth - shift;
    result.Put(std::move(box), 0, -shift);
    return result;
}

// A single glyph is preferred to a composite; none lets StandIn end in its own failure.
std::optional<TexBox> TexLayouter::TexSymbolBox(std::string_view name, TexStyle style)
{
    const int points = fonts_.PointsOf(style);
    if (const TexSymbolGlyph* glyph = FindTexSymbolGlyph(name))
        return TextInFont(TexSymbolText(*glyph), TexFontName(glyph->Font), FontStyle::Upright, points);
    if (const TexCompositeSymbol* composite = FindTexCompositeSymbol(name))
        return CompositeBox(*composite, style);
    return std::nullopt;
}

TexBox TexLayouter::CompositeBox(const TexCompositeSymbol& composite, TexStyle style)
{
    const int points = fonts_.PointsOf(style);
    const TexSizeParams& p = fonts_.Params(style);
    TexBox box("composite");
    for (uint8_t i = 0; i < composite.Count; ++i) {
        const TexGlyphPlace& place = composite.Places[i];
        TexBox part = TextInFont(TexPlaceText(place), TexFontName(place.Font), FontStyle::Upright, points);
        // Places are in thousandths of the em. Raise counts upwards while y grows downwards, hence
        // the minus: a Raise of 250 gives a y a quarter of an em above the baseline.
        const int32_t x = p.Of(place.X / 1000.0);
        const int32_t y = -p.Of(place.Raise / 1000.0);
        // The part's measures are read here because Put takes the part away.
        box.Cover(x + part.Width, y - part.Height, y + part.Depth);
        box.Put(std::move(part), x, y);
    }
    // The advance can widen the box but not narrow it, so glyphs reaching past it stay covered.
    box.Width = std::max(box.Width, p.Of(composite.Advance / 1000.0));
    return box;
}
