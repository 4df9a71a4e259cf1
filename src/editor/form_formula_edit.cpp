// Edit commands: select all, the copy buffer, delete, the stacking order, fitting the frame
// and combing.
#include "editor/form_formula.h"

#include "editor/messages.h"
#include "support/lang_texts.h"

void TFormFormula::mmSelectAllClick()
{
    formula_.SelectAll();
    Redraw();
}

bool TFormFormula::mmCutClick()
{
    if (formula_.SelIndex() < 0)
        return false;
    const int before = formula_.ItemCount();
    formula_.CopySelection(true);
    return formula_.ItemCount() != before;
}

void TFormFormula::mmCopyClick()
{
    if (formula_.SelIndex() >= 0)
        formula_.CopySelection(false);
}

bool TFormFormula::mmPasteClick() { return AddCopies(&TmFormula::Paste); }

bool TFormFormula::mmDuplicateClick() { return formula_.SelIndex() >= 0 && AddCopies(&TmFormula::Duplicate); }

// Pasting and duplicating add items as the new selection, the frame growing to hold them so that
// pictures show them whole; adding none is no change.
bool TFormFormula::AddCopies(void (TmFormula::*copy)())
{
    const int before = formula_.ItemCount();
    (formula_.*copy)();
    formula_.GrowFrameToSelection();
    return formula_.ItemCount() != before;
}

bool TFormFormula::mmDeleteClick()
{
    if (formula_.SelIndex() < 0)
        return false;
    if (settings_.ConfirmDel &&
        ShowMessage(dialogs_, MessageKind::WarningYesNo,
                    LangText("119", "Valóban törölni akarja a kijelölt eleme(ke)t?")) != kResultYes)
        return false;
    formula_.DeleteSelection();
    formula_.DeselectAll();
    return true;
}

bool TFormFormula::mmSendToBackClick()
{
    const int position = formula_.SelIndex() - 1;
    if (position < 1 || position >= formula_.ItemCount())
        return false;
    formula_.SendToBack(position);
    return true;
}

bool TFormFormula::mmBringToFrontClick()
{
    const int position = formula_.SelIndex() - 1;
    if (position < 0 || position >= formula_.ItemCount() - 1)
        return false;
    formula_.BringToFront(position);
    return true;
}

bool TFormFormula::SetSizeOfFrame() { return formula_.ItemCount() > 0 && formula_.SetSizeOfFrame(); }

bool TFormFormula::mmRenderClick() { return formula_.Comb(); }
