// Undo and redo, and what the window shows of the session: its caption, the read-only and
// modified marks, and the formula a step undone or redone left.
#include "editor/form_formula.h"

#include "editor/work_sheet.h"
#include "support/lang_texts.h"

#include <QAction>
#include <QLabel>

void TFormFormula::ListenToSession()
{
    session_.SetListeners({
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

void TFormFormula::ConnectUndo()
{
    connect(menu_.mmUndo, &QAction::triggered, this, [this] { session_.Undo(); });
    connect(menu_.mmRedo, &QAction::triggered, this, [this] { session_.Redo(); });
}

void TFormFormula::FormulaChanged(TEditKind kind, std::vector<int> mergeKey) { session_.Changed(kind, std::move(mergeKey)); }

// A gesture that was going on ended with the step; only what can look different is repainted.
void TFormFormula::ShowRestoredState(std::optional<TRect> area)
{
    rubberBand_ = false;
    sheet_->SetRubberBand(std::nullopt);
    UpdateToolButtons();
    if (!area) {
        Redraw();
        return;
    }
    const TRect shown = IntersectRect(*area, {0, 0, sheet_->SheetWidth(), sheet_->SheetHeight()});
    if (!IsEmptyRect(shown))
        sheet_->Invalidate(shown);
    UpdateStatus();
}

void TFormFormula::ShowHistory()
{
    const TUndoHistory& history = session_.History();
    const QString undo = LangText("2163", "&Visszavonás");
    const QString redo = LangText("2164", "&Ismét");
    menu_.mmUndo->setEnabled(history.CanUndo());
    menu_.mmUndo->setText(history.CanUndo() ? undo + ": " + history.UndoText() : undo);
    menu_.mmRedo->setEnabled(history.CanRedo());
    menu_.mmRedo->setText(history.CanRedo() ? redo + ": " + history.RedoText() : redo);
}
