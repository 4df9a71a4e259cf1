#pragma once

#include "formula/formula_document.h"
#include "formula/picture_format.h"
#include "mathtree/math_tree.h"
#include "platform/picture_caption.h"

#include <optional>

// The structure of every item of the formula, frames left out, whatever is selected: what its
// pictures show.
MathNode WholeFormulaTree(const TmFormula& formula);

// What a picture of the tree says it shows; none when an item of it has no TeX form, as a part
// of the formula would be told for the whole.
std::optional<PictureCaption> CaptionOf(const MathNode& tree);

// What a picture of the whole formula in that format says it shows; none, unread, for a format
// that carries no words (a bitmap), so that a batch of them reads no formula back.
std::optional<PictureCaption> PictureCaptionOf(const TmFormula& formula, PictureFormat format);
