// Undo and redo, and what the window shows of the session: its caption, the read-only and
// modified marks, and the formula a step undone or redone left.
#include "editor/form_formula_private.h"

#include "editor/command_table.h"
#include "editor/sheet_gestures.h"
#include "editor/work_sheet.h"
#include "support/lang_texts.h"

#include <QAction>
#include <QLabel>

void TFormFormula::ListenToSession()
{
    d_->session_.SetListeners({
        [this] {
            Redraw();
            UpdateToolButtons();
        },
        [this] {
            UpdateCaption();
            ShowReadOnlyState();
        },
        [this](bool modified) { ShowModified(modified); },
        [this] { ShowHistory(); },
        [this](std::optional<TRect> area) { ShowRestoredState(area); },
    });
}

void TFormFormula::FormulaChanged(TEditKind kind, std::vector<int> mergeKey)
{
    d_->session_.Changed(kind, std::move(mergeKey));
}

// A gesture that was going on ended with the step; only what can look different is repainted.
void TFormFormula::ShowRestoredState(std::optional<TRect> area)
{
    d_->gestures_->Cancel();
    UpdateToolButtons();
    if (!area) {
        Redraw();
        return;
    }
    const TRect shown = IntersectRect(*area, {0, 0, d_->sheet_->SheetWidth(), d_->sheet_->SheetHeight()});
    if (!IsEmptyRect(shown))
        d_->sheet_->Invalidate(shown);
    UpdateStatus();
}

void TFormFormula::ShowHistory()
{
    const TUndoHistory& history = d_->session_.History();
    const TCommand& undo = CommandNamed("mmUndo");
    const TCommand& redo = CommandNamed("mmRedo");
    const QString undoText = LangText(undo.TextKey, undo.Text);
    const QString redoText = LangText(redo.TextKey, redo.Text);
    Item(undo.Name)->setEnabled(history.CanUndo());
    Item(undo.Name)->setText(history.CanUndo() ? undoText + ": " + history.UndoText() : undoText);
    Item(redo.Name)->setEnabled(history.CanRedo());
    Item(redo.Name)->setText(history.CanRedo() ? redoText + ": " + history.RedoText() : redoText);
}
