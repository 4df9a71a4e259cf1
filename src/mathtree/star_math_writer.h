#pragma once

#include "mathtree/math_tree.h"

#include <string>

// The tree in LibreOffice Math's markup (StarMath 5.0): "{a} over {b}", "x^{2}", "sqrt{x}".
std::string WriteStarMath(const MathNode& root);
