#pragma once

#include "formula/formula_item.h"
#include "mathtree/math_tree.h"

#include <span>
#include <string>
#include <vector>

class TmFormula;

// Reads the structure out of placed items: rows on baselines, scripts, fractions, roots, limits,
// brackets with what they hold, accents, frames, and the text runs split into atoms. fonts are the
// names the items' FontIndex counts in. Bounding frames are left out; needs a QGuiApplication
// (it measures the fonts as the TeX layout does).
MathNode RecogniseItems(std::span<const TFormulaItem* const> items, const std::vector<std::string>& fonts);

// The selected items of the formula, or all of them when nothing is selected.
MathNode RecogniseFormula(const TmFormula& formula);
