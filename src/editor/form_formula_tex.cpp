// Typing a formula in TeX: the dialog, and the laid-out formula placed on the sheet as the
// selected group, in one undo step.
#include "editor/form_formula_private.h"

#include "dialogs/tex_dialog.h"
#include "editor/sheet_gestures.h"
#include "editor/work_sheet.h"

#include <QScrollArea>

bool TFormFormula::mmTexInputClick()
{
    const TexLook look = d_->settings_.TexFonts ? TexLook::ComputerModern : TexLook::Times;
    TFormTex dialog(this, {d_->settings_.TexPointSize, d_->settings_.TexDisplay, look, d_->settings_.TexHistory});
    if (dialog.exec() != kModalOk)
        return false;
    d_->settings_.TexPointSize = dialog.PointSize();
    d_->settings_.TexDisplay = dialog.Display();
    d_->settings_.TexFonts = dialog.Look() == TexLook::ComputerModern;
    RememberTexLine(d_->settings_.TexHistory, dialog.Text());
    TFormulaFragment fragment = dialog.TakeFragment();
    MoveFragment(fragment, TexInsertionPoint());
    if (d_->formula_.InsertFragment(std::move(fragment)) == 0)
        return false;
    // a formula that has a frame can be exported at once, and the frame holds all that is typed
    if (!d_->formula_.EnsureFrame())
        d_->formula_.GrowFrameToSelection();
    return true;
}

// The point last pressed on the sheet, else inside the top-left corner of the sheet's visible part.
TPoint TFormFormula::TexInsertionPoint() const
{
    if (const std::optional<TPoint> press = d_->gestures_->LastPress())
        return *press;
    const QPoint corner = d_->sheet_->SheetPointOf(d_->sheet_->mapFrom(d_->scrollBox_->viewport(), QPoint(0, 0)));
    return TmFormula::PlaceInside({corner.x(), corner.y()});
}
