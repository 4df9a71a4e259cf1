// File commands: new, open, save, save as, the sign library, and the questions around them.
#include "editor/form_formula_private.h"

#include "editor/dialog_folder.h"
#include "editor/editor_settings.h"
#include "editor/failure_reasons.h"
#include "editor/file_patterns.h"
#include "editor/messages.h"
#include "formula/formula_signs.h"
#include "formula/formula_source.h"
#include "platform/file_replacement.h"
#include "platform/text_file.h"
#include "support/lang_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {

std::filesystem::path PathOf(const QString& name) { return std::filesystem::path(name.toStdString()); }

// False for a folder as well as for a missing name.
bool IsFile(const QString& name) { return QFileInfo(name).isFile(); }

QString FolderOf(const QString& file) { return file.isEmpty() ? QString() : QFileInfo(file).absolutePath(); }

}  // namespace

TFileDialogRequest TFormFormula::FormulaDialog(const QString& lastFile, bool forSaving) const
{
    TFileDialogRequest request;
    const bool useDefault = d_->settings_.UseDefPath && !d_->settings_.PathFormula.isEmpty();
    if (forSaving && useDefault)
        MakeUserFormulaFolderFor(d_->settings_.PathFormula);
    request.Folder =
        DialogStartFolder(useDefault ? d_->settings_.PathFormula : FolderOf(lastFile), d_->settings_.LastFolder);
    // Pictures that the export wrote carry their formula and open as formulas.
    const QString picturesWithFormula =
        LangText("2192", "Képletet tartalmazó kép") + '|' + PicturesWithFormulaPattern();
    request.Filters = forSaving ? QStringList{LangText("2190", "Képlet (*.frm)") + '|' + FormulaFilePattern()}
                                : QStringList{LangText("2191", "Tovira képlet (*.frm)") + '|' + FormulaFilePattern(),
                                              picturesWithFormula};
    request.DefaultSuffix = forSaving ? FormulaFileSuffix() : QString();
    return request;
}

TLoadResult TFormFormula::LoadFormulaFile(const QString& name)
{
    if (!IsFile(name))
        return TLoadResult::NoSuchFile;
    const FormulaSource source = ReadFormulaSource(PathOf(name));
    if (source.Status == FormulaSourceStatus::PictureWithoutFormula)
        ShowMessage(d_->dialogs_, MessageKind::Error,
                    WithFileName(LangText("142", "%s egy kép, amely nem tartalmaz képletet."), name));
    if (source.Status == FormulaSourceStatus::NotAFormula)
        ShowMessage(d_->dialogs_, MessageKind::Error, WithFileName(LangText("170", "%s nem képletfájl."), name));
    if (source.Status != FormulaSourceStatus::Read)
        return TLoadResult::Unreadable;
    const bool readOnly = !source.FromPicture && IsReadOnlyFile(PathOf(name));
    if (readOnly && !ConfirmOpenReadOnly())
        return TLoadResult::Declined;
    // A formula taken out of a picture is a new one: saving it must never write over the picture.
    const bool whole = d_->session_.Replace(&source.Lines, source.FromPicture ? QString() : name, readOnly,
                                            TFormulaSession::TSavedState::Saved);
    d_->partlyReadFile_ = whole ? QString() : name;
    RememberFile(name);
    if (!whole)
        ShowMessage(d_->dialogs_, MessageKind::Error,
                    WithFileName(LangText("171", "%s sérült, csak egy része olvasható."), name) + "\r" +
                        LangText("172",
                                 "Mentéskor a program új fájlnevet kér, és a sérült fájlt csak kérdés után "
                                 "írja felül."));
    return TLoadResult::Loaded;
}

bool TFormFormula::ConfirmOpenReadOnly()
{
    const QString text = LangText("120", "A fájl írásvédett, módosításai csak|egy másik állományba menthetők.") + "\r" +
                         LangText("121", "Akarja mégis megnyitni?");
    return ShowMessage(d_->dialogs_, MessageKind::QuestionYesNo, text) == kResultYes;
}

void TFormFormula::LibOpen(const QString& name)
{
    std::error_code error;
    if (const std::optional<TextLines> lines = ReadTextLinesFile(PathOf(name), error))
        ReadSignLibrary(*lines, d_->signs_);
    UpdateToolButtons();
}

void TFormFormula::mmNewClick()
{
    if (SaveChangesBefore(TFormulaGoes::ForNew))
        d_->session_.Replace(nullptr, QString(), false, TFormulaSession::TSavedState::Saved);
}

void TFormFormula::mmOpenClick()
{
    if (!SaveChangesBefore(TFormulaGoes::ForOpened))
        return;
    TFileDialogRequest request = FormulaDialog(d_->lastOpenFile_, false);
    const QString chosen = d_->dialogs_.OpenFile(request);
    if (!chosen.isEmpty()) {
        d_->lastOpenFile_ = chosen;
        OpenChosenFile(chosen);
    }
}

// The one question about unsaved changes before the formula goes; false when the user
// cancelled, or the changes to save could not be saved. Its cases differ where the editor always
// has: before opening, an empty formula is not asked about, since the file opened replaces
// nothing worth keeping; and New saves through Save as, which asks for the name to save under.
bool TFormFormula::SaveChangesBefore(TFormulaGoes reason)
{
    if (!d_->session_.IsModified() || (reason == TFormulaGoes::ForOpened && d_->formula_.ItemCount() == 0))
        return true;
    const int answer = ShowMessage(d_->dialogs_, MessageKind::WarningYesNoCancel,
                                   LangText("117", "Kívánja menteni a változtatásokat?"));
    if (answer == kResultCancel)
        return false;
    // without the changes saved, going on would lose them
    if (answer != kResultYes)
        return true;
    return reason == TFormulaGoes::ForNew ? SaveAsClick() : SaveFormula(d_->session_.FileName());
}

