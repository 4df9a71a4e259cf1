// Edit commands: select all, the copy buffer, delete, the stacking order, fitting the frame
// and combing.
#include "editor/form_formula_private.h"

#include "editor/messages.h"
#include "support/lang_texts.h"

void TFormFormula::mmSelectAllClick()
{
    d_->formula_.SelectAll();
    Redraw();
}

bool TFormFormula::mmCutClick()
{
    if (d_->formula_.SelIndex() < 0)
        return false;
    const int before = d_->formula_.ItemCount();
    d_->formula_.CopySelection(true);
    return d_->formula_.ItemCount() != before;
}

void TFormFormula::mmCopyClick()
{
    if (d_->formula_.SelIndex() >= 0)
        d_->formula_.CopySelection(false);
}

bool TFormFormula::mmPasteClick() { return AddCopies(&TmFormula::Paste); }

bool TFormFormula::mmDuplicateClick() { return d_->formula_.SelIndex() >= 0 && AddCopies(&TmFormula::Duplicate); }

// Pasting and duplicating add items as the new selection, the frame growing to hold them so that
// pictures show them whole; adding none is no change.
bool TFormFormula::AddCopies(void (TmFormula::*copy)())
{
    const int before = d_->formula_.ItemCount();
    (d_->formula_.*copy)();
    d_->formula_.GrowFrameToSelection();
    return d_->formula_.ItemCount() != before;
}

bool TFormFormula::mmDeleteClick()
{
    if (d_->formula_.SelIndex() < 0)
        return false;
    if (d_->settings_.ConfirmDel &&
        ShowMessage(d_->dialogs_, MessageKind::WarningYesNo,
                    LangText("119", "Valóban törölni akarja a kijelölt eleme(ke)t?")) != kResultYes)
        return false;
    d_->formula_.DeleteSelection();
    d_->formula_.DeselectAll();
    return true;
}

bool TFormFormula::mmSendToBackClick()
{
    const int position = d_->formula_.SelIndex() - 1;
    if (position < 1 || position >= d_->formula_.ItemCount())
        return false;
    d_->formula_.SendToBack(position);
    return true;
}

bool TFormFormula::mmBringToFrontClick()
{
    const int position = d_->formula_.SelIndex() - 1;
    if (position < 0 || position >= d_->formula_.ItemCount() - 1)
        return false;
    d_->formula_.BringToFront(position);
    return true;
}

bool TFormFormula::SetSizeOfFrame() { return d_->formula_.ItemCount() > 0 && d_->formula_.SetSizeOfFrame(); }

bool TFormFormula::mmRenderClick() { return d_->formula_.Comb(); }
