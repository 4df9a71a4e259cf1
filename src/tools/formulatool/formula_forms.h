#pragma once

#include "mathtree/math_tree.h"
#include "recognise/formula_reading.h"

#include <optional>
#include <string>

// Why the tree has no TeX form: "the item at (40, 12) has no TeX form"; none when it has one.
std::optional<std::string> WithoutTexForm(const MathNode& tree);
