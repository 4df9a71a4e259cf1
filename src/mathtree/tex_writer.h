#pragma once

#include "mathtree/math_tree.h"

#include <string>

// The tree as one line of TeX math, as a person would type it: "\\frac{a}{b}+x^{2}".
// An Unknown node writes nothing; ask UnknownItems first.
std::string WriteTex(const MathNode& root);
