#pragma once

#include "formula/formula_document.h"

#include <QString>

// How the status bar names a single selected item: a text or Greek item by its text as drawn
// (Greek letters for the Symbol encoding), a user sign by its name, any other by its kind.
QString ItemDescription(const TmFormula& formula, const TFormulaItem& item);
