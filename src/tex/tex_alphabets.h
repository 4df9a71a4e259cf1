#pragma once

#include "tex/tex_symbols.h"
#include "tex/tex_tree.h"

#include <cstdint>
#include <optional>

// The alphabets of fonts of their own: \mathcal's capitals in cmsy10, \mathscr's in rsfs10,
// \mathbb's in msbm10, \mathfrak's letters and digits in eufm10, \mit's letters in cmmi10, sans
// serif and typewriter letters and digits in Arial and Courier New, and \boldsymbol's bold of
// every character's own shape.
enum class TexAlphabet : uint8_t {
    Calligraphic,
    Script,
    Blackboard,
    Fraktur,
    MathItalic,
    Sans,
    Typewriter,
    BoldSymbol
};

struct AlphabetGlyph {
    Glyph glyph;
    FontStyle font;
};

// The glyph and font of the symbol in the alphabet; none where the alphabet has no letter for it
// (a calligraphic x): the symbol is then drawn as it is without one.
std::optional<AlphabetGlyph> InAlphabet(TexAlphabet alphabet, const TexSymbol& symbol);
