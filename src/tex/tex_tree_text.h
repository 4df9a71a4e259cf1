#pragma once

#include "tex/tex_tree.h"

#include <string>

// The tree as a short text, so a table can state the structure a formula must give: "x^{2}",
// "bin:+", "inner:frac(a|b)", "op:sum/D_{i}" ... (the letters after / say where the limits go:
// S beside, D above and below in display style, L always above and below).
std::string TreeText(const MathList& list);

// The pieces the nuclei write their text with.
std::string BracedText(const MathList& list);
std::string CharacterText(char32_t c);
const char* DelimiterText(Delimiter d);
