// Over and under a base: \stackrel, \overset, \underset; \underline; \overbrace and \underbrace,
// whose scripts go over and under them; the arrows \overrightarrow, \overleftarrow, \xrightarrow,
// \xleftarrow; and \not, a slash over the symbol after it.
#include "formula/tex_symbol_glyphs.h"
#include "tex/tex_fn.h"
#include "tex/tex_layouter.h"
#include "tex/tex_nodes.h"
#include "tex/tex_reader.h"
#include "tex/tex_sign_items.h"
#include "tex/tex_symbols.h"
#include "tex/tex_tree_text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace {

// TeX's \mathop{base}\limits with the mark as its limit, inside an atom of the class asked.
Atom ReadStacked(TexReader& reader, const TexToken& command, bool over, std::optional<AtomClass> atomClass)
{
    MathList mark = reader.ReadArgument(command);
    MathList base = reader.ReadArgument(command);
    const AtomClass outer = atomClass.value_or(ClassOf(base));
    Atom op = reader.NewAtom(AtomClass::Op, command.where, std::make_unique<GroupNucleus>(std::move(base)));
    op.limits = LimitsPlacement::AboveBelow;
    (over ? op.superscript : op.subscript) = std::move(mark);
    MathList inner;
    inner.atoms.push_back(std::move(op));
    return reader.NewAtom(outer, command.where, std::make_unique<GroupNucleus>(std::move(inner)));
}

int32_t RuleOf(const TexSizeParams& p) { return p.Px(TexParam::DefaultRuleThickness); }

struct UnderlineNucleus final : Nucleus {
    explicit UnderlineNucleus(MathList base) : base(std::move(base)) {}
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    std::string Text() const override { return "underline" + BracedText(base); }
    void ForEachList(const std::function<void(const MathList&)>& visit) const override { visit(base); }

    MathList base;
};

// As TeX: three rules' clearance under the base's depth, the rule, and one rule below it.
TexBox UnderlineNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const
{
    const int32_t rule = RuleOf(layouter.Fonts().Params(style));
    TexBox baseBox = layouter.List(base, style);
    TexBox box("underline");
    box.Width = baseBox.Width;
    box.Height = baseBox.Height;
    const int32_t row = baseBox.Depth + 3 * rule;
    box.Depth = row + 2 * rule;
    box.AddItem(SignItemWithInk(fkHLine, {0, row, baseBox.Width, row + rule}));
    box.Put(std::move(baseBox), 0, 0, TexLayer::Beneath);
    return box;
}

// A brace drawn in rules over or under its base: ticks at the ends toward the base, a line, and a
// tick in the middle pointing away. The atom is an operator whose limits go over and under it.
struct BraceNucleus final : Nucleus {
    BraceNucleus(bool over, MathList base) : over(over), base(std::move(base)) {}
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    std::string Text() const override { return (over ? "overbrace" : "underbrace") + BracedText(base); }
    void ForEachList(const std::function<void(const MathList&)>& visit) const override { visit(base); }

    bool over;
    MathList base;
};

TexBox BraceNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const
{
    const TexSizeParams& p = layouter.Fonts().Params(style);
    const int32_t rule = RuleOf(p);
    const int32_t tick = std::max(2, p.Of(0.15));
    TexBox baseBox = layouter.List(base, over ? style.Cramp() : style);
    const int32_t width = std::max(baseBox.Width, 3 * rule);
    // Rows counted away from the base: the ends' ticks, the line, the middle tick.
    const int32_t start = (over ? baseBox.Height : baseBox.Depth) + p.Of(0.1);
    const int32_t line = start + tick;
    const int32_t end = line + rule + tick;
    const auto rows = [&](int32_t from, int32_t to) { return over ? std::pair{-to, -from} : std::pair{from, to}; };
    const auto vertical = [&](int32_t x, int32_t from, int32_t to) {
        const auto [top, bottom] = rows(from, to);
        return SignItemWithInk(fkVLine, {x, top, x + rule, bottom});
    };
    TexBox box("brace");
    box.Width = width;
    box.Height = over ? end : baseBox.Height;
    box.Depth = over ? baseBox.Depth : end;
    const auto [lineTop, lineBottom] = rows(line, line + rule);
    box.AddItem(SignItemWithInk(fkHLine, {0, lineTop, width, lineBottom}));
    box.AddItem(vertical(0, start, line));
    box.AddItem(vertical(width - rule, start, line));
    box.AddItem(vertical(CentreOffset(width, rule), line + rule, end));
    box.Put(std::move(baseBox), CentreOffset(width, baseBox.Width), 0, TexLayer::Beneath);
    return box;
}

// A glyph of TeX's fonts as text and its font's name, and where its ink lies.
struct TexGlyphText {
    std::string Bytes;
    std::string Font;
    const TexTextMeasure* Ink;
};

TexGlyphText GlyphText(TexFonts& fonts, TexGlyphPlace place, int points)
{
    TexGlyphText text{TexPlaceText(place), std::string(TexFontName(place.Font)), nullptr};
    text.Ink = &fonts.Measure({text.Font, points, false, false, kColorBlack}, text.Bytes);
    return text;
}

