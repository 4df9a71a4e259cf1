// Roots: \sqrt with its optional index.
#include "formula/item_geometry.h"
#include "tex/tex_fn.h"
#include "tex/tex_layouter.h"
#include "tex/tex_reader.h"
#include "tex/tex_sign_items.h"
#include "tex/tex_tree_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

struct RadicalNucleus final : Nucleus {
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    std::string Text() const override;
    void ForEachList(const std::function<void(const MathList&)>& visit) const override
    {
        visit(radicand);
        if (index)
            visit(*index);
    }

    MathList radicand;
    std::optional<MathList> index;
};

// TeX's smallest radical sign, cmsy10's \surd, in em.
constexpr double kTexSurdWidth = 0.833;

// The root's box whose opening spans top to bottom and is at least least wide, widened so that the
// sign's ink is wanted wide where it is narrower. The check widens with the box, so the ink grows
// faster than the opening: a few secant steps find the width.
TRect RootBoxWithInkWidth(int32_t least, int32_t wanted, int top, int bottom)
{
    const auto boxWithOpening = [top, bottom](int32_t width) {
        return BoxForPart({0, top, width, bottom}, [](const TRect& box) { return RootGeometryFor(box).Opening; });
    };
    const auto inkWidth = [](const TRect& box) {
        const TRect ink = RootGeometryFor(box).Ink;
        return ink.Right - ink.Left;
    };
    int32_t width = least;
    TRect box = boxWithOpening(width);
    int32_t ink = inkWidth(box);
    double inkPerPixel = 1.0;
    for (int step = 0; step < 3 && ink != wanted; ++step) {
        const int32_t next = std::max(least, width + static_cast<int32_t>(std::lround((wanted - ink) / inkPerPixel)));
        if (next == width)
            break;
        const TRect tried = boxWithOpening(next);
        const int32_t triedInk = inkWidth(tried);
        if (triedInk == ink)
            break;
        inkPerPixel = double(triedInk - ink) / (next - width);
        width = next;
        box = tried;
        ink = triedInk;
    }
    return box;
}

TexBox RadicalNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const
{
    const TexSizeParams& p = layouter.Fonts().Params(style);
    TexBox body = layouter.List(radicand, style.Cramp());
    const int32_t bodyWidth = body.Width;
    const int rule = p.Px(TexParam::DefaultRuleThickness);
    // TeX's clearance over the radicand, and the surd of the first size that holds the radicand
    // with it, as tall as cmsy10's at least; what it has over goes half above the radicand.
    const double texRule = kTexRuleThickness * p.Value(TexParam::Quad);
    const int clearance = std::max(
        2, static_cast<int>(std::lround(texRule + (style.IsDisplay() ? p.Px(TexParam::XHeight) : texRule) / 4)));
    const int needed = body.Height + body.Depth + clearance + rule;
    const int surd = TexDelimiterSize(needed, p.Of(1.0), p);
    const int above = clearance + (surd - needed) / 2;
    const int32_t gap = std::max(1, p.Of(0.06));
    // The radicand sits at the right of the root's opening with the clearance under the bar; the
    // opening widens until the sign is as wide as TeX's surd and the radicand together.
    const int top = -body.Height - above;
    const int32_t least = body.Width + 2 * gap;
    const int32_t wanted = p.Of(kTexSurdWidth) + body.Width;
    const TRect rootBox = RootBoxWithInkWidth(least, wanted, top, top + surd - rule);
    const RootGeometry root = RootGeometryFor(rootBox);
    const TRect opening = root.Opening;
    int32_t shift = -root.Ink.Left;  // the root's ink starts the box
    TexBox box("sqrt");
    if (index) {
        TexBox indexBox = layouter.List(*index, TexStyle(MathStyle::ScriptScript));
        // Raised to 60 % of the root's height, kept left of the check's rising stroke.
        const int32_t raise = (root.Ink.Bottom - root.Ink.Top) * 6 / 10 - root.Ink.Bottom;
        const int32_t before = p.OfMu(5);
        const int32_t after = p.OfMu(10);
        shift = std::max(
            {shift, before + indexBox.Width - after - root.Ink.Left, before + indexBox.Width + 1 - root.Bar.Left});
        box.Height = raise + indexBox.Height;
        box.Put(std::move(indexBox), before, -raise);
    }
    box.Put(std::move(body), shift + opening.Right - gap - bodyWidth, 0);
    box.AddItem(SignItem(fkSqr, OffsetRect(rootBox, shift, 0)), TexLayer::Beneath);
    box.Width = shift + root.Ink.Right;
    box.Height = std::max(box.Height, -root.Ink.Top + rule);
    box.Depth = root.Ink.Bottom;
    return box;
}

std::string RadicalNucleus::Text() const
{
    std::string text = "sqrt";
    if (index)
        text += '[' + TreeText(*index) + ']';
    return text + '(' + TreeText(radicand) + ')';
}

Atom ReadRadical(TexReader& reader, const TexToken& command)
{
    auto radical = std::make_unique<RadicalNucleus>();
    radical->index = reader.ReadOptionalArgument();
    radical->radicand = reader.ReadArgument(command);
    return reader.NewAtom(AtomClass::Ord, command.where, std::move(radical));
}

}  // namespace

void RegisterTexRoots(TexCommands& commands) { commands.AddAtomCommand("sqrt", ReadRadical); }
