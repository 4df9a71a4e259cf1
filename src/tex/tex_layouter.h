#pragma once

#include "tex/tex_box.h"
#include "tex/tex_font.h"
#include "tex/tex_look.h"
#include "tex/tex_style.h"
#include "tex/tex_tree.h"

#include <optional>
#include <string>
#include <string_view>

// Turns the atoms of a formula into boxes of items by TeX's rules for math: lengths are
// fractions of the em of the font the items are drawn in, the math axis is measured on it,
// and rules are one pixel thick, as a thin line item draws them. The constructs lay out their
// nuclei with the pieces below.
// The ink height of a delimiter or a root that needs at least needed pixels, one of TeX's sizes
// from the smallest (the text size's glyph) up.
int TexDelimiterSize(int needed, int smallest, const TexSizeParams& p);

class TexLayouter {
public:
    explicit TexLayouter(int points, TexLook look = TexLook::Times) : fonts_(points), look_(look) {}

    // Stops with a TexFailure for a character that no font draws.
    TexBox List(const MathList& list, TexStyle style);
    TexFonts& Fonts() { return fonts_; }
    // The glyph and style a character is drawn in, in the formula's look.
    LookGlyph Drawn(const Glyph& glyph, FontStyle font) const { return InLook(look_, glyph, font); }

    // Glyphs and words.
    TexBox Text(const std::string& bytes, bool symbolFont, FontStyle font, int points);
    // A word of text bytes in the formula's look.
    TexBox Word(const std::string& bytes, FontStyle font, int points);
    // The bytes in a font of TexItemFonts: Symbol's make a Greek item, any other's a text item.
    TexBox TextInFont(const std::string& bytes, std::string_view fontName, FontStyle font, int points);
    // A symbol of plain TeX in TeX's own fonts, by its name as typed (\\star): its glyph, or the
    // glyphs it is built of at their places; none for a name TeX has no glyph for.
    std::optional<TexBox> TexSymbolBox(std::string_view name, TexStyle style);
    // The glyphs of a symbol TeX builds of several, at their places.
    TexBox CompositeBox(const TexCompositeSymbol& composite, TexStyle style);
    TexBox GlyphBox(const Glyph& glyph, FontStyle font, TexStyle style, SourcePosition where);
    // A character the fonts lack, drawn from a glyph that stands in.
    TexBox StandIn(const Glyph& glyph, TexStyle style, SourcePosition where);
    // A glyph drawn at the size that gives its ink the height asked, centred on the axis.
    TexBox GlyphOfHeight(const Glyph& glyph, int inkHeight, TexStyle style);
    TexBox CentredOnAxis(TexBox box, TexStyle style);

    // A delimiter whose ink is height pixels tall, centred on the axis.
    TexBox DelimiterBox(Delimiter delimiter, int height, TexStyle style);
    // The ink height of the smallest delimiter, the text size's.
    int SmallestDelimiter(TexStyle style);
    // The height a delimiter needs to cover body about the axis.
    int HeightToCover(const TexBox& body, TexStyle style);
    TexBox Fenced(TexBox body, Delimiter left, Delimiter right, TexStyle style);

private:
    TexBox AtomBox(const Atom& atom, TexStyle style);
    TexBox Scripts(TexBox base, const Atom& atom, TexStyle style);
    TexBox Limits(TexBox base, const Atom& atom, TexStyle style);
    // Counts the items laid out so far, those of box after the count before it; stops past the limit.
    void CountItems(size_t before, const TexBox& box, SourcePosition where);

    TexFonts fonts_;
    TexLook look_;
    size_t items_ = 0;
};
