#pragma once

#include "tex/tex_tree.h"

#include <optional>
#include <string>
#include <utility>

// The nuclei the reader and the list layout know by kind: characters (runs of them are drawn as
// one text), words, groups, and the spaces and style changes that stand between atoms.

struct SymbolNucleus final : Nucleus {
    SymbolNucleus(Glyph glyph, FontStyle font) : glyph(glyph), font(font) {}
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    std::string Text() const override;

    Glyph glyph;
    FontStyle font = FontStyle::Upright;
};

// A run of text drawn as one: a function name, \operatorname, \text.
struct WordNucleus final : Nucleus {
    WordNucleus(std::string text, FontStyle font) : text(std::move(text)), font(font) {}
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    std::string Text() const override;

    std::string text;  // code page 1250 bytes
    FontStyle font = FontStyle::Upright;
};

struct GroupNucleus final : Nucleus {
    explicit GroupNucleus(MathList body = {}) : body(std::move(body)) {}
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    std::string Text() const override;
    void ForEachList(const std::function<void(const MathList&)>& visit) const override { visit(body); }

    MathList body;
};

// A length as \hspace, \kern or \mkern gives it: ems and x-heights of the style's font.
struct TexKern {
    double em = 0;
    double ex = 0;
};

// Spaces and style changes take no part in the spacing between classes and carry no scripts.
struct SpaceNucleus final : Nucleus {
    explicit SpaceNucleus(SpaceAmount amount) : amount(amount) {}
    explicit SpaceNucleus(TexKern kern) : kern(kern) {}
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    std::string Text() const override;

    SpaceAmount amount = SpaceAmount::Thin;
    std::optional<TexKern> kern;  // a length typed in place of an amount
};

// The list it stands in takes its style from here on; it draws nothing itself.
struct StyleNucleus final : Nucleus {
    explicit StyleNucleus(MathStyle style) : style(style) {}
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    std::string Text() const override;

    MathStyle style = MathStyle::Display;
};

// The class a construct over list spaces with: a single atom's (\overset{!}{=} is a relation), else ordinary.
AtomClass ClassOf(const MathList& list);
