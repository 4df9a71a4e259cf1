#include "formula/formula_snapshot.h"

#include "formula/formula_signs.h"

TFormulaSnapshot TakeSnapshot(const TmFormula& formula)
{
    TFormulaSnapshot snapshot;
    formula.SaveToStrings(snapshot.Text);
    // the items' own drawings, whatever library is loaded now
    AppendSignBlocks(formula, {}, snapshot.Text);
    return snapshot;
}

void RestoreSnapshot(TmFormula& formula, const TFormulaSnapshot& snapshot)
{
    const int32_t gridx = formula.Gridx(), gridy = formula.Gridy();
    const bool gridVisible = formula.GridVisible();
    SignList signs;
    LoadFormulaText(formula, snapshot.Text, signs);
    formula.SetGridx(gridx);
    formula.SetGridy(gridy);
    formula.SetGridVisible(gridVisible);
}

TSelectionState SelectionStateOf(const TmFormula& formula)
{
    TSelectionState state{formula.SelIndex(), -1, formula.SelectedPositions()};
    for (int i = 0; i < formula.ItemCount() && formula.Current(); ++i) {
        if (formula.GetItem(i) == formula.Current())
            state.Current = i;
    }
    return state;
}

void RestoreSelectionState(TmFormula& formula, const TSelectionState& state)
{
    for (const int position : formula.SelectedPositions())
        formula.SetSelected(position, false);
    for (const int position : state.Selected)
        formula.SetSelected(position, true);
    formula.SetSelIndex(state.SelIndex);
    if (state.SelIndex == 0)
        formula.MakeCurrent(state.Current);
}
