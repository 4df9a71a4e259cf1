#include "tex/tex_box.h"

#include <algorithm>
#include <iterator>

void TexBox::Put(TexBox&& other, int32_t x, int32_t y, TexLayer layer)
{
    for (auto& item : other.Items)
        item->Rect = OffsetRect(item->Rect, x, y);
    Items.insert(layer == TexLayer::Above ? Items.end() : Items.begin(), std::make_move_iterator(other.Items.begin()),
                 std::make_move_iterator(other.Items.end()));
}

void TexBox::Append(TexBox&& other, int32_t shift, TexLayer layer)
{
    const int32_t x = Width;
    Height = std::max(Height, other.Height + shift);
    Depth = std::max(Depth, other.Depth - shift);
    Width += other.Width;
    ItalicCorrection = other.ItalicCorrection;
    Put(std::move(other), x, -shift, layer);
}

void TexBox::AddItem(std::unique_ptr<TFormulaItem> item, TexLayer layer)
{
    Items.insert(layer == TexLayer::Above ? Items.end() : Items.begin(), std::move(item));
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

TexBox Between(TexBox opening, TexBox body, TexBox closing)
{
    body.Append(std::move(closing), 0, TexLayer::Beneath);
    opening.Append(std::move(body));
    return opening;
}
