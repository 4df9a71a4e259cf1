// Fractions: \frac and its display and text forms, \binom, and the infix \over, \atop, \choose,
// \brack and \brace.
#include "tex/tex_fn.h"
#include "tex/tex_layouter.h"
#include "tex/tex_reader.h"
#include "tex/tex_sign_items.h"
#include "tex/tex_tree_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Builds every fraction-like form from one nucleus: two lists, an optional bar, an optional forced
// style and optional delimiters. Prefix commands read both arguments at once through ReadFraction.
// Infix commands hand the list being read a maker function, which later receives the lists before
// and after the command. Layout places both parts around the bar's row, pushes them apart until
// the clearance holds, and adds the delimiters last.
struct FractionNucleus final : Nucleus {
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    std::string Text() const override;
    void ForEachList(const std::function<void(const MathList&)>& visit) const override
    {
        visit(numerator);
        visit(denominator);
    }

    MathList numerator;
    MathList denominator;
    bool bar = true;                   // false for \binom
    std::optional<MathStyle> style;    // \dfrac, \tfrac
    Delimiter left = Delimiter::None;  // \binom's parentheses
    Delimiter right = Delimiter::None;
};

TexBox FractionNucleus::Layout(TexLayouter& layouter, TexStyle outerStyle, SourcePosition) const
{
    // A forced style replaces the outer level before anything is measured, so it governs the
    // parts' styles, the shifts, the clearances and the delimiter height alike.
    const TexStyle fractionStyle = style ? outerStyle.WithLevel(*style) : outerStyle;
    const TexSizeParams& p = layouter.Fonts().Params(fractionStyle);
    const bool display = fractionStyle.IsDisplay();
    TexBox num = layouter.List(numerator, fractionStyle.FracNum());
    TexBox den = layouter.List(denominator, fractionStyle.FracDen());
    const int rule = p.Px(TexParam::DefaultRuleThickness);
    int u = p.Px(display ? TexParam::Num1 : (bar ? TexParam::Num2 : TexParam::Num3));
    int v = p.Px(display ? TexParam::Denom1 : TexParam::Denom2);
    // Here y grows downwards from the baseline at 0, so a row above it is negative. Below, u is
    // how far the numerator's baseline rises and v how far the denominator's drops.
    const int barRow = -p.Px(TexParam::AxisHeight);  // y of the bar's top row
    if (bar) {
        const int clearance = display ? 3 * rule : rule;
        // The shifts grow until each part clears the bar. With barRow -5, rule 1, clearance 1 and
        // a numerator depth of 4, u is at least 10: the numerator ends at -6, one pixel above the
        // bar. A denominator of height 8 needs v of at least 5, so it starts at -3, one below the
        // bar's end at -4.
        u = std::max(u, -(barRow - clearance - num.Depth));
        v = std::max(v, barRow + rule + clearance + den.Height);
    } else {
        const int clearance = display ? 7 * rule : 3 * rule;
        const int gap = (v - den.Height) - (num.Depth - u);
        if (gap < clearance) {
            // The shortfall is split between the parts, the odd pixel going to the numerator: a
            // gap of 2 with a clearance of 7 lacks 5, so u gains 3 and v gains 2.
            u += (clearance - gap + 1) / 2;
            v += (clearance - gap) / 2;
        }
    }
    // Widths are copied first because the Put calls below move the boxes away, and a width read
    // within the same call could come after the move.
    const int32_t numWidth = num.Width;
    const int32_t denWidth = den.Width;
    // The bar reaches a tenth of an em past the wider part on each side, as MathJax draws it; a
    // bar-less stack keeps TeX's width.
    const int32_t overhang = bar ? p.Of(0.1) : 0;
    const int32_t width = std::max(numWidth, denWidth) + 2 * overhang;
    const int32_t side = p.Px(TexParam::NullDelimiterSpace);
    TexBox box("frac");
    box.Width = width + 2 * side;
    box.Height = u + num.Height;
    box.Depth = v + den.Depth;
    box.Put(std::move(num), side + CentreOffset(width, numWidth), -u);
    box.Put(std::move(den), side + CentreOffset(width, denWidth), v);
    if (bar)
        box.AddItem(SignItemWithInk(fkHLine, {side, barRow, side + width, barRow + rule}));
    if (left == Delimiter::None && right == Delimiter::None)
        return box;
    // The height depends on the style alone, not on the parts, so tall contents do not stretch
    // these delimiters as \left and \right would.
    const int height = p.Px(display ? TexParam::Delim1 : TexParam::Delim2);
    return Between(layouter.DelimiterBox(left, height, fractionStyle), std::move(box),
                   layouter.DelimiterBox(right, height, fractionStyle));
}

