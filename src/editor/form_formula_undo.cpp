// Undo and redo: every change to the formula becomes one step when its gesture ends.
#include "editor/form_formula.h"

#include "editor/work_sheet.h"
#include "support/lang_texts.h"

#include <QAction>

void TFormFormula::CreateHistory()
{
    history_ = std::make_unique<TUndoHistory>([this](const TFormulaState& state) { ApplyState(state); },
                                              [this] { HistoryChanged(); });
    connect(menu_.mmUndo, &QAction::triggered, this, [this] {
        CommitChange();
        history_->Undo();
    });
    connect(menu_.mmRedo, &QAction::triggered, this, [this] {
        CommitChange();
        history_->Redo();
    });
    ResetHistory();
}

void TFormFormula::ResetHistory()
{
    pending_.reset();
    current_ = {std::make_shared<const TFormulaSnapshot>(TakeSnapshot(formula_)), SelectionStateOf(formula_)};
    selectionBefore_ = current_.Selection;
    history_->Clear();
    history_->SetClean();
}

void TFormFormula::FormulaChanged(TEditKind kind, std::vector<int> mergeKey)
{
    SetModified(true);
    if (!pending_)
        pending_ = TPendingStep{kind, std::move(mergeKey)};
    // a drag is one step however many moves it makes: it is recorded on the release
    if (!dragging_)
        CommitChange();
}

void TFormFormula::CommitChange()
{
    if (!pending_)
        return;
    TFormulaState after{std::make_shared<const TFormulaSnapshot>(TakeSnapshot(formula_)), SelectionStateOf(formula_)};
    const TPendingStep step = std::move(*pending_);
    pending_.reset();
    history_->Record(step.Kind, step.MergeKey, {current_.Snapshot, selectionBefore_}, after);
    current_ = std::move(after);
    selectionBefore_ = current_.Selection;
}

// Selecting is no step, so the selection a step restores is the one its input found.
void TFormFormula::NoteSelectionBefore()
{
    if (!pending_ && history_)
        selectionBefore_ = SelectionStateOf(formula_);
}

// Only what can look different is repainted: the items that differ and the selection marks.
void TFormFormula::ApplyState(const TFormulaState& state)
{
    dragging_ = false;
    rubberBand_ = false;
    sheet_->SetRubberBand(std::nullopt);
    const std::optional<TRect> changed = ChangedArea(*current_.Snapshot, *state.Snapshot);
    const TRect marksBefore = SelectionArea();
    RestoreSnapshot(formula_, *state.Snapshot);
    RestoreSelectionState(formula_, state.Selection);
    current_ = state;
    selectionBefore_ = state.Selection;
    UpdateToolButtons();
    if (!changed) {
        Redraw();
        return;
    }
    const TRect sheet{0, 0, sheet_->SheetWidth(), sheet_->SheetHeight()};
    const TRect area = IntersectRect(UnionRect(UnionRect(*changed, marksBefore), SelectionArea()), sheet);
    if (!IsEmptyRect(area))
        sheet_->Invalidate(area);
    UpdateStatus();
}

TRect TFormFormula::SelectionArea()
{
    TRect area{};
    for (const int position : SelectedMembers())
        area = UnionRect(area, formula_.GetItem(position)->Rect);
    return area;
}

void TFormFormula::HistoryChanged()
{
    const QString undo = LangText("2163", "&Visszavonás");
    const QString redo = LangText("2164", "&Ismét");
    menu_.mmUndo->setEnabled(history_->CanUndo());
    menu_.mmUndo->setText(history_->CanUndo() ? undo + ": " + history_->UndoText() : undo);
    menu_.mmRedo->setEnabled(history_->CanRedo());
    menu_.mmRedo->setText(history_->CanRedo() ? redo + ": " + history_->RedoText() : redo);
    SetModified(!history_->IsClean());
}
