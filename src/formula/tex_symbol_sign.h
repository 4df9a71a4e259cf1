#pragma once

// TeX's composite symbols drawn as user signs: one item, filled from the outlines of the glyphs
// TeX builds them from, that draws the same with or without TeX's fonts installed.

#include "formula/tex_symbol_glyphs.h"
#include "signs/lib_item.h"

#include <cstdint>
#include <optional>

constexpr int32_t kTexSignUnitsPerEm = 1000;

// The sign and where it sits: its design is the ink's box, kTexSignUnitsPerEm units to an em.
struct TexSymbolSign {
    TLibItem Sign;     // named as the symbol is typed ("\longrightarrow")
    int32_t InkLeft;   // from the pen position to the ink's left edge
    int32_t Baseline;  // from the ink's top down to the baseline
    int32_t Advance;   // from the pen position to the next symbol's
};

// None without fonts to take the outlines from.
std::optional<TexSymbolSign> TexCompositeSign(const TexCompositeSymbol& symbol);
