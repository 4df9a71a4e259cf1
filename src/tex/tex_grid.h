#pragma once

#include "tex/tex_box.h"
#include "tex/tex_rows.h"

#include <cstdint>
#include <vector>

// Cells set in rows and aligned columns, as matrices, arrays and the lines of align and gather are
// set, with the rules of an array between them.

enum class TexColumnAlign : uint8_t { Left, Center, Right };

struct TexGridShape {
    std::vector<TexColumnAlign> aligns;  // one for each column
    std::vector<int32_t> gapsBefore;     // the space before each column; the first one's is left of the grid
    std::vector<int> verticalRules;      // for each column boundary, left of the first to right of the last
    std::vector<TexRowRules> rowRules;   // for each row boundary, above the first to below the last
    int32_t strutHeight = 0;             // every row is at least this high and deep
    int32_t strutDepth = 0;
    int32_t rowGap = 0;   // between one row's depth and the next one's height
    int32_t edgePad = 0;  // between an outer rule and its column
    int32_t rule = 1;     // the rules' thickness
    int32_t ruleGap = 2;  // between two rules side by side
};

// The cells laid out in their rows, the grid's middle on axis (a y above the baseline); a row may
// have fewer cells than the grid has columns, never more.
TexBox LayoutGrid(std::vector<std::vector<TexBox>> rows, const TexGridShape& shape, int32_t axis);
