#pragma once

#include "formula/formula_item.h"

#include <cstdint>
#include <memory>
#include <vector>

// Where added items go in the drawing order. An item goes beneath the parts its box holds (a root
// beneath its radicand, brackets beneath their body, a letter beneath its accent), so that a
// click on a part reaches that part and not the item whose box covers it.
enum class TexLayer { Above, Beneath };

// A laid-out piece of a formula as TeX's boxes are: a width, the height above and depth below
// its baseline, and the items drawn in it, placed with the box's left end of the baseline at
// (0, 0). The extents are those of the ink, as TeX's character boxes are of their glyphs.
struct TexBox {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Depth = 0;
    int32_t ItalicCorrection = 0;  // how far a slanted last glyph leans right: an accent over it follows
    bool SingleCharacter = false;  // scripts sit by the character's own rules
    std::vector<std::unique_ptr<TFormulaItem>> Items;

    // Adds other's items with other's baseline origin at (x, y) of this box; extents stay.
    void Put(TexBox&& other, int32_t x, int32_t y, TexLayer layer = TexLayer::Above);
    // Adds other to the right end, its baseline on this baseline raised by shift; grows the box.
    void Append(TexBox&& other, int32_t shift = 0, TexLayer layer = TexLayer::Above);
    void AddItem(std::unique_ptr<TFormulaItem> item, TexLayer layer = TexLayer::Above);
    // Grows the extents to reach right, top (y of the highest ink, negative above the baseline) and bottom.
    void Cover(int32_t right, int32_t top, int32_t bottom);
};

// An empty box: a kern, a space.
TexBox SpaceBox(int32_t width);

// The body between an opening and a closing delimiter, both beneath it, in that order.
TexBox Between(TexBox opening, TexBox body, TexBox closing);

// Where inner starts to sit in the middle of outer.
inline int32_t CentreOffset(int32_t outer, int32_t inner) { return (outer - inner) / 2; }
