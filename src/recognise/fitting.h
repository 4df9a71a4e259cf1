#pragma once

#include "formula/formula_item.h"
#include "mathtree/math_tree.h"
#include "tex/tex_look.h"

#include <span>
#include <string>
#include <vector>

// Lays the tree's TeX out and compares it with the items, item by item in the layout's order;
// where an item stands off sideways by a space TeX's spacing does not give, puts an explicit space
// before it, until the layout gives the items back or a step no longer brings it nearer. Items
// placed by hand, whose order is not the layout's, are left as they were read. points is the size
// of the formula's own text; the items' FontIndex counts in fonts.
void FitToItems(MathNode& tree, std::span<const TFormulaItem* const> items, const std::vector<std::string>& fonts,
                TexLook look, int points);
