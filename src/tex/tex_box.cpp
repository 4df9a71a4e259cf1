/*
 * Joins laid-out boxes by moving their items into one list and shifting the rectangles to the new
 * origin; y grows downwards, so raising a box means a negative offset.
 */
#include "tex/tex_box.h"

#include <algorithm>

void TexBox::Put(TexBox&& other, int32_t x, int32_t y)
{
    for (auto& item : other.Items) {
        item->Rect = OffsetRect(item->Rect, x, y);
        Items.push_back(std::move(item));
    }
}

void TexBox::Append(TexBox&& other, int32_t shift)
{
    const int32_t x = Width;
    // Raised by 3, a box of height 5 and depth 2 reaches 8 above this baseline and -1 below it.
    Height = std::max(Height, other.Height + shift);
    Depth = std::max(Depth, other.Depth - shift);
    Width += other.Width;
    ItalicCorrection = other.ItalicCorrection;
    Put(std::move(other), x, -shift);
}

void TexBox::Cover(int32_t right, int32_t top, int32_t bottom)
{
    Width = std::max(Width, right);
    Height = std::max(Height, -top);
    Depth = std::max(Depth, bottom);
}

TexBox SpaceBox(int32_t width)
{
    TexBox box;
    box.Width = width;
    return box;
}
