// Picture export: the Export command and the automatic export after every save.
#include "editor/form_formula_private.h"

#include "editor/dialog_folder.h"
#include "editor/editor_settings.h"
#include "editor/export_choices.h"
#include "editor/failure_reasons.h"
#include "editor/messages.h"
#include "formula/export_error.h"
#include "formula/formula_signs.h"
#include "formula/picture_export.h"
#include "recognise/formula_reading.h"
#include "support/lang_texts.h"

#include <QFileInfo>

#include <new>

namespace {

// The name part of a file with the extension of a bitmap, ".bmp"; the extension alone for no name.
QString PictureNameOf(const QString& formulaName)
{
    const std::string_view bitmap = PictureExtension(PictureFormat::Bmp);
    const QString extension = QString::fromUtf8(bitmap.data(), static_cast<qsizetype>(bitmap.size()));
    return formulaName.isEmpty() ? extension : QFileInfo(formulaName).completeBaseName() + extension;
}

// What the picture says it shows; short of memory for reading it, the picture goes without, and
// the export that follows tells the shortage.
std::optional<PictureCaption> CaptionIfMemoryAllows(const TmFormula& formula, PictureFormat format)
{
    try {
        return PictureCaptionOf(formula, format);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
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
    if (!d_->formula_.EnsureFrame())
        return false;
    FormulaChanged(TEditKind::Create);
    UpdateToolButtons();
    Redraw();
    return true;
}

QString TFormFormula::ExportFolder() const
{
    if (d_->settings_.UseDefPath && !d_->settings_.PathExport.isEmpty())
        return d_->settings_.PathExport;
    return d_->lastExportFile_.isEmpty() ? QString() : QFileInfo(d_->lastExportFile_).absolutePath() + "/";
}

void TFormFormula::mmExportClick()
{
    EnsureFrame();
    TFileDialogRequest request;
    MakeUserFormulaFolderFor(ExportFolder());
    request.Folder = DialogStartFolder(ExportFolder(), d_->settings_.LastFolder);
    request.Filters = ExportFilters();
    request.FilterIndex =
        FirstExportFilter(PictureFormatNamed(d_->settings_.ExportType), d_->formula_.IsMultiColored());
    request.FileName = PictureNameOf(d_->session_.FileName());
    request.DefaultSuffix = QString::fromStdString(ExportTypeOf(request.FilterIndex));
    request.PictureSize = TPictureSize{d_->settings_.ExportScale, d_->settings_.ExportTransparent};
    const QString chosen = d_->dialogs_.SaveFile(request);
    if (chosen.isEmpty())
        return;
    d_->lastExportFile_ = chosen;
    RememberFolderOf(chosen);
    d_->settings_.ExportType = ExportTypeOf(request.FilterIndex);
    d_->settings_.ExportScale = request.PictureSize->Scale;
    d_->settings_.ExportTransparent = request.PictureSize->Transparent;
    if (QFileInfo::exists(chosen) && d_->settings_.ConfirmOwrBmp) {
        const QString text = WithFileName(LangText("111", "%s fájl már létezik."), chosen) + "\r" +
                             LangText("112", "Kívánja felülírni?");
        if (ShowMessage(d_->dialogs_, MessageKind::WarningYesNo, text) != kResultYes)
            return;
    }
    if (!ConfirmWritingInPlace(chosen))
        return;
    const ExportChoice choice = ChosenExport(request.FilterIndex);
    // the picture carries the formula, so that it can be opened and edited again, and says what it shows
    const std::optional<PictureCaption> caption = CaptionIfMemoryAllows(d_->formula_, choice.Format);
    WritePicture(d_->formula_, &d_->signs_, d_->dialogs_, chosen,
                 {choice.Format, choice.Mode, nullptr, static_cast<double>(d_->settings_.ExportScale),
                  d_->settings_.ExportTransparent, caption ? &*caption : nullptr});
}

// The picture beside the formula stays the sheet's exact pixels, whatever size export chose.
void TFormFormula::AutoExport(const QString& formulaName)
{
    // Without a chosen export folder the picture goes beside the formula.
    QString folder = ExportFolder();
    if (folder.isEmpty())
        folder = QFileInfo(formulaName).absolutePath() + "/";
    const QString name = folder + PictureNameOf(formulaName);
    if (QFileInfo::exists(name) && d_->settings_.ConfirmOwrBmp) {
        const QString text = WithFileName(LangText("115", "%s  bitkép fájl már létezik."), name) + "\r" +
                             LangText("116",
                                      "Ha felül akarja írni, nyomja meg az igen gombot.|Ha a nem gombot választja, az "
                                      "automatikus exportálás elmarad.");
        if (ShowMessage(d_->dialogs_, MessageKind::WarningYesNo, text, LangText("2007", "Automatikus export")) !=
            kResultYes)
            return;
    }
    if (!ConfirmWritingInPlace(name))
        return;
    EnsureFrame();
    WritePicture(d_->formula_, nullptr, d_->dialogs_, name, {PictureFormat::Bmp, d_->settings_.ExportMode, nullptr});
}
