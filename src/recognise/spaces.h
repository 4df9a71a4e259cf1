#pragma once

#include "mathtree/math_tree.h"

#include <cstdint>

// An explicit space the layout makes pixels wide at the font size: one of TeX's named spaces
// when one rounds to it (\, \: \; \! \quad \qquad), else its width in em.
MathNode SpaceOfPixels(int32_t pixels, int points);
