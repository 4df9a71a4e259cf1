/*
 * Sets boxes in rows and columns and draws the rules between them. LayoutGrid first goes through
 * the cells for column widths and row heights, which PlaceColumns turns into x positions and a
 * running total into y positions. A second pass adds the horizontal rules and moves the cells into
 * the grid, and the vertical rules come last, when the full height is known.
 */
#include "tex/tex_grid.h"

#include "tex/tex_sign_items.h"

#include <algorithm>

namespace {

int RulesAt(const std::vector<int>& rules, size_t index) { return index < rules.size() ? rules[index] : 0; }

// How wide a boundary's rules are, side by side.
int32_t RulesWidth(int count, const TexGridShape& shape)
{
    // Two rules of thickness 1 with a ruleGap of 2 take 2 + 2 = 4. For a count of 0 the gap term
    // would be negative, hence the test.
    return count > 0 ? count * shape.rule + (count - 1) * shape.ruleGap : 0;
}

// rules has one entry more than left and width, and gets it even where no rule is drawn, because
// partial horizontal rules take their ends from it.
struct Columns {
    std::vector<int32_t> left;   // each column's left end
    std::vector<int32_t> width;  // each column's width
    std::vector<int32_t> rules;  // where each boundary's first rule goes
    int32_t total = 0;
};

// Columns side by side; a boundary's rules sit in the middle of its gap, the outer ones at the
// grid's edge with edgePad inside.
Columns PlaceColumns(const std::vector<int32_t>& widths, const TexGridShape& shape)
{
    Columns columns;
    int32_t x = 0;
    const size_t count = widths.size();
    for (size_t c = 0; c <= count; ++c) {
        const int rules = RulesAt(shape.verticalRules, c);
        int32_t before = 0;
        int32_t after = 0;
        // An odd pixel goes after the rules: a gap of 5 is split into 2 and 3. gapsBefore needs an
        // entry for each column after the first.
        if (c > 0 && c < count) {
            before = shape.gapsBefore[c] / 2;
            after = shape.gapsBefore[c] - before;
        } else if (rules > 0) {
            (c == 0 ? after : before) = shape.edgePad;
        } else if (c == 0) {
            before = shape.gapsBefore.empty() ? 0 : shape.gapsBefore[0];
        }
        x += before;
        columns.rules.push_back(x);
        x += RulesWidth(rules, shape) + after;
        if (c < count) {
            columns.left.push_back(x);
            columns.width.push_back(widths[c]);
            x += widths[c];
        }
    }
    // Widths 10 and 20 with a gap of 6 and one rule of 1 between them: the rule is at 13, the
    // second column starts at 13 + 1 + 3 = 17 and the total is 37.
    columns.total = x;
    return columns;
}

int32_t AlignedX(TexColumnAlign align, int32_t room)
{
    return align == TexColumnAlign::Left ? 0 : (align == TexColumnAlign::Right ? room : room / 2);
}

void AddHorizontalRules(TexBox& grid, const TexRowRules& rules, const Columns& columns, int32_t y,
                        const TexGridShape& shape)
{
    const int32_t step = shape.rule + shape.ruleGap;
    for (int k = 0; k < rules.full; ++k) {
        const int32_t top = y + k * step;
        grid.AddItem(SignItemWithInk(fkHLine, {0, top, columns.total, top + shape.rule}));
    }
    const size_t count = columns.left.size();
    for (const auto& [first, last] : rules.partial) {
        // The columns are counted from 0 and last is included; the test also keeps the indexes
        // below in range.
        if (first > last || last >= count)
            continue;
        // An inner end stops halfway between column and rule position, so neighbouring partial
        // rules stay apart: with a column ending at 10, a rule at 13 and the next column at 17,
        // one ends at 11 and the other starts at 15.
        const int32_t left = first == 0 ? 0 : (columns.rules[first] + columns.left[first]) / 2;
        const int32_t rightEnd = columns.left[last] + columns.width[last];
        const int32_t right = last + 1 == count ? columns.total : (rightEnd + columns.rules[last + 1]) / 2;
        grid.AddItem(SignItemWithInk(fkHLine, {left, y, right, y + shape.rule}));
    }
}

// The room a boundary's horizontal rules take, one under the other.
int32_t RulesHeight(const TexGridShape& shape, size_t boundary)
{
    if (boundary >= shape.rowRules.size())
        return 0;
    const TexRowRules& rules = shape.rowRules[boundary];
    // Partial rules share one line, so together they need the room of a single rule.
    return RulesWidth(std::max(rules.full, rules.partial.empty() ? 0 : 1), shape);
}

}  // namespace

TexBox LayoutGrid(std::vector<std::vector<TexBox>> rows, const TexGridShape& shape, int32_t axis)
{
    std::vector<int32_t> widths(shape.aligns.size(), 0);
    std::vector<int32_t> heights;
    std::vector<int32_t> depths;
    for (const auto& row : rows) {
        int32_t height = shape.strutHeight;
        int32_t depth = shape.strutDepth;
        for (size_t c = 0; c < row.size() && c < widths.size(); ++c) {
            widths[c] = std::max(widths[c], row[c].Width);
            height = std::max(height, row[c].Height);
            depth = std::max(depth, row[c].Depth);
        }
        heights.push_back(height);
        depths.push_back(depth);
    }
    const Columns columns = PlaceColumns(widths, shape);
    // Each row boundary: its rules, and the gap between rows where there are no rules.
    std::vector<int32_t> boundaryTop;
    int32_t total = 0;
    for (size_t r = 0; r <= rows.size(); ++r) {
        boundaryTop.push_back(total);
        const int32_t rules = RulesHeight(shape, r);
        // Rules take the place of rowGap; they are not added to it.
        total += rules > 0 ? rules : (r > 0 && r < rows.size() ? shape.rowGap : 0);
        if (r < rows.size())
            total += heights[r] + depths[r];
    }
    TexBox grid("grid");
    grid.Width = columns.total;
    // With a total of 21 and the axis at 3, Height is 3 + 10 = 13 and Depth 21 - 13 = 8. Taking
    // Depth as the rest keeps the odd pixel.
    grid.Height = axis + total / 2;
    grid.Depth = total - grid.Height;
    const int32_t top = -grid.Height;
    for (size_t r = 0; r <= rows.size(); ++r) {
        if (r < shape.rowRules.size())
            AddHorizontalRules(grid, shape.rowRules[r], columns, top + boundaryTop[r], shape);
        if (r == rows.size())
            break;
        // Counted back from the next boundary, which leaves this boundary's rules or gap above the
        // row.
        const int32_t rowTop = top + boundaryTop[r + 1] - heights[r] - depths[r];
        const int32_t baseline = rowTop + heights[r];
        for (size_t c = 0; c < rows[r].size() && c < widths.size(); ++c) {
            const int32_t x = columns.left[c] + AlignedX(shape.aligns[c], widths[c] - rows[r][c].Width);
            grid.Put(std::move(rows[r][c]), x, baseline);
        }
    }
    for (size_t c = 0; c < columns.rules.size(); ++c) {
        for (int k = 0; k < RulesAt(shape.verticalRules, c); ++k) {
            const int32_t x = columns.rules[c] + k * (shape.rule + shape.ruleGap);
            grid.AddItem(SignItemWithInk(fkVLine, {x, top, x + shape.rule, top + total}));
        }
    }
    return grid;
}
