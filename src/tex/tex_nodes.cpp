/*
 * Turns each kind of nucleus into a box at the style asked for, and into a short text that names
 * it. Symbols, words and groups are passed to the layouter; a group passes its whole list, so
 * nested lists come back through these methods one level down. Spaces work out their own width
 * from the fonts at that style.
 */
#include "tex/tex_nodes.h"

#include "tex/tex_layouter.h"
#include "tex/tex_tree_text.h"

#include <cmath>
#include <cstdio>

TexBox SymbolNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const
{
    return layouter.GlyphBox(glyph, font, style, where);
}

std::string SymbolNucleus::Text() const { return CharacterText(glyph.unicode); }

TexBox WordNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const
{
    return layouter.Word(text, font, layouter.Fonts().PointsOf(style));
}

std::string WordNucleus::Text() const { return "word(" + text + ")"; }

TexBox GroupNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const
{
    return layouter.List(body, style);
}

std::string GroupNucleus::Text() const { return BracedText(body); }

TexBox SpaceNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const
{
    TexFonts& fonts = layouter.Fonts();
    // A typed length wins over amount, which still holds its default of Thin here; the em and ex
    // parts add up.
    if (kern) {
        const TexSizeParams& p = fonts.Params(style);
        return SpaceBox(p.Of(kern->em) + static_cast<int32_t>(std::lround(kern->ex * p.Value(TexParam::XHeight))));
    }
    if (amount == SpaceAmount::Word)
        return SpaceBox(
            fonts.Measure({kTexTextFontName, fonts.PointsOf(style), false, false, kColorBlack}, " ").Line.Advance);
    return SpaceBox(fonts.Params(style).OfMu(SpaceInMu(amount)));
}

std::string SpaceNucleus::Text() const
{
    if (!kern)
        return "space" + std::to_string(SpaceInMu(amount));
    char text[48];
    std::snprintf(text, sizeof text, kern->ex != 0 ? "kern%gex" : "kern%gem", kern->ex != 0 ? kern->ex : kern->em);
    return text;
}

// The list takes the style and goes on; the change itself has no ink and no width.
TexBox StyleNucleus::Layout(TexLayouter&, TexStyle, SourcePosition) const { return {}; }

std::string StyleNucleus::Text() const
{
    // Indexed by the value of MathStyle, so the names must keep the order of that enum.
    constexpr const char* kNames[] = {"display", "text", "script", "scriptscript"};
    return std::string("style:") + kNames[static_cast<int>(style)];
}

AtomClass ClassOf(const MathList& list)
{
    // The size test also keeps front() off an empty list, which counts as Ord just as two or more
    // atoms do.
    return list.atoms.size() == 1 ? list.atoms.front().atomClass : AtomClass::Ord;
}
