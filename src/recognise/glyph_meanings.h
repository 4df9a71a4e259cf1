#pragma once

#include "mathtree/math_tree.h"
#include "tex/tex_look.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What a glyph of a text or Greek item stands for in TeX: the symbol, letter or word the TeX
// layout draws with exactly that font, style and bytes.
struct GlyphMeaning {
    MathNodeKind Kind = MathNodeKind::Identifier;
    std::string Text;  // UTF-8, as shown
    std::string Tex;   // as typed where it is not the text itself: "\\alpha", "\\sin"
    MathClass Class = MathClass::Ord;
    MathVariant Variant = MathVariant::Normal;
    bool Limits = false;  // an operator whose limits go above and below in display style
};

struct GlyphKey {
    std::string_view Font;
    bool Bold = false;
    bool Italic = false;
};

// The meaning of the longest start of bytes that the layout draws as one glyph or word in the
// font, and how many bytes it takes; none (0 bytes) when no start of it is known.
struct GlyphMatch {
    const GlyphMeaning* Meaning = nullptr;
    size_t Length = 0;
};
GlyphMatch MatchGlyph(TexLook look, const GlyphKey& key, std::string_view bytes);

// Every meaning the layout draws with the same glyph as this one, in the order the table prefers
// them (\ldots before \cdots, : before \colon); empty for a meaning the table does not hold.
std::span<const GlyphMeaning> MeaningsAlike(TexLook look, const GlyphMeaning& meaning);

// The accents (\hat, \widehat) whose mark is the whole text in the font; empty for none.
std::span<const std::string> AccentsDrawnBy(TexLook look, const GlyphKey& key, std::string_view bytes);

// A symbol the layout draws as several texts side by side or on each other (\models, \mapsto):
// the key of each, in the order the layout puts them.
struct CompositeGlyph {
    GlyphMeaning Meaning;
    struct Part {
        std::string Font;
        bool Bold;
        bool Italic;
        std::string Bytes;
    };
    std::vector<Part> Parts;
};
std::span<const CompositeGlyph> CompositeGlyphs(TexLook look);
