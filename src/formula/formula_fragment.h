#pragma once

#include "formula/formula_item.h"

#include <memory>
#include <string>
#include <vector>

// Items that a formula takes in whole, as a paste or a typed formula brings them: each item's
// FontIndex counts in Fonts, and a user-sign item carries its own sign.
struct TFormulaFragment {
    std::vector<std::string> Fonts;
    std::vector<std::unique_ptr<TFormulaItem>> Items;
};

// Moves every item of the fragment by the offset.
inline void MoveFragment(TFormulaFragment& fragment, TPoint by)
{
    for (auto& item : fragment.Items)
        item->Rect = OffsetRect(item->Rect, by.X, by.Y);
}
