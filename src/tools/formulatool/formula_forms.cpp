/*
 * Turns the first of a tree's unknown items into a message that places it by its left top corner.
 */
#include "tools/formulatool/formula_forms.h"

std::optional<std::string> WithoutTexForm(const MathNode& tree)
{
    const std::vector<TRect> unknown = UnknownItems(tree);
    if (unknown.empty())
        return std::nullopt;
    return "the item at (" + std::to_string(unknown.front().Left) + ", " + std::to_string(unknown.front().Top) +
           ") has no TeX form";
}
