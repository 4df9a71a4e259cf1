#pragma once

#include "tex/tex_tree.h"

#include <string>
#include <string_view>

// The tree as a short text, so a table can state the structure a formula must give:
// "x^{2}", "bin:+", "inner:frac(a|b)", "op:sum/D_{i}" ... (the letters after / say where the
// limits go: S beside, D above and below in display style, L always above and below).
std::string TreeText(const MathList& list);

// The tree of a formula that must parse; a failure is reported with its message.
std::string ParsedTree(std::string_view tex);

// The message a formula that must fail gives; empty when it parsed.
std::string ParseMessage(std::string_view tex);
