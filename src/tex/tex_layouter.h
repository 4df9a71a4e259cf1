#pragma once

#include "signs/sign_library.h"
#include "tex/tex_box.h"
#include "tex/tex_font.h"
#include "tex/tex_tree.h"

#include <string>

// Turns the atoms of a formula into boxes of items by TeX's rules for math: lengths are
// fractions of the em of the font the items are drawn in, the math axis is measured on it,
// and rules are one pixel thick, as a thin line item draws them.
class TexLayouter {
public:
    TexLayouter(int points, const SignList* signs) : fonts_(points), signs_(signs) {}

    // Stops with a TexFailure for a character that neither a font nor a sign can draw.
    TexBox List(const MathList& list, MathStyle style, bool cramped);

private:
    TexBox AtomBox(const Atom& atom, MathStyle style, bool cramped);
    TexBox NucleusBox(const Atom& atom, MathStyle style, bool cramped);
    TexBox Scripts(TexBox base, const Atom& atom, MathStyle style, bool cramped);
    TexBox Limits(TexBox base, const Atom& atom, MathStyle style, bool cramped);
    // Counts the items laid out so far, those of box after the count before it; stops past the limit.
    void CountItems(size_t before, const TexBox& box, SourcePosition where);

    // Glyphs and words.
    TexBox Text(const std::string& bytes, bool symbolFont, FontStyle font, int points);
    TexBox GlyphBox(const Glyph& glyph, FontStyle font, MathStyle style, SourcePosition where);
    TexBox StandIn(const Glyph& glyph, FontStyle font, MathStyle style, SourcePosition where);
    TexBox SignBox(const TLibItem& sign, MathStyle style);
    // A glyph drawn at the size that gives its ink the height asked, centred on the axis.
    TexBox GlyphOfHeight(const Glyph& glyph, int inkHeight, MathStyle style);
    TexBox CentredOnAxis(TexBox box, MathStyle style);

    // Constructs.
    TexBox Fraction(const FractionNucleus& fraction, MathStyle style, bool cramped);
    TexBox Radical(const RadicalNucleus& radical, MathStyle style);
    TexBox Accent(const AccentNucleus& accent, MathStyle style);
    TexBox BigOperator(const BigOperatorNucleus& op, MathStyle style, SourcePosition where);
    TexBox Delimited(const DelimitedNucleus& delimited, MathStyle style, bool cramped);
    TexBox Matrix(const MatrixNucleus& matrix, MathStyle style);

    // A delimiter whose ink is height pixels tall, centred on the axis.
    TexBox DelimiterBox(Delimiter delimiter, int height, MathStyle style);
    // The height a delimiter needs to cover body about the axis.
    int HeightToCover(const TexBox& body, MathStyle style);
    TexBox Fenced(TexBox body, Delimiter left, Delimiter right, MathStyle style);

    TexFonts fonts_;
    const SignList* signs_;
    size_t items_ = 0;
};

MathStyle ScriptStyleOf(MathStyle style);
// The style of a fraction's parts in a fraction of the given style.
MathStyle FractionPartStyleOf(MathStyle style);
