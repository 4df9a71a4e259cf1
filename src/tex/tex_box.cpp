/*
 * Builds a tree of boxes and finally flattens it into a list of items. Put and Append hang one box
 * in another at an offset from the parent's origin; TakeItems walks the tree in drawing order,
 * adds up the offsets and leaves it empty. Put and AddItem keep itemCount_ in step, so the list
 * can be reserved in one go.
 */
#include "tex/tex_box.h"

#include <algorithm>

namespace {

void TakeItemsInto(TexBox& box, int64_t x, int64_t y, std::vector<std::unique_ptr<TFormulaItem>>& items)
{
    for (TexBox::Part& part : box.Parts) {
        if (part.Item) {
            part.Item->Rect = OffsetRect(part.Item->Rect, x, y);
            items.push_back(std::move(part.Item));
        } else {
            TakeItemsInto(*part.Box, x + part.X, y + part.Y, items);
        }
    }
    // The items have been moved out, so the parts left hold null pointers and must not be walked
    // again.
    box.Parts.clear();
}

}  // namespace

TexBox TexBox::Around(TexBox&& inner, std::string_view kind)
{
    TexBox box(kind);
    box.Width = inner.Width;
    box.Height = inner.Height;
    box.Depth = inner.Depth;
    box.ItalicCorrection = inner.ItalicCorrection;
    box.SingleCharacter = inner.SingleCharacter;
    box.Put(std::move(inner), 0, 0);
    return box;
}

void TexBox::AddPart(Part part, TexLayer layer)
{
    // Of several parts added beneath, the last one lies lowest.
    Parts.insert(layer == TexLayer::Above ? Parts.end() : Parts.begin(), std::move(part));
}

void TexBox::Put(TexBox&& other, int32_t x, int32_t y, TexLayer layer)
{
    // A box with nothing in it and no extent, as a space of no width, leaves no trace.
    if (other.Parts.empty() && other.Width == 0 && other.Height == 0 && other.Depth == 0)
        return;
    itemCount_ += other.itemCount_;
    AddPart({x, y, nullptr, std::make_unique<TexBox>(std::move(other))}, layer);
}

void TexBox::Append(TexBox&& other, int32_t shift, TexLayer layer)
{
    // The old right end is where other goes, so it is read before Width grows. y runs downwards: a
    // shift of 3 adds 3 to other's height, takes 3 from its depth and puts it at y -3.
    const int32_t x = Width;
    Height = std::max(Height, other.Height + shift);
    Depth = std::max(Depth, other.Depth - shift);
    Width += other.Width;
    ItalicCorrection = other.ItalicCorrection;
    Put(std::move(other), x, -shift, layer);
}

void TexBox::AddItem(std::unique_ptr<TFormulaItem> item, TexLayer layer)
{
    ++itemCount_;
    AddPart({0, 0, std::move(item), nullptr}, layer);
}

void TexBox::Cover(int32_t right, int32_t top, int32_t bottom)
{
    Width = std::max(Width, right);
    Height = std::max(Height, -top);
    Depth = std::max(Depth, bottom);
}

std::vector<std::unique_ptr<TFormulaItem>> TexBox::TakeItems()
{
    std::vector<std::unique_ptr<TFormulaItem>> items;
    items.reserve(itemCount_);
    TakeItemsInto(*this, 0, 0, items);
    itemCount_ = 0;
    return items;
}

TexBox SpaceBox(int32_t width)
{
    TexBox box("kern");
    box.Width = width;
    return box;
}

TexBox Between(TexBox opening, TexBox body, TexBox closing)
{
    TexBox box = TexBox::Around(std::move(opening), "fenced");
    const int32_t bodyX = box.Width;
    // Room for the body is made before the closing delimiter is appended, but the body itself is
    // put in last, so that it is drawn above both.
    box.Width += body.Width;
    box.Append(std::move(closing));
    box.Height = std::max(box.Height, body.Height);
    box.Depth = std::max(box.Depth, body.Depth);
    box.Put(std::move(body), bodyX, 0);
    return box;
}
