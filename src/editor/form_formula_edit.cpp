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
    PutCopiedItemsOnClipboard();
    d_->formula_.CopySelection(true);
    return d_->formula_.ItemCount() != before;
}

void TFormFormula::mmCopyClick()
{
    if (d_->formula_.SelIndex() < 0)
        return;
    d_->formula_.CopySelection(false);
    PutCopiedItemsOnClipboard();
}

// Items another window copied are newer than the buffer's: this window's copy would be on the
// clipboard otherwise.
bool TFormFormula::mmPasteClick()
{
    std::optional<TFormulaFragment> elsewhere = ItemsCopiedElsewhere();
    if (!elsewhere)
        return AddCopies([this] { d_->formula_.Paste(); });
    return AddCopies([&] { d_->formula_.PasteFragment(std::move(*elsewhere)); });
}

bool TFormFormula::mmDuplicateClick()
{
    return d_->formula_.SelIndex() >= 0 && AddCopies([this] { d_->formula_.Duplicate(); });
}

// Pasting and duplicating add items as the new selection, the frame growing to hold them so that
// pictures show them whole; adding none is no change.
bool TFormFormula::AddCopies(const std::function<void()>& copy)
{
    const int before = d_->formula_.ItemCount();
    copy();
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
