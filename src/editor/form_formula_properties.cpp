// The properties commands: the item properties of the selection and the editor's options.
#include "editor/form_formula_private.h"

#include "dialogs/options_dialog.h"
#include "dialogs/prop_dialog.h"
#include "editor/work_sheet.h"
#include "support/int_edit.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

namespace {

constexpr size_t kFontsOfVersion10 = 2;

// Any setting other than gridLine draws as dots, the same fallback that FormActivate applies at
// start-up.
TGridMode DrawnGridMode(int32_t setting) { return setting == gridLine ? gridLine : gridDot; }

// Brings a typed number into the field's own range before it is used as a sheet dimension.
int32_t FieldValue(const TIntEdit* field) { return field->ClampValue(field->Value()); }

}  // namespace

// Returns true only after the dialog was confirmed; no selection and a cancelled dialog both give
// false.
bool TFormFormula::mmItemPropClick()
{
    // Below 0 nothing is selected; 0 stands for a group and n for the single item at position n -
    // 1, so both of these go on to the dialog.
    if (d_->formula_.SelIndex() < 0)
        return false;
    TFormProp dialog(this,
                     {&d_->signs_, &d_->activeSign_, d_->settings_.PathLibrary,
                      QString::fromStdString(d_->settings_.SignEditor), [this](const QString& file) { LibOpen(file); }},
                     d_->host_.InfoBlock());
    dialog.FontNames() = d_->formula_.Fonts();
    // the outside sign editor may have replaced the library, confirmed or not: the command's
    // run updates the tool buttons either way
    if (dialog.EditItemProperties(d_->formula_) != kModalOk)
        return false;
    // The fonts go back before FitToText below, because text items name their font by its index in
    // this list.
    d_->formula_.Fonts() = dialog.FontNames();
    // Three fonts raise the formula to fv1_1; with two or fewer its version stays as it was, and
    // it is never lowered here.
    if (d_->formula_.Fonts().size() > kFontsOfVersion10)
        d_->formula_.SetFormulaVersion(fv1_1);
    if (TFormulaItem* current = d_->formula_.Current();
        current && (current->Kind == fkText || current->Kind == fkSymbol))
        d_->formula_.FitToText(*current);
    return true;
}

void TFormFormula::mmEditorPropClick()
{
    TFormOptions dialog(
        this, [this](QWidget* owner, const QString& title) { return d_->dialogs_.ChooseFolder(owner, title); },
        // the background is an editor setting, not part of the formula: no undo step, no modified mark
        [this](ColorValue color) {
            d_->formula_.SetColorBk(color);
            Redraw();
        },
        d_->host_.InfoBlock());
    // TakeOptions reads the controls back wholesale, so a control left unfilled here would
    // overwrite its setting on OK.
    LoadOptions(dialog);
    if (dialog.exec() != kModalOk)
        return;
    TakeOptions(dialog);
    // Runs after TakeOptions, since it reads the new SheetAutosize: when that is on, a visible
    // area of 800 by 600 makes the sheet 796 by 596, whatever size was typed.
    AutosizeSheet();
    // AutosizeSheet returns without drawing when automatic sizing is off, and changed grid options
    // must show then too.
    Redraw();
}

// Size and grid values come from the live sheet and formula, because the copies in the settings
// can lag behind them until WriteSettings.
void TFormFormula::LoadOptions(TFormOptions& dialog) const
{
    const TOptionsControls& c = dialog.Controls();
    const TEditorSettings& s = d_->settings_;
    c.ieWidth->SetValue(d_->sheet_->SheetWidth());
    c.ieHeight->SetValue(d_->sheet_->SheetHeight());
    c.cbAutoSize->setChecked(s.SheetAutosize);
    c.cbGridView->setChecked(d_->formula_.GridVisible());
    c.cbSnapToGrid->setChecked(d_->formula_.SnapToGrid());
    dialog.SetGridMode(s.GridMode);
    c.ieGridX->SetValue(d_->formula_.Gridx());
    c.ieGridY->SetValue(d_->formula_.Gridy());
    dialog.SetBackground(d_->formula_.ColorBk());
    c.ePathFormula->setText(s.PathFormula);
    c.ePathLibrary->setText(s.PathLibrary);
    c.ePathExport->setText(s.PathExport);
    c.cbUseDefPath->setChecked(s.UseDefPath);
    c.cbAutoExport->setChecked(s.AutoExport);
    dialog.SetExportMode(s.ExportMode);
    c.cbConfirmDelete->setChecked(s.ConfirmDel);
    c.cbConfirmOwrFrm->setChecked(s.ConfirmOwrFrm);
    c.cbConfirmOwrBmp->setChecked(s.ConfirmOwrBmp);
}

void TFormFormula::TakeOptions(const TFormOptions& dialog)
{
    const TOptionsControls& c = dialog.Controls();
    TEditorSettings& s = d_->settings_;
    s.SheetWidth = FieldValue(c.ieWidth);
    s.SheetHeight = FieldValue(c.ieHeight);
    d_->sheet_->SetSheetSize(s.SheetWidth, s.SheetHeight);
    d_->formula_.SetGridx(c.ieGridX->Value());
    d_->formula_.SetGridy(c.ieGridY->Value());
    d_->formula_.SetGridVisible(c.cbGridView->isChecked());
    d_->formula_.SetSnapToGrid(c.cbSnapToGrid->isChecked());
    s.GridMode = dialog.GridMode(s.GridMode);
    d_->formula_.SetGridMode(DrawnGridMode(s.GridMode));
    // The grid was switched without its menu item, so the check mark has to be brought in line
    // here.
    Item("mmViewGrid")->setChecked(d_->formula_.GridVisible());
    s.UseDefPath = c.cbUseDefPath->isChecked();
    s.PathFormula = c.ePathFormula->text();
    s.PathLibrary = c.ePathLibrary->text();
    s.PathExport = c.ePathExport->text();
    s.SheetAutosize = c.cbAutoSize->isChecked();
    s.AutoExport = c.cbAutoExport->isChecked();
    s.ExportMode = dialog.ExportMode();
    s.ConfirmDel = c.cbConfirmDelete->isChecked();
    s.ConfirmOwrFrm = c.cbConfirmOwrFrm->isChecked();
    s.ConfirmOwrBmp = c.cbConfirmOwrBmp->isChecked();
}
