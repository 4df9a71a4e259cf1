/*
 * Gathers the boxes of unknown nodes by a depth-first walk that takes a node before its children,
 * and its children before its table cells, row by row.
 */
#include "mathtree/math_tree.h"

namespace {

void CollectUnknown(const MathNode& node, std::vector<TRect>& found)
{
    if (node.Kind == MathNodeKind::Unknown)
        found.push_back(node.Where);
    for (const MathNode& child : node.Children)
        CollectUnknown(child, found);
    for (const auto& row : node.Cells)
        for (const MathNode& cell : row)
            CollectUnknown(cell, found);
}

}  // namespace

std::vector<TRect> UnknownItems(const MathNode& root)
{
    std::vector<TRect> found;
    CollectUnknown(root, found);
    return found;
}
