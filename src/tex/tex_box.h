#pragma once

#include "formula/formula_item.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// Where added items go in the drawing order. An item goes beneath the parts its box holds (a root
// beneath its radicand, brackets beneath their body, a letter beneath its accent), so that a
// click on a part reaches that part and not the item whose box covers it.
enum class TexLayer { Above, Beneath };

// A laid-out piece of a formula as TeX's boxes are: a width, the height above and depth below
// its baseline, and what is drawn in it: items, and the boxes put in it, each placed with its
// left end of the baseline at (x, y) of this box. The boxes stay a tree, as the constructs built
// them, until the formula's items are taken out. The extents are those of the ink, as TeX's
// character boxes are of their glyphs.
struct TexBox {
    // An item, or a box put at (X, Y); in the order they are drawn, the first beneath the rest.
    struct Part {
        int32_t X = 0;
        int32_t Y = 0;
        std::unique_ptr<TFormulaItem> Item;
        std::unique_ptr<TexBox> Box;
    };

    TexBox() = default;
    explicit TexBox(std::string_view kind) : Kind(kind) {}
    // A box of kind holding inner at its origin, with inner's extents to grow from.
    static TexBox Around(TexBox&& inner, std::string_view kind);

    std::string_view Kind = "box";  // what made it: "text", "frac", "scripts" ...
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Depth = 0;
    int32_t ItalicCorrection = 0;  // how far a slanted last glyph leans right: an accent over it follows
    bool SingleCharacter = false;  // scripts sit by the character's own rules
    std::vector<Part> Parts;

    // Puts other with its baseline origin at (x, y) of this box; extents stay.
    void Put(TexBox&& other, int32_t x, int32_t y, TexLayer layer = TexLayer::Above);
    // Adds other to the right end, its baseline on this baseline raised by shift; grows the box.
    void Append(TexBox&& other, int32_t shift = 0, TexLayer layer = TexLayer::Above);
    void AddItem(std::unique_ptr<TFormulaItem> item, TexLayer layer = TexLayer::Above);
    // Grows the extents to reach right, top (y of the highest ink, negative above the baseline) and bottom.
    void Cover(int32_t right, int32_t top, int32_t bottom);

    // The items in the tree.
    size_t ItemCount() const { return itemCount_; }
    // Takes the tree's items out, each moved by the places of the boxes it lies in.
    std::vector<std::unique_ptr<TFormulaItem>> TakeItems();

private:
    void AddPart(Part part, TexLayer layer);

    size_t itemCount_ = 0;
};

// An empty box: a kern, a space.
TexBox SpaceBox(int32_t width);

// The body between an opening and a closing delimiter, both beneath it, in that order.
TexBox Between(TexBox opening, TexBox body, TexBox closing);

// Where inner starts to sit in the middle of outer.
inline int32_t CentreOffset(int32_t outer, int32_t inner) { return (outer - inner) / 2; }
