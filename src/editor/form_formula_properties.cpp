// The properties commands: the item properties of the selection and the editor's options.
#include "editor/form_formula.h"

#include "dialogs/options_dialog.h"
#include "dialogs/prop_dialog.h"
#include "editor/work_sheet.h"
#include "support/int_edit.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

namespace {

constexpr size_t kFontsOfVersion10 = 2;

TGridMode DrawnGridMode(int32_t setting) { return setting == gridLine ? gridLine : gridDot; }

int32_t FieldValue(const TIntEdit* field) { return field->ClampValue(field->Value()); }

}  // namespace

bool TFormFormula::mmItemPropClick()
{
    if (formula_.SelIndex() < 0)
        return false;
    TFormProp dialog(this, {&signs_, &activeSign_, settings_.PathLibrary, QString::fromStdString(settings_.SignEditor),
                            [this](const QString& file) { LibOpen(file); }},
                   host_.InfoBlock());
    dialog.FontNames() = formula_.Fonts();
    // the outside sign editor may have replaced the library, confirmed or not: the command's
    // run updates the tool buttons either way
    if (dialog.EditItemProperties(formula_) != QDialog::Accepted)
        return false;
    formula_.Fonts() = dialog.FontNames();
    if (formula_.Fonts().size() > kFontsOfVersion10)
        formula_.SetFormulaVersion(fv1_1);
    if (TFormulaItem* current = formula_.Current(); current && (current->Kind == fkText || current->Kind == fkSymbol))
        formula_.FitToText(*current);
    return true;
}

void TFormFormula::mmEditorPropClick()
{
    TFormOptions dialog(
        this, [this](QWidget* owner, const QString& title) { return dialogs_.ChooseFolder(owner, title); },
        // the background is an editor setting, not part of the formula: no undo step, no modified mark
        [this](ColorValue color) {
            formula_.SetColorBk(color);
            Redraw();
        },
        host_.InfoBlock());
    LoadOptions(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    TakeOptions(dialog);
    AutosizeSheet();
    Redraw();
}

void TFormFormula::LoadOptions(TFormOptions& dialog) const
{
    const TOptionsControls& c = dialog.Controls();
    const TEditorSettings& s = settings_;
    c.ieWidth->SetValue(sheet_->SheetWidth());
    c.ieHeight->SetValue(sheet_->SheetHeight());
    c.cbAutoSize->setChecked(s.SheetAutosize);
    c.cbGridView->setChecked(formula_.GridVisible());
    c.cbSnapToGrid->setChecked(formula_.SnapToGrid());
    dialog.SetGridMode(s.GridMode);
    c.ieGridX->SetValue(formula_.Gridx());
    c.ieGridY->SetValue(formula_.Gridy());
    dialog.SetBackground(formula_.ColorBk());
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
    TEditorSettings& s = settings_;
    s.SheetWidth = FieldValue(c.ieWidth);
    s.SheetHeight = FieldValue(c.ieHeight);
    sheet_->SetSheetSize(s.SheetWidth, s.SheetHeight);
    formula_.SetGridx(c.ieGridX->Value());
    formula_.SetGridy(c.ieGridY->Value());
    formula_.SetGridVisible(c.cbGridView->isChecked());
    formula_.SetSnapToGrid(c.cbSnapToGrid->isChecked());
    s.GridMode = dialog.GridMode(s.GridMode);
    formula_.SetGridMode(DrawnGridMode(s.GridMode));
    Item("mmViewGrid")->setChecked(formula_.GridVisible());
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
