#pragma once

#include "tex/tex_style.h"
#include "tex/tex_tree.h"

#include <vector>

// TeX's space between two neighbouring atoms of a list, in mu; none in script styles where
// the table says so.
int SpaceBetweenInMu(AtomClass left, AtomClass right, TexStyle style);

// The classes the spacing uses: a binary operator where no operand can stand before or after
// it (at the start, after an operator, a relation, an opening or a punctuation; before a
// relation, a closing or a punctuation, and at the end) counts as an ordinary atom.
std::vector<AtomClass> SpacingClasses(const std::vector<AtomClass>& classes);
