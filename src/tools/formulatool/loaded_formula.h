#pragma once

#include "formula/formula_document.h"
#include "signs/sign_library.h"

#include <string>

// A formula loaded as the editor opens one: the library's signs first, then the file's own blocks.
struct LoadedFormula {
    TmFormula Formula;
    SignList Signs;
    int ReadResult = 0;
};

// Loads a formula file, or the formula a picture carries, on top of a copy of the library,
// which is only read; "-" reads standard input. False with the reason in error when the file
// cannot be read or is a picture without a formula.
bool LoadFormula(const std::string& path, const SignList& library, LoadedFormula& loaded, std::string& error);
