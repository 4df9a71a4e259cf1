// Edit commands: select all, the copy buffer, delete, the stacking order, fitting the frame
// and combing.
#include "editor/form_formula.h"

#include "editor/messages.h"
#include "support/lang_texts.h"

#include <QAction>

void TFormFormula::ConnectEditCommands()
{
    const TMainMenuItems& m = menu_;
    const TPopupMenuItems& p = popup_;
    const auto both = [this](QAction* main, QAction* popup, void (TFormFormula::*command)()) {
        connect(main, &QAction::triggered, this, command);
        if (popup)
            connect(popup, &QAction::triggered, this, command);
    };
    both(m.mmSelectAll, p.pmSelectAll, &TFormFormula::mmSelectAllClick);
    both(m.mmCut, p.pmCut, &TFormFormula::mmCutClick);
    both(m.mmCopy, p.pmCopy, &TFormFormula::mmCopyClick);
    both(m.mmCopyPicture, nullptr, &TFormFormula::mmCopyPictureClick);
    both(m.mmPaste, p.pmPaste, &TFormFormula::mmPasteClick);
    both(m.mmDuplicate, p.pmDuplicate, &TFormFormula::mmDuplicateClick);
    both(m.mmDelete, p.pmDelete, &TFormFormula::mmDeleteClick);
    both(m.mmSendToBack, p.pmSendToBack, &TFormFormula::mmSendToBackClick);
    both(m.mmBringToFront, p.pmBringToFront, &TFormFormula::mmBringToFrontClick);
    both(m.mmSetFrameSize, nullptr, &TFormFormula::SetSizeOfFrame);
    both(m.mmRender, nullptr, &TFormFormula::mmRenderClick);
    both(m.mmTexInput, nullptr, &TFormFormula::mmTexInputClick);
}

void TFormFormula::mmSelectAllClick()
{
    formula_.SelectAll();
    Redraw();
    formula_.SelectionBounds(groupRect_);
}

void TFormFormula::mmCutClick()
{
    if (formula_.SelIndex() < 0)
        return;
    const int before = formula_.ItemCount();
    formula_.CopySelection(true);
    Redraw();
    UpdateToolButtons();
    if (formula_.ItemCount() != before)
        FormulaChanged(TEditKind::Cut);
}

void TFormFormula::mmCopyClick()
{
    if (formula_.SelIndex() >= 0)
        formula_.CopySelection(false);
}

void TFormFormula::mmPasteClick() { AddCopies(&TmFormula::Paste, TEditKind::Paste); }

void TFormFormula::mmDuplicateClick()
{
    if (formula_.SelIndex() >= 0)
        AddCopies(&TmFormula::Duplicate, TEditKind::Duplicate);
}

// Pasting and duplicating add items as the new selection, the frame growing to hold them so that
// pictures show them whole; adding none is no change.
void TFormFormula::AddCopies(void (TmFormula::*copy)(), TEditKind kind)
{
    const int before = formula_.ItemCount();
    (formula_.*copy)();
    formula_.GrowFrameToSelection();
    Redraw();
    UpdateToolButtons();
    if (formula_.ItemCount() != before)
        FormulaChanged(kind);
}

void TFormFormula::mmDeleteClick()
{
    if (formula_.SelIndex() < 0)
        return;
    if (settings_.ConfirmDel &&
        ShowMessage(dialogs_, MessageKind::WarningYesNo,
                    LangText("119", "Valóban törölni akarja a kijelölt eleme(ke)t?")) != kResultYes)
        return;
    formula_.DeleteSelection();
    formula_.DeselectAll();
    Redraw();
    UpdateToolButtons();
    FormulaChanged(TEditKind::Delete);
}

void TFormFormula::mmSendToBackClick()
{
    const int position = formula_.SelIndex() - 1;
    if (position < 1 || position >= formula_.ItemCount())
        return;
    formula_.SendToBack(position);
    Redraw();
    FormulaChanged(TEditKind::Restack);
}

void TFormFormula::mmBringToFrontClick()
{
    const int position = formula_.SelIndex() - 1;
    if (position < 0 || position >= formula_.ItemCount() - 1)
        return;
    formula_.BringToFront(position);
    Redraw();
    FormulaChanged(TEditKind::Restack);
}

void TFormFormula::SetSizeOfFrame()
{
    if (formula_.ItemCount() == 0)
        return;
    if (formula_.SetSizeOfFrame())
        FormulaChanged(TEditKind::FitFrame);
    Redraw();
}

void TFormFormula::mmRenderClick()
{
    if (formula_.Comb())
        FormulaChanged(TEditKind::Comb);
    Redraw();
}