// cmsy10's arrows and minus, of which TeX builds its arrows of any length.
constexpr TexGlyphPlace kRightArrow = {TexFontId::Symbols, 0x21, 0, 0};
constexpr TexGlyphPlace kLeftArrow = {TexFontId::Symbols, 0x20, 0, 0};
constexpr TexGlyphPlace kMinus = {TexFontId::Symbols, 0x00, 0, 0};

// An arrow at least width long, its shaft on the box's baseline, as TeX's \rightarrowfill draws
// it: TeX's arrow at the end it points to, minus signs overlapping along the rest of the shaft.
TexBox ArrowBox(TexLayouter& layouter, TexStyle style, int32_t width, bool right)
{
    TexFonts& fonts = layouter.Fonts();
    const int points = fonts.PointsOf(style);
    const TexGlyphText head = GlyphText(fonts, right ? kRightArrow : kLeftArrow, points);
    const TexGlyphText bar = GlyphText(fonts, kMinus, points);
    const TexTextMeasure& m = *head.Ink;
    const int32_t inkWidth = m.InkRight - m.InkLeft;
    const int32_t shaft = (m.InkDepth - m.InkHeight) / 2;  // the glyph's middle row, from its baseline
    TexBox box("arrow");
    box.Width = std::max(width, inkWidth);
    box.Height = m.InkHeight + shaft;
    box.Depth = m.InkDepth - shaft;
    // the minus signs reach from the far end into the arrow's own shaft, overlapping by a quarter
    const int32_t barInk = std::max(1, bar.Ink->InkRight - bar.Ink->InkLeft);
    const int32_t from = right ? 0 : inkWidth / 2;
    const int32_t to = right ? box.Width - inkWidth / 2 : box.Width;
    for (int32_t x = from; x < to;) {
        const int32_t left = std::max(from, std::min(x, to - barInk));
        box.Put(layouter.TextInFont(bar.Bytes, bar.Font, FontStyle::Upright, points), left - bar.Ink->InkLeft, -shaft);
        if (left + barInk >= to)
            break;
        x = left + std::max(1, 3 * barInk / 4);
    }
    box.Put(layouter.TextInFont(head.Bytes, head.Font, FontStyle::Upright, points),
            right ? box.Width - m.InkRight : -m.InkLeft, -shaft);
    return box;
}

struct OverArrowNucleus final : Nucleus {
    OverArrowNucleus(bool right, MathList base) : right(right), base(std::move(base)) {}
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    std::string Text() const override { return (right ? "overrightarrow" : "overleftarrow") + BracedText(base); }
    void ForEachList(const std::function<void(const MathList&)>& visit) const override { visit(base); }

    bool right;
    MathList base;
};

// The arrow as wide as the base, over it as a limit is over an operator (TeX's bigOpSpacing3).
TexBox OverArrowNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const
{
    const TexSizeParams& p = layouter.Fonts().Params(style);
    TexBox baseBox = layouter.List(base, style.Cramp());
    TexBox arrow = ArrowBox(layouter, style, baseBox.Width, right);
    const int32_t y = -baseBox.Height - p.Px(TexParam::BigOpSpacing3) - arrow.Depth;
    TexBox box("overarrow");
    box.Width = arrow.Width;
    box.Height = arrow.Height - y;
    box.Depth = baseBox.Depth;
    box.Put(std::move(arrow), 0, y);
    box.Put(std::move(baseBox), CentreOffset(box.Width, baseBox.Width), 0, TexLayer::Beneath);
    return box;
}

// \xrightarrow[below]{above}: a relation, the arrow on the axis as long as the longer text and a margin.
struct ExtensibleArrowNucleus final : Nucleus {
    ExtensibleArrowNucleus(bool right, MathList above, std::optional<MathList> below)
        : right(right), above(std::move(above)), below(std::move(below))
    {
    }
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    std::string Text() const override;
    void ForEachList(const std::function<void(const MathList&)>& visit) const override;

    bool right;
    MathList above;
    std::optional<MathList> below;
};

// The texts are the arrow's limits, spaced as an operator's (amsmath sets them with \limits).
TexBox ExtensibleArrowNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const
{
    const TexSizeParams& p = layouter.Fonts().Params(style);
    TexBox over = layouter.List(above, style.Sup());
    std::optional<TexBox> under;
    if (below)
        under = layouter.List(*below, style.Sub());
    const int32_t text = std::max(over.Width, under ? under->Width : 0);
    TexBox arrow = ArrowBox(layouter, style, std::max(text + p.Of(0.56), p.Of(1.0)), right);
    const int32_t axis = -p.Px(TexParam::AxisHeight);
    TexBox box("xarrow");
    box.Width = arrow.Width;
    box.Height = arrow.Height - axis;
    box.Depth = std::max(0, arrow.Depth + axis);
    const int32_t overY =
        axis - arrow.Height - std::max(p.Px(TexParam::BigOpSpacing1) + over.Depth, p.Px(TexParam::BigOpSpacing3));
    if (!over.Parts.empty())
        box.Height = std::max(box.Height, over.Height - overY + p.Px(TexParam::BigOpSpacing5));
    box.Put(std::move(over), CentreOffset(box.Width, over.Width), overY);
    if (under) {
        const int32_t underY =
            axis + arrow.Depth + std::max(p.Px(TexParam::BigOpSpacing2) + under->Height, p.Px(TexParam::BigOpSpacing4));
        box.Depth = std::max(box.Depth, underY + under->Depth + p.Px(TexParam::BigOpSpacing5));
        box.Put(std::move(*under), CentreOffset(box.Width, under->Width), underY);
    }
    box.Put(std::move(arrow), 0, axis, TexLayer::Beneath);
    return box;
}

