#pragma once

#include "formula/tex_symbol_glyphs.h"
#include "tex/tex_tree.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The fonts a formula's letters, digits, Greek and symbols are drawn in: the text and Greek fonts
// (Times), or TeX's own (Computer Modern). The drawn signs (roots, big operators, grown
// delimiters) are the same in both.
enum class TexLook : uint8_t { Times, ComputerModern };

struct LookGlyph {
    Glyph Drawn;
    FontStyle Font;
};

// Where the look draws a glyph the formula asks for in the given style: TeX's glyph for it in
// the Computer Modern look when TeX's fonts have one, else the glyph as it is.
LookGlyph InLook(TexLook look, const Glyph& glyph, FontStyle font);

// A sign TeX builds of several glyphs (\neq, \cdots), which both looks draw as TeX does; none
// for a letter, a style without TeX's glyphs, or a glyph already in a font of its own.
const TexCompositeSymbol* ComposedInLook(const Glyph& glyph, FontStyle font);

// The font a word (an operator name, a text) is drawn in: cmr10 in the Computer Modern look for
// an upright word of the characters it holds at their ASCII places; none for the text font.
std::optional<std::string_view> WordFontInLook(TexLook look, std::string_view bytes, FontStyle font);
