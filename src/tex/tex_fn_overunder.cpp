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

// An arrow at least width long, its shaft on the box's baseline: a rule and the head of the font's
// arrow at the end it points to.
TexBox ArrowBox(TexLayouter& layouter, TexStyle style, int32_t width, bool right)
{
    TexFonts& fonts = layouter.Fonts();
    const int points = fonts.PointsOf(style);
    const Glyph head = GlyphFor(right ? U'\u2192' : U'\u2190');
    const bool symbol = head.source == GlyphSource::Symbol;
    const std::string bytes(1, static_cast<char>(head.byte));
    const TexTextMeasure& m =
        fonts.Measure({symbol ? kTexSymbolFontName : kTexTextFontName, points, false, false, kColorBlack}, bytes);
    const int32_t inkWidth = m.InkRight - m.InkLeft;
    const int32_t shaft = (m.InkDepth - m.InkHeight) / 2;  // the glyph's middle row, from its baseline
    const int32_t rule = RuleOf(fonts.Params(style));
    TexBox box("arrow");
    box.Width = std::max(width, inkWidth);
    box.Height = m.InkHeight + shaft;
    box.Depth = std::max(m.InkDepth - shaft, rule);
    const int32_t from = right ? 0 : inkWidth / 2;
    const int32_t to = right ? box.Width - inkWidth / 2 : box.Width;
    box.AddItem(SignItemWithInk(fkHLine, {from, 0, to, rule}));
    box.Put(layouter.Text(bytes, symbol, FontStyle::Upright, points), right ? box.Width - m.InkRight : -m.InkLeft,
            -shaft);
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

// The arrow as wide as the base, its ink a gap over it as an accent's is.
TexBox OverArrowNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const
{
    const TexSizeParams& p = layouter.Fonts().Params(style);
    TexBox baseBox = layouter.List(base, style.Cramp());
    TexBox arrow = ArrowBox(layouter, style, baseBox.Width, right);
    const int32_t y = -baseBox.Height - std::max(RuleOf(p), p.Of(0.08)) - arrow.Depth;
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
    const int32_t gap = p.Of(0.1);
    TexBox box("xarrow");
    box.Width = arrow.Width;
    box.Height = arrow.Height - axis;
    box.Depth = std::max(0, arrow.Depth + axis);
    const int32_t overY = axis - arrow.Height - gap - over.Depth;
    if (!over.Parts.empty())
        box.Height = std::max(box.Height, over.Height - overY);
    box.Put(std::move(over), CentreOffset(box.Width, over.Width), overY);
    if (under) {
        const int32_t underY = axis + arrow.Depth + gap + under->Height;
        box.Depth = std::max(box.Depth, underY + under->Depth);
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
