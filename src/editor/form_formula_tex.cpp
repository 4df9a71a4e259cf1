// Typing a formula in TeX: the dialog, and the laid-out formula placed on the sheet as the
// selected group, in one undo step.
#include "editor/form_formula.h"

#include "dialogs/tex_dialog.h"
#include "editor/work_sheet.h"

#include <QScrollArea>

#include <algorithm>

namespace {

// Without a pressed point the formula goes this far inside the visible corner, so that the
// frame drawn around it stays on the sheet.
constexpr int kVisibleCornerMargin = 10;

void MoveBy(TFormulaFragment& fragment, TPoint by)
{
    for (auto& item : fragment.Items)
        item->Rect = OffsetRect(item->Rect, by.X, by.Y);
}

}  // namespace

void TFormFormula::mmTexInputClick()
{
    TFormTex dialog(this, {&signs_, settings_.TexPointSize, settings_.TexDisplay, settings_.TexHistory});
    if (dialog.exec() != kModalOk)
        return;
    settings_.TexPointSize = dialog.PointSize();
    settings_.TexDisplay = dialog.Display();
    RememberTexLine(settings_.TexHistory, dialog.Text());
    TFormulaFragment fragment = dialog.TakeFragment();
    MoveBy(fragment, TexInsertionPoint());
    if (formula_.InsertFragment(std::move(fragment)) == 0)
        return;
    // a formula that has a frame can be exported at once
    formula_.EnsureFrame();
    formula_.SelectionBounds(groupRect_);
    UpdateToolButtons();
    Redraw();
    FormulaChanged(TEditKind::TexInput);
}

// The point last pressed on the sheet, else the top-left corner of the sheet's visible part.
TPoint TFormFormula::TexInsertionPoint() const
{
    if (lastPress_)
        return *lastPress_;
    const QPoint corner = sheet_->SheetPointOf(sheet_->mapFrom(scrollBox_->viewport(), QPoint(0, 0)));
    return {std::max(corner.x(), 0) + kVisibleCornerMargin, std::max(corner.y(), 0) + kVisibleCornerMargin};
}