std::string FractionNucleus::Text() const
{
    std::string name = bar ? "frac" : "binom";
    if (style)
        name = (*style == MathStyle::Display ? "d" : "t") + name;
    // The name follows the bar, not the command: \over prints as frac, and \atop as binom with no
    // delimiters after it.
    if (left != Delimiter::None)
        name += DelimiterText(left) + std::string(DelimiterText(right));
    return name + "(" + TreeText(numerator) + "|" + TreeText(denominator) + ")";
}

struct FractionShape {
    std::string_view name;
    bool bar;
    std::optional<MathStyle> style;
};

constexpr std::array<FractionShape, 6> kFractions = {{
    {"frac", true, std::nullopt},
    {"dfrac", true, MathStyle::Display},
    {"tfrac", true, MathStyle::Text},
    {"binom", false, std::nullopt},
    {"dbinom", false, MathStyle::Display},
    {"tbinom", false, MathStyle::Text},
}};

Atom ReadFraction(TexReader& reader, const TexToken& command, const FractionShape& shape)
{
    auto fraction = std::make_unique<FractionNucleus>();
    fraction->bar = shape.bar;
    fraction->style = shape.style;
    if (!shape.bar) {
        fraction->left = Delimiter::LeftParen;
        fraction->right = Delimiter::RightParen;
    }
    // Two separate statements fix the order: the first argument in the input is the numerator.
    fraction->numerator = reader.ReadArgument(command);
    fraction->denominator = reader.ReadArgument(command);
    return reader.NewAtom(AtomClass::Inner, command.where, std::move(fraction));
}

// The infix forms: a \over b is the list before \over over the list after it.
struct InfixShape {
    std::string_view name;
    bool bar;
    Delimiter left;
    Delimiter right;
};

constexpr std::array<InfixShape, 5> kInfixes = {{
    {"over", true, Delimiter::None, Delimiter::None},
    {"atop", false, Delimiter::None, Delimiter::None},
    {"choose", false, Delimiter::LeftParen, Delimiter::RightParen},
    {"brack", false, Delimiter::LeftBracket, Delimiter::RightBracket},
    {"brace", false, Delimiter::LeftBrace, Delimiter::RightBrace},
}};

// The table row is a template argument, so each infix gets a plain function of its own that needs
// no captured state.
template <size_t Shape>
Atom MakeInfix(TexReader& reader, SourcePosition where, MathList before, MathList after)
{
    auto fraction = std::make_unique<FractionNucleus>();
    fraction->bar = kInfixes[Shape].bar;
    fraction->left = kInfixes[Shape].left;
    fraction->right = kInfixes[Shape].right;
    fraction->numerator = std::move(before);
    fraction->denominator = std::move(after);
    return reader.NewAtom(AtomClass::Inner, where, std::move(fraction));
}

template <size_t... Shapes>
void RegisterInfixes(TexCommands& commands, std::index_sequence<Shapes...>)
{
    (commands.AddListCommand(kInfixes[Shapes].name,
                             [](TexReader&, TexListBeingRead& list, const TexToken& command) {
                                 // The denominator is still unread when the command is met, so the
                                 // atom cannot be built yet and the maker is passed on instead.
                                 list.SetInfix(command, MakeInfix<Shapes>);
                             }),
     ...);
}

}  // namespace

void RegisterTexFractions(TexCommands& commands)
{
    for (const FractionShape& shape : kFractions) {
        commands.AddAtomCommand(shape.name, [&shape](TexReader& reader, const TexToken& command) {
            return ReadFraction(reader, command, shape);
        });
    }
    // The indices come from the table's size, so each row of kInfixes is registered without being
    // listed again.
    RegisterInfixes(commands, std::make_index_sequence<kInfixes.size()>());
}
