#pragma once

#include "mathtree/math_tree.h"
#include "tex/tex_look.h"

#include <vector>

// The other ways of writing a node (its children kept) that the layout may have drawn the same
// items from: \cdots for \ldots, \dfrac for \frac, \big( for \left(, \operatorname{w} for a
// word, \bar for \overline. Fitting tries them where the items do not come back.
std::vector<MathNode> AlternativesOf(const MathNode& node, TexLook look);
