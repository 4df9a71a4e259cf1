#pragma once

#include "mathtree/math_tree.h"

#include <cstddef>

// What the writers read alike from the tree: its parts, function names, and the operations a
// row leaves unwritten between its atoms.

// The index-th child, an empty Row when the node has fewer children.
const MathNode& ChildOf(const MathNode& node, size_t index);

bool IsEmptyRow(const MathNode& node);

// A function name ("sin", "log", "lim", as a letter or an operator), also with scripts ("\\sin^2").
bool IsFunctionName(const MathNode& node);

// A large operator sign (∑, ∫), also with its limits.
bool IsLargeOperator(const MathNode& node);

// The operation unwritten between two atoms side by side: "2a" is a product, "sin x" applies sin.
enum class Juncture { None, InvisibleTimes, FunctionApplication };
Juncture JunctureBetween(const MathNode& left, const MathNode& right);
