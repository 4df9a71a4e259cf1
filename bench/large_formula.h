#pragma once

#include "formula/formula_document.h"
#include "signs/sign_library.h"

constexpr int kLargeFormulaItems = 100000;

// Fills formula and signs with a plausible large drawing of 100,000 items: mostly texts in
// many sizes and styles and drawn signs spread over a few thousand pixels, and now and then
// one of three user signs. The same drawing on every call.
void BuildLargeFormula(TmFormula& formula, SignList& signs);
