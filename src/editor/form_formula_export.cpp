// Picture export: the Export command and the automatic export after every save.
#include "editor/form_formula.h"

#include "editor/export_choices.h"
#include "editor/messages.h"
#include "formula/formula_signs.h"
#include "support/lang_texts.h"

#include <QFileInfo>

namespace {


// The name part of a file with the extension ".bmp"; ".bmp" alone for no name.
QString PictureNameOf(const QString& formulaName)
{
    return formulaName.isEmpty() ? QString(".bmp") : QFileInfo(formulaName).completeBaseName() + ".bmp";
}

}  // namespace

bool TFormFormula::EnsureFrame()
{
    if (!formula_.EnsureFrame())
        return false;
    FormulaChanged(TEditKind::Create);
    UpdateToolButtons();
    Redraw();
    return true;
}

QString TFormFormula::ExportFolder() const
{
    if (settings_.UseDefPath && !settings_.PathExport.isEmpty())
        return settings_.PathExport;
    return lastExportFile_.isEmpty() ? QString() : QFileInfo(lastExportFile_).absolutePath() + "/";
}

void TFormFormula::mmExportClick()
{
    EnsureFrame();
    TFileDialogRequest request;
    request.Folder = ExportFolder();
    request.Filters = ExportFilters();
    request.FilterIndex = formula_.IsMultiColored() ? 1 : 0;
    request.FileName = PictureNameOf(start_.CurrentFileName);
    request.DefaultSuffix = "bmp";
    const QString chosen = dialogs_.SaveFile(request);
    if (chosen.isEmpty())
        return;
    lastExportFile_ = chosen;
    if (QFileInfo::exists(chosen) && settings_.ConfirmOwrBmp) {
        const QString text = WithFileName(LangText("111", "%s fájl már létezik."), chosen) + "\r" +
                             LangText("112", "Kívánja felülírni?");
        if (ShowMessage(dialogs_, MessageKind::WarningYesNo, text) != kResultYes)
            return;
    }
    const ExportChoice choice = ChosenExport(request.FilterIndex);
    // the picture carries the formula, so that it can be opened and edited again
    const TextLines text = FormulaTextWithSigns(formula_, signs_);
    std::string error;
    if (ExportPicture(formula_, chosen.toStdString(), {choice.Format, choice.Mode, &text}, error) != 0)
        ShowMessage(dialogs_, MessageKind::Error, chosen + "\r" + QString::fromStdString(error));
}

void TFormFormula::AutoExport(const QString& formulaName)
{
    // Without a chosen export folder the picture goes beside the formula.
    QString folder = ExportFolder();
    if (folder.isEmpty())
        folder = QFileInfo(formulaName).absolutePath() + "/";
    const QString name = folder + PictureNameOf(formulaName);
    if (QFileInfo::exists(name) && settings_.ConfirmOwrBmp) {
        const QString text =
            WithFileName(LangText("115", "%s  bitkép fájl már létezik."), name) + "\r" +
            LangText("116", "Ha felül akarja írni, nyomja meg az igen gombot.|Ha a nem gombot választja, az "
                            "automatikus exportálás elmarad.");
        if (ShowMessage(dialogs_, MessageKind::WarningYesNo, text, LangText("2007", "Automatikus export")) != kResultYes)
            return;
    }
    EnsureFrame();
    std::string error;
    if (formula_.ExportBitmap(name.toStdString(), settings_.ExportMode, error) != 0)
        ShowMessage(dialogs_, MessageKind::Error, name + "\r" + QString::fromStdString(error));
}
