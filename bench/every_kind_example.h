#pragma once

#include "formula/formula_document.h"
#include "signs/sign_library.h"

struct LoadedExample {
    TmFormula Formula;
    SignList Signs;
};

// The every-kind example with the default library, loaded once; the program ends when it cannot
// be read.
LoadedExample& EveryKindExample();
