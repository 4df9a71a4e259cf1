// Accents over a base: marks drawn from a glyph (\hat, \vec ...) and lines (\bar, \overline).
#include "tex/tex_fn.h"
#include "tex/tex_layouter.h"
#include "tex/tex_reader.h"
#include "tex/tex_sign_items.h"
#include "tex/tex_tree_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

enum class AccentKind : uint8_t {
    Bar,
    Overline,
    Hat,
    WideHat,
    Tilde,
    WideTilde,
    Vec,
    Dot,
    Ddot,
    Breve,
    Check,
    Acute,
    Grave,
    Ring
};

struct AccentShape {
    std::string_view name;
    AccentKind kind;
    double rise;  // ems from the x-height to the top of cmr10's accent (0: the gap alone places it)
};

constexpr std::array<AccentShape, 14> kAccents = {{
    {"bar", AccentKind::Bar, 0},
    {"overline", AccentKind::Overline, 0},
    {"hat", AccentKind::Hat, 0.263},
    {"widehat", AccentKind::WideHat, 0},
    {"tilde", AccentKind::Tilde, 0.237},
    {"widetilde", AccentKind::WideTilde, 0},
    {"vec", AccentKind::Vec, 0.283},
    {"dot", AccentKind::Dot, 0.238},
    {"ddot", AccentKind::Ddot, 0.238},
    {"breve", AccentKind::Breve, 0.263},
    {"check", AccentKind::Check, 0.197},
    {"acute", AccentKind::Acute, 0.268},
    {"grave", AccentKind::Grave, 0.268},
    {"mathring", AccentKind::Ring, 0.263},
}};

struct AccentNucleus final : Nucleus {
    AccentNucleus(const AccentShape& shape, MathList base) : shape(shape), base(std::move(base)) {}
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    std::string Text() const override { return std::string(shape.name) + "(" + TreeText(base) + ")"; }
    void ForEachList(const std::function<void(const MathList&)>& visit) const override { visit(base); }

    const AccentShape& shape;
    MathList base;
};

TexBox AccentNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const
{
    TexFonts& fonts = layouter.Fonts();
    const TexSizeParams& p = fonts.Params(style);
    TexBox baseBox = layouter.List(base, style.Cramp());
    const int32_t skew = baseBox.ItalicCorrection / 2;
    const int rule = p.Px(TexParam::DefaultRuleThickness);
    const int32_t gap = std::max(rule, p.Of(0.08));
    const AccentKind kind = shape.kind;
    TexBox box("accent");
    box.Width = baseBox.Width;
    box.Depth = baseBox.Depth;
    if (kind == AccentKind::Bar || kind == AccentKind::Overline) {
        const int32_t row = -baseBox.Height - (kind == AccentKind::Overline ? 3 * rule : gap) - rule;
        const int32_t inset = kind == AccentKind::Bar ? std::max(1, baseBox.Width / 10) : 0;
        box.AddItem(SignItemWithInk(fkHLine, {skew + inset, row, skew + baseBox.Width - inset, row + rule}));
        box.Height = -row + rule;
        box.Put(std::move(baseBox), 0, 0, TexLayer::Beneath);
        return box;
    }
    Glyph glyph;
    int points = fonts.PointsOf(style);
    switch (kind) {
    case AccentKind::Hat:
        // The fonts' caret is a sign as tall as a small letter: at half the size it is TeX's hat.
        glyph = GlyphFor(U'^');
        points = std::max(1, points / 2);
        break;
    case AccentKind::WideHat: glyph = GlyphFor(U'^'); break;
    case AccentKind::Tilde:
    case AccentKind::WideTilde: glyph = GlyphFor(U'~'); break;
    case AccentKind::Vec:
        glyph = GlyphFor(U'\u2192');
        points = fonts.PointsOf(style.Sup());
        break;
    case AccentKind::Dot: glyph = GlyphFor(U'\u02D9'); break;
    case AccentKind::Breve: glyph = GlyphFor(U'\u02D8'); break;
    case AccentKind::Check: glyph = GlyphFor(U'\u02C7'); break;
    case AccentKind::Acute: glyph = GlyphFor(U'\u00B4'); break;
    case AccentKind::Grave: glyph = GlyphFor(U'`'); break;
    case AccentKind::Ring: glyph = GlyphFor(U'\u00B0'); break;  // code page 1250 has no ring accent alone
    default: glyph = GlyphFor(U'\u00A8'); break;
    }
    TexBox mark = layouter.Text(std::string(1, static_cast<char>(glyph.byte)), glyph.source == GlyphSource::Symbol,
                                FontStyle::Upright, points);
    const TexTextMeasure& m =
        fonts.Measure({glyph.source == GlyphSource::Symbol ? kTexSymbolFontName : kTexTextFontName, points, false,
                       false, kColorBlack},
                      std::string(1, static_cast<char>(glyph.byte)));
    const int32_t inkWidth = m.InkRight - m.InkLeft;
    const int32_t x = skew + CentreOffset(baseBox.Width, inkWidth) - m.InkLeft;
    // As TeX's accents, made to sit over a letter of the x-height and raised by what the base rises
    // above it: the mark's ink top as high as TeX's accent's, its ink bottom at least a gap over.
    const int32_t level = std::max(baseBox.Height, p.Px(TexParam::XHeight));
    const int32_t y = std::min(-level - gap - mark.Depth, -level - p.Of(shape.rise) + mark.Height);
    box.Height = -y + mark.Height;
    // Scripts of an accented letter follow the letter's own rules, not the accent's height.
    box.SingleCharacter = baseBox.SingleCharacter;
    // So close over the base, the mark's item box covers the base's middle: the mark goes
    // beneath, so that a click on the letter reaches the letter.
    box.Put(std::move(baseBox), 0, 0);
    box.Put(std::move(mark), x, y, TexLayer::Beneath);
    return box;
}

}  // namespace

void RegisterTexAccents(TexCommands& commands)
{
    for (const AccentShape& shape : kAccents) {
        commands.AddAtomCommand(shape.name, [&shape](TexReader& reader, const TexToken& command) {
            return reader.NewAtom(AtomClass::Ord, command.where,
                                  std::make_unique<AccentNucleus>(shape, reader.ReadArgument(command)));
        });
    }
}
