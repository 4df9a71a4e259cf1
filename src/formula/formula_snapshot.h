#pragma once

#include "formula/formula_document.h"
#include "platform/text_lines.h"

#include <cstdint>
#include <optional>
#include <vector>

// The formula as undo keeps it: its text with a block for every sign its items draw, so that
// restoring needs nothing from outside.
struct TFormulaSnapshot {
    TextLines Text;
};

TFormulaSnapshot TakeSnapshot(const TmFormula& formula);
// Gives the formula the items, fonts and version of the snapshot; the grid stays as it is.
void RestoreSnapshot(TmFormula& formula, const TFormulaSnapshot& snapshot);

// Where the sheets of two snapshots can differ: the boxes, in either, of the item records
// between the records both begin and both end with; none when more than items differ (the
// fonts, the grid, the signs' drawings), so that only a whole redraw is sure.
std::optional<TRect> ChangedArea(const TFormulaSnapshot& a, const TFormulaSnapshot& b);

// Which items are selected, whether as a group, and which one is current.
struct TSelectionState {
    int32_t SelIndex = -1;
    int Current = -1;  // position
    std::vector<int> Selected;
    friend bool operator==(const TSelectionState&, const TSelectionState&) = default;
};

TSelectionState SelectionStateOf(const TmFormula& formula);
void RestoreSelectionState(TmFormula& formula, const TSelectionState& state);
