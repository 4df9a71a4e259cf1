#pragma once

#include "mathtree/math_tree.h"

#include <cstddef>

// What the writers read alike from the tree: its parts, function names, and the operations a
// row leaves unwritten between its atoms.

// The index-th child, an empty Row when the node has fewer children.
const MathNode& ChildOf(const MathNode& node, size_t index);

bool IsEmptyRow(const MathNode& node);

// The characters a token shows: for a sign TeX names ("\\sum", "\\oint") the character it
// stands for, else its text.
std::string ShownText(const MathNode& node);

// A function name ("sin", "log", "lim", as a letter or an operator), also with scripts ("\\sin^2").
bool IsFunctionName(const MathNode& node);

// A large operator sign (∑, ∫), also with its limits.
bool IsLargeOperator(const MathNode& node);

// The tree with each run of digits side by side as one number, as a reader takes them: the
// recogniser gives 1024 as four digits.
MathNode WithNumbersJoined(const MathNode& root);

// The operation unwritten between two atoms side by side: "2a" is a product, "sin x" applies sin.
enum class Juncture { None, InvisibleTimes, FunctionApplication };
Juncture JunctureBetween(const MathNode& left, const MathNode& right);
