#include "recognise/recogniser.h"

#include "formula/formula_document.h"

MathNode RecogniseItems(std::span<const TFormulaItem* const>, const std::vector<std::string>&) { return {}; }

MathNode RecogniseFormula(const TmFormula&) { return {}; }