std::string ExtensibleArrowNucleus::Text() const
{
    return (right ? "xrightarrow" : "xleftarrow") + (below ? "[" + TreeText(*below) + "]" : "") + BracedText(above);
}

void ExtensibleArrowNucleus::ForEachList(const std::function<void(const MathList&)>& visit) const
{
    visit(above);
    if (below)
        visit(*below);
}

// \not=: the symbol with a slash over its middle; it spaces as the symbol does.
struct NotNucleus final : Nucleus {
    explicit NotNucleus(MathList base) : base(std::move(base)) {}
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    std::string Text() const override { return "not" + BracedText(base); }
    void ForEachList(const std::function<void(const MathList&)>& visit) const override { visit(base); }

    MathList base;
};

TexBox NotNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const
{
    // TeX's slash, on the baseline as TeX sets it, reaching below the symbol and above it
    const TexSymbolGlyph& slash = *FindTexSymbolGlyph("\\notChar");
    const std::string bytes = TexSymbolText(slash);
    const std::string font(TexFontName(slash.Font));
    const int points = layouter.Fonts().PointsOf(style);
    const TexTextMeasure& m = layouter.Fonts().Measure({font, points, false, false, kColorBlack}, bytes);
    TexBox box = TexBox::Around(layouter.List(base, style), "not");
    const int32_t x = CentreOffset(box.Width, m.InkRight - m.InkLeft) - m.InkLeft;
    box.Cover(x + m.InkRight, -m.InkHeight, m.InkDepth);
    box.Put(layouter.TextInFont(bytes, font, FontStyle::Upright, points), x, 0);
    return box;
}

template <class N, class... Args>
TexAtomCommand ArgumentCommand(AtomClass atomClass, Args... args)
{
    return [=](TexReader& reader, const TexToken& command) {
        return reader.NewAtom(atomClass, command.where, std::make_unique<N>(args..., reader.ReadArgument(command)));
    };
}

TexAtomCommand BraceCommand(bool over)
{
    return [over](TexReader& reader, const TexToken& command) {
        Atom atom = reader.NewAtom(AtomClass::Op, command.where,
                                   std::make_unique<BraceNucleus>(over, reader.ReadArgument(command)));
        atom.limits = LimitsPlacement::AboveBelow;
        return atom;
    };
}

TexAtomCommand ExtensibleArrowCommand(bool right)
{
    return [right](TexReader& reader, const TexToken& command) {
        std::optional<MathList> below = reader.ReadOptionalArgument();
        MathList above = reader.ReadArgument(command);
        return reader.NewAtom(AtomClass::Rel, command.where,
                              std::make_unique<ExtensibleArrowNucleus>(right, std::move(above), std::move(below)));
    };
}

}  // namespace

void RegisterTexOverUnder(TexCommands& commands)
{
    commands.AddAtomCommand("stackrel", [](TexReader& reader, const TexToken& command) {
        return ReadStacked(reader, command, true, AtomClass::Rel);
    });
    commands.AddAtomCommand("overset", [](TexReader& reader, const TexToken& command) {
        return ReadStacked(reader, command, true, std::nullopt);
    });
    commands.AddAtomCommand("underset", [](TexReader& reader, const TexToken& command) {
        return ReadStacked(reader, command, false, std::nullopt);
    });
    commands.AddAtomCommand("underline", ArgumentCommand<UnderlineNucleus>(AtomClass::Ord));
    commands.AddAtomCommand("overbrace", BraceCommand(true));
    commands.AddAtomCommand("underbrace", BraceCommand(false));
    commands.AddAtomCommand("overrightarrow", ArgumentCommand<OverArrowNucleus>(AtomClass::Ord, true));
    commands.AddAtomCommand("overleftarrow", ArgumentCommand<OverArrowNucleus>(AtomClass::Ord, false));
    commands.AddAtomCommand("xrightarrow", ExtensibleArrowCommand(true));
    commands.AddAtomCommand("xleftarrow", ExtensibleArrowCommand(false));
    commands.AddAtomCommand("not", [](TexReader& reader, const TexToken& command) {
        MathList base = reader.ReadArgument(command);
        const AtomClass atomClass = ClassOf(base);
        return reader.NewAtom(atomClass, command.where, std::make_unique<NotNucleus>(std::move(base)));
    });
}
