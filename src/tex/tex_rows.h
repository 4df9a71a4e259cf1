#pragma once

#include "tex/tex_tree.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The rules along one row boundary: \hline across the whole grid (full of them, one under the
// other), \cline{first-last} under some columns (counted from 0).
struct TexRowRules {
    int full = 0;
    std::vector<std::pair<size_t, size_t>> partial;
    bool operator==(const TexRowRules&) const = default;
};

// The rows of an environment or of a plain TeX matrix as they are read: the cells, and the rules
// along each row boundary (above the first row to below the last) when any was asked for.
struct TexRows {
    std::vector<std::vector<MathList>> cells;
    std::vector<TexRowRules> rules;
};

// Hands each cell to visit, row by row: a nucleus's ForEachList.
inline void ForEachCell(const TexRows& rows, const std::function<void(const MathList&)>& visit)
{
    for (const auto& row : rows.cells) {
        for (const MathList& cell : row)
            visit(cell);
    }
}

// How many cells a row may have: any number, at most some (an array's columns), or one, where &
// is misplaced (gather, multline).
struct TexRowLimit {
    std::optional<size_t> columns;
    bool alignment = true;
};
