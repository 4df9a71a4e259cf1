#pragma once

#include "formula/formula_document.h"
#include "platform/text_lines.h"
#include "signs/lib_item.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

// A text made of the given lines, each ended by CR LF as the writer ends them.
inline TextLines LinesOf(std::initializer_list<std::string_view> lines)
{
    TextLines text;
    for (std::string_view line : lines)
        text.push_back(line);
    return text;
}

// Adds an item of a kind with the given box and text; the added item.
inline TFormulaItem& AddBox(TmFormula& formula, TFormulaKind kind, const TRect& rect, const std::string& text = {})
{
    auto item = TmFormula::InitNewItem(rect.Left, rect.Top, kind);
    item->Rect = rect;
    item->Text = text;
    TFormulaItem& added = *item;
    formula.AddItem(std::move(item));
    return added;
}

// A sign with one closed region whose size follows width, so that copies show their source.
inline TLibItem MakeSign(std::string name, int32_t width)
{
    TLibItem sign;
    sign.Name = std::move(name);
    sign.Width = width;
    sign.Height = 20;
    TLibRegion region;
    region.RegionKind = rkClosed;
    region.Points = {{0, 0, pkLine}, {width, 0, pkLine}, {width, 20, pkSkip}};
    sign.AddRegion(region);
    return sign;
}

// Appends a user-sign item that names its sign only, as a read record leaves it.
inline void AddUserItem(TmFormula& formula, std::string_view signName)
{
    auto item = TmFormula::InitNewItem(0, 0, fkUser);
    item->Rect = {0, 0, 40, 40};
    item->Sign = std::make_unique<TLibItem>();
    item->Sign->Name = signName;
    formula.AddItem(std::move(item));
}
