#pragma once

#include "formula/formula_fragment.h"
#include "tex/tex_layout.h"

#include <string>
#include <string_view>
#include <vector>

// Where laid-out items put their ink, measured as the drawing writes them, for tests that
// check the picture the layout computes.
struct InkedItem {
    const TFormulaItem* Item;
    TRect Ink;
    int Baseline;  // text items only
    int PenX;      // text items only: where the glyphs start
    int Advance;   // text items only
};

// fonts: the list the item's FontIndex counts in.
TRect InkOf(const TFormulaItem& item, const std::vector<std::string>& fonts);
std::vector<InkedItem> Inked(const TFormulaFragment& fragment);

// The fragment of a formula that must lay out; a failure is reported with its message.
TFormulaFragment LaidOut(std::string_view tex, int points = 12, bool display = true, TexLook look = TexLook::Times);
// The message of a formula that must fail; empty when it laid out.
std::string LayoutMessage(std::string_view tex);

bool InkOverlaps(const TRect& a, const TRect& b);
TRect InkUnion(const std::vector<InkedItem>& items);