void TFormFormula::OpenChosenFile(const QString& name)
{
    if (!d_->signs_.empty() && ShowMessage(d_->dialogs_, MessageKind::QuestionYesNo,
                                           LangText("118", "Töröljem a betöltött elem könyvtárat?")) == kResultYes)
        d_->signs_.clear();
    LoadFormulaFile(name);
}

void TFormFormula::OpenNamedFile(const QString& name)
{
    if (SaveChangesBefore(TFormulaGoes::ForOpened))
        OpenChosenFile(name);
}

void TFormFormula::ShowReadOnlyState() { d_->panelReadOnly_->setVisible(d_->session_.ReadOnly()); }

void TFormFormula::mmSaveClick() { SaveFormula(d_->session_.FileName()); }

bool TFormFormula::SaveAsClick()
{
    const QString name = AskSaveName();
    return !name.isEmpty() && SaveFormula(name);
}

QString TFormFormula::AskSaveName()
{
    TFileDialogRequest request = FormulaDialog(d_->lastSaveFile_, true);
    const QString base = LangText("2004", "képlet");
    for (int n = 1;; ++n) {
        request.FileName = QString("%1%2.%3").arg(base).arg(n).arg(FormulaFileSuffix());
        if (!QFileInfo::exists(request.FileName))
            break;
    }
    const QString chosen = d_->dialogs_.SaveFile(request);
    if (chosen.isEmpty())
        return {};
    d_->lastSaveFile_ = chosen;
    // A file read only in part is replaced only when the user says so, asked or not otherwise.
    const bool partlyRead = IsPartlyReadFile(chosen);
    if (QFileInfo::exists(chosen) && (d_->settings_.ConfirmOwrFrm || partlyRead)) {
        const QString text = WithFileName(LangText("111", "%s fájl már létezik."), chosen) + "\r" +
                             LangText("112", "Kívánja felülírni?");
        if (ShowMessage(d_->dialogs_, MessageKind::WarningYesNo, text) != kResultYes)
            return {};
    }
    if (partlyRead)
        d_->partlyReadFile_.clear();
    return chosen;
}

bool TFormFormula::IsPartlyReadFile(const QString& name) const
{
    return !d_->partlyReadFile_.isEmpty() && QFileInfo(name) == QFileInfo(d_->partlyReadFile_);
}

// Nothing makes a file written over in place survive an interruption, so the user is told first.
bool TFormFormula::ConfirmWritingInPlace(const QString& name)
{
    if (!WritesInPlace(PathOf(name)))
        return true;
    const QString text = WithFileName(LangText("173",
                                               "%s mappájába nem írható új fájl, ezért a mentés a fájlt helyben "
                                               "írja felül: ha közben megszakad, a fájl sérült maradhat."),
                                      name) +
                         "\r" + LangText("174", "Folytatja a mentést?");
    return ShowMessage(d_->dialogs_, MessageKind::WarningYesNo, text) == kResultYes;
}

bool TFormFormula::SaveFormula(QString name)
{
    if (d_->start_.Embedded)
        return SaveToHost();
    // Save on a file read only in part asks for a name, as for a new formula.
    if (name.isEmpty() || IsPartlyReadFile(name))
        name = AskSaveName();
    if (name.isEmpty())
        return false;
    while (IsFile(name) && IsReadOnlyFile(PathOf(name))) {
        ShowMessage(d_->dialogs_, MessageKind::Error,
                    LangText("113", "A megadott fájl írásvédett, a mentés nem lehetséges:") + "\r\r" +
                        LangText("114", "Válasszon másik fájlnevet!"));
        name = AskSaveName();
        if (name.isEmpty())
            return false;
    }
    if (!ConfirmWritingInPlace(name) || !WriteFormulaText(name))
        return false;
    d_->session_.SavedAs(name, IsReadOnlyFile(PathOf(name)));
    RememberFile(name);
    if (d_->settings_.AutoExport)
        AutoExport(name);
    d_->session_.MarkSaved();
    return true;
}

// Writes the formula with the blocks of its signs; a failure is shown with its reason.
bool TFormFormula::WriteFormulaText(const QString& name)
{
    std::error_code error;
    if (FailingWhenMemoryRunsOut(error,
                                 [&] { return d_->fileWriter_.Write(PathOf(name), d_->formula_, d_->signs_, error); }))
        return true;
    ShowMessage(d_->dialogs_, MessageKind::Error, name + "\r" + FailureReason(error));
    return false;
}

bool TFormFormula::FormCloseQuery() { return SaveChangesBefore(TFormulaGoes::ForClosing); }

void TFormFormula::mmExitClick()
{
    // leaving without accepting gives the changes up: the host keeps the formula it handed over
    if (d_->session_.Embedded())
        d_->session_.MarkSaved();
    close();
}

void TFormFormula::mmApplyClick()
{
    // a formula the host could not take keeps the window open
    if (d_->session_.IsModified() && !SaveFormula(d_->session_.FileName()))
        return;
    close();
}
