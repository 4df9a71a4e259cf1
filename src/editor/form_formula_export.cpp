// Picture export: the Export command and the automatic export after every save.
#include "editor/form_formula.h"

#include "editor/dialog_folder.h"
#include "editor/export_choices.h"
#include "editor/failure_reasons.h"
#include "editor/messages.h"
#include "formula/export_error.h"
#include "formula/formula_signs.h"
#include "formula/picture_export.h"
#include "support/lang_texts.h"

#include <QFileInfo>

namespace {

// The name part of a file with the extension of a bitmap, ".bmp"; the extension alone for no name.
QString PictureNameOf(const QString& formulaName)
{
    const std::string_view bitmap = PictureExtension(PictureFormat::Bmp);
    const QString extension = QString::fromUtf8(bitmap.data(), static_cast<qsizetype>(bitmap.size()));
    return formulaName.isEmpty() ? extension : QFileInfo(formulaName).completeBaseName() + extension;
}

// Writes the frame's area as a picture, carrying the formula with the signs of carried unless
// that is null. A frame without area gives none and says nothing; any other failure is told
// with its reason.
void WritePicture(const TmFormula& formula, const SignList* carried, TUserDialogs& dialogs, const QString& name,
                  PictureOptions options)
{
    std::error_code error;
    const bool written = FailingWhenMemoryRunsOut(error, [&] {
        TextLines text;
        if (carried) {
            FormulaTextWithSigns(formula, *carried, text);
            options.FormulaText = &text;
        }
        return ExportPicture(formula, name.toStdString(), options, error);
    });
    if (written || error == ExportError::NoFrame || error == ExportError::NoFrameArea)
        return;
    ShowMessage(dialogs, MessageKind::Error, name + "\r" + FailureReason(error));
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
    request.Folder = DialogStartFolder(ExportFolder(), settings_.LastFolder);
    request.Filters = ExportFilters();
    request.FilterIndex = FirstExportFilter(PictureFormatNamed(settings_.ExportType), formula_.IsMultiColored());
    request.FileName = PictureNameOf(start_.CurrentFileName);
    request.DefaultSuffix = QString::fromStdString(ExportTypeOf(request.FilterIndex));
    request.PictureSize = TPictureSize{settings_.ExportScale, settings_.ExportTransparent};
    const QString chosen = dialogs_.SaveFile(request);
    if (chosen.isEmpty())
        return;
    lastExportFile_ = chosen;
    RememberFolderOf(chosen);
    settings_.ExportType = ExportTypeOf(request.FilterIndex);
    settings_.ExportScale = request.PictureSize->Scale;
    settings_.ExportTransparent = request.PictureSize->Transparent;
    if (QFileInfo::exists(chosen) && settings_.ConfirmOwrBmp) {
        const QString text = WithFileName(LangText("111", "%s fájl már létezik."), chosen) + "\r" +
                             LangText("112", "Kívánja felülírni?");
        if (ShowMessage(dialogs_, MessageKind::WarningYesNo, text) != kResultYes)
            return;
    }
    if (!ConfirmWritingInPlace(chosen))
        return;
    const ExportChoice choice = ChosenExport(request.FilterIndex);
    // the picture carries the formula, so that it can be opened and edited again
    WritePicture(formula_, &signs_, dialogs_, chosen,
                 {choice.Format, choice.Mode, nullptr, static_cast<double>(settings_.ExportScale),
                  settings_.ExportTransparent});
}

// The picture beside the formula stays the sheet's exact pixels, whatever size export chose.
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
    if (!ConfirmWritingInPlace(name))
        return;
    EnsureFrame();
    WritePicture(formula_, nullptr, dialogs_, name, {PictureFormat::Bmp, settings_.ExportMode, nullptr});
}
