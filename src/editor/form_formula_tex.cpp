// Typing a formula in TeX: the dialog, and the laid-out formula placed on the sheet as the
// selected group, in one undo step.
#include "editor/form_formula.h"

#include "dialogs/tex_dialog.h"
#include "editor/sheet_gestures.h"
#include "editor/work_sheet.h"

#include <QScrollArea>

bool TFormFormula::mmTexInputClick()
{
    TFormTex dialog(this, {&signs_, settings_.TexPointSize, settings_.TexDisplay, settings_.TexHistory});
    if (dialog.exec() != QDialog::Accepted)
        return false;
    settings_.TexPointSize = dialog.PointSize();
    settings_.TexDisplay = dialog.Display();
    RememberTexLine(settings_.TexHistory, dialog.Text());
    TFormulaFragment fragment = dialog.TakeFragment();
    MoveFragment(fragment, TexInsertionPoint());
    if (formula_.InsertFragment(std::move(fragment)) == 0)
        return false;
    // a formula that has a frame can be exported at once, and the frame holds all that is typed
    if (!formula_.EnsureFrame())
        formula_.GrowFrameToSelection();
    return true;
}

// The point last pressed on the sheet, else inside the top-left corner of the sheet's visible part.
TPoint TFormFormula::TexInsertionPoint() const
{
    if (const std::optional<TPoint> press = gestures_->LastPress())
        return *press;
    const QPoint corner = sheet_->SheetPointOf(sheet_->mapFrom(scrollBox_->viewport(), QPoint(0, 0)));
    return TmFormula::PlaceInside({corner.x(), corner.y()});
}
