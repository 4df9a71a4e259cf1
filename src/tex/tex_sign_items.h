#pragma once

#include "formula/formula_item.h"

#include <functional>
#include <memory>

// A sign item whose box is box.
std::unique_ptr<TFormulaItem> SignItem(TFormulaKind kind, const TRect& box);
// A sign item whose box puts the sign's ink on ink, as near as its drawing rule allows.
std::unique_ptr<TFormulaItem> SignItemWithInk(TFormulaKind kind, const TRect& ink);

// The box whose part, as part() finds it in a box, comes out at asked; a construct over nothing,
// or over less (a negative space), asks for no width or height, never for less.
TRect BoxForPart(const TRect& asked, const std::function<TRect(const TRect&)>& part);
