#pragma once

#include "mathtree/math_tree.h"

#include <string>

// The tree read aloud in the language of the texts: "x equals the fraction with numerator a and
// denominator b". UTF-8.
std::string SpeakMath(const MathNode& root);
