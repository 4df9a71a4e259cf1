#pragma once

#include "formula/formula_document.h"
#include "signs/sign_library.h"

#include <string>

// The JSON description of a loaded formula and its sign list; texts converted to UTF-8.
std::string FormulaToJson(const TmFormula& formula, int readResult, const SignList& signs);
