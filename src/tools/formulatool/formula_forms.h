#pragma once

#include "formula/formula_document.h"
#include "mathtree/math_tree.h"
#include "platform/picture_caption.h"

#include <optional>
#include <string>

// The structure of every item of the formula, frames left out, whatever the file kept selected:
// what its pictures and text forms show.
MathNode WholeFormulaTree(const TmFormula& formula);

// What a picture of the tree says it shows; none when an item of it has no TeX form.
std::optional<PictureCaption> CaptionOf(const MathNode& tree);

// Why the tree has no TeX form: "the item at (40, 12) has no TeX form"; none when it has one.
std::optional<std::string> WithoutTexForm(const MathNode& tree);
