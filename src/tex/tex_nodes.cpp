#include "tex/tex_nodes.h"

#include "tex/tex_layouter.h"
#include "tex/tex_tree_text.h"

TexBox SymbolNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const
{
    return layouter.GlyphBox(glyph, font, style, where);
}

std::string SymbolNucleus::Text() const { return CharacterText(glyph.unicode); }

TexBox WordNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const
{
    return layouter.Text(text, false, font, layouter.Fonts().PointsOf(style));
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
    if (amount == SpaceAmount::Word)
        return SpaceBox(fonts.Measure({kTexTextFontName, fonts.PointsOf(style), false, false, kColorBlack}, " ").Line.Advance);
    return SpaceBox(fonts.Params(style).OfMu(SpaceInMu(amount)));
}

std::string SpaceNucleus::Text() const { return "space" + std::to_string(SpaceInMu(amount)); }

// The list takes the style and goes on; the change itself has no ink and no width.
TexBox StyleNucleus::Layout(TexLayouter&, TexStyle, SourcePosition) const { return {}; }

std::string StyleNucleus::Text() const
{
    constexpr const char* kNames[] = {"display", "text", "script", "scriptscript"};
    return std::string("style:") + kNames[static_cast<int>(style)];
}
