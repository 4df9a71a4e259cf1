#pragma once

#include "signs/sign_library.h"
#include "tex/tex_look.h"

#include <string>
#include <string_view>
#include <vector>

// TeX laid out, read back from its items, written as TeX and laid out again.
struct RoundTrip {
    bool LaidOut = false;    // the first layout: a formula that does not lay out takes no part
    std::string Written;     // the TeX read back
    std::string Difference;  // empty when the second layout gives the very same items
};

RoundTrip TryRoundTrip(std::string_view tex, TexLook look, const SignList* signs);

// The formulas of a fixture file of one a line, comments and the headings left out.
std::vector<std::string> FormulaLines(const std::string& path);
