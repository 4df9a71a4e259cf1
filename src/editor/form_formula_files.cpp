// File commands: new, open, save, save as, the sign library, and the questions around them.
#include "editor/form_formula.h"

#include "editor/dialog_folder.h"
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

bool IsFile(const QString& name) { return QFileInfo(name).isFile(); }

QString FolderOf(const QString& file) { return file.isEmpty() ? QString() : QFileInfo(file).absolutePath(); }

}  // namespace

TFileDialogRequest TFormFormula::FormulaDialog(const QString& lastFile, bool forSaving) const
{
    TFileDialogRequest request;
    const bool useDefault = settings_.UseDefPath && !settings_.PathFormula.isEmpty();
    request.Folder = DialogStartFolder(useDefault ? settings_.PathFormula : FolderOf(lastFile), settings_.LastFolder);
    // Pictures that the export wrote carry their formula and open as formulas.
    const QString picturesWithFormula =
        LangText("2192", "Képletet tartalmazó kép") + '|' + PicturesWithFormulaPattern();
    request.Filters = forSaving ? QStringList{LangText("2190", "Képlet (*.frm)") + '|' + FormulaFilePattern()}
                                : QStringList{LangText("2191", "Tovira képlet (*.frm)") + '|' + FormulaFilePattern(),
                                              picturesWithFormula};
    request.DefaultSuffix = forSaving ? FormulaFileSuffix() : QString();
    return request;
}

int TFormFormula::LoadFormulaFile(const QString& name)
{
    if (!IsFile(name))
        return -1;
    const FormulaSource source = ReadFormulaSource(PathOf(name));
    if (source.Status == FormulaSourceStatus::PictureWithoutFormula)
        ShowMessage(dialogs_, MessageKind::Error,
                    WithFileName(LangText("142", "%s egy kép, amely nem tartalmaz képletet."), name));
    if (source.Status == FormulaSourceStatus::NotAFormula)
        ShowMessage(dialogs_, MessageKind::Error, WithFileName(LangText("170", "%s nem képletfájl."), name));
    if (source.Status != FormulaSourceStatus::Read)
        return -2;
    const bool readOnly = !source.FromPicture && IsReadOnlyFile(PathOf(name));
    if (readOnly && !ConfirmOpenReadOnly())
        return -3;
    readOnly_ = readOnly;
    SetModified(false);
    bool whole = true;
    LoadFormulaText(formula_, source.Lines, signs_, &whole);
    ResetHistory();
    Redraw();
    // A formula taken out of a picture is a new one: saving it must never write over the picture.
    start_.CurrentFileName = source.FromPicture ? QString() : name;
    partlyReadFile_ = whole ? QString() : name;
    RememberFile(name);
    UpdateCaption();
    UpdateToolButtons();
    if (!whole)
        ShowMessage(dialogs_, MessageKind::Error,
                    WithFileName(LangText("171", "%s sérült, csak egy része olvasható."), name) + "\r" +
                        LangText("172", "Mentéskor a program új fájlnevet kér, és a sérült fájlt csak kérdés után "
                                        "írja felül."));
    return 0;
}

bool TFormFormula::ConfirmOpenReadOnly()
{
    const QString text = LangText("120", "A fájl írásvédett, módosításai csak|egy másik állományba menthetők.") + "\r" +
                         LangText("121", "Akarja mégis megnyitni?");
    return ShowMessage(dialogs_, MessageKind::QuestionYesNo, text, LangText("101", "Figyelem")) == kResultYes;
}

void TFormFormula::LibOpen(const QString& name)
{
    std::error_code error;
    if (const std::optional<TextLines> lines = ReadTextLinesFile(PathOf(name), error))
        ReadSignLibrary(*lines, signs_);
    UpdateToolButtons();
}

void TFormFormula::mmNewClick()
{
    if (modified_) {
        const int answer = ShowMessage(dialogs_, MessageKind::WarningYesNoCancel,
                                       LangText("117", "Kívánja menteni a változtatásokat?"));
        // Without the changes saved, going on would lose them.
        if (answer == kResultCancel || (answer == kResultYes && !SaveAsClick()))
            return;
    }
    SetModified(false);
    formula_.Clear();
    ResetHistory();
    Redraw();
    start_.CurrentFileName.clear();
    UpdateCaption();
    readOnly_ = false;
    ShowReadOnlyState();
    UpdateToolButtons();
}

void TFormFormula::mmOpenClick()
{
    if (!SaveChangesBeforeOpening())
        return;
    TFileDialogRequest request = FormulaDialog(lastOpenFile_, false);
    const QString chosen = dialogs_.OpenFile(request);
    if (!chosen.isEmpty()) {
        lastOpenFile_ = chosen;
        OpenChosenFile(chosen);
    }
    ShowReadOnlyState();
}

// False when the user cancelled, or the changes to save could not be saved.
bool TFormFormula::SaveChangesBeforeOpening()
{
    if (!modified_ || formula_.ItemCount() == 0)
        return true;
    const int answer =
        ShowMessage(dialogs_, MessageKind::WarningYesNoCancel, LangText("117", "Kívánja menteni a változtatásokat?"));
    return answer != kResultCancel && (answer != kResultYes || SaveFormula(start_.CurrentFileName));
}

void TFormFormula::OpenChosenFile(const QString& name)
{
    if (!signs_.empty() &&
        ShowMessage(dialogs_, MessageKind::QuestionYesNo, LangText("118", "Töröljem a betöltött elem könyvtárat?")) ==
            kResultYes)
        signs_.clear();
    LoadFormulaFile(name);
}

void TFormFormula::OpenNamedFile(const QString& name)
{
    if (SaveChangesBeforeOpening())
        OpenChosenFile(name);
    ShowReadOnlyState();
}

void TFormFormula::ShowReadOnlyState() { panelReadOnly_->setVisible(readOnly_); }

void TFormFormula::mmSaveClick() { SaveFormula(start_.CurrentFileName); }

bool TFormFormula::SaveAsClick()
{
    const QString name = AskSaveName();
    return !name.isEmpty() && SaveFormula(name);
}

QString TFormFormula::AskSaveName()
{
    TFileDialogRequest request = FormulaDialog(lastSaveFile_, true);
    const QString base = LangText("2004", "képlet");
    for (int n = 1;; ++n) {
        request.FileName = QString("%1%2.%3").arg(base).arg(n).arg(FormulaFileSuffix());
        if (!QFileInfo::exists(request.FileName))
            break;
    }
    const QString chosen = dialogs_.SaveFile(request);
    if (chosen.isEmpty())
        return {};
    lastSaveFile_ = chosen;
    // A file read only in part is replaced only when the user says so, asked or not otherwise.
    const bool partlyRead = IsPartlyReadFile(chosen);
    if (QFileInfo::exists(chosen) && (settings_.ConfirmOwrFrm || partlyRead)) {
        const QString text = WithFileName(LangText("111", "%s fájl már létezik."), chosen) + "\r" +
                             LangText("112", "Kívánja felülírni?");
        if (ShowMessage(dialogs_, MessageKind::WarningYesNo, text) != kResultYes)
            return {};
    }
    if (partlyRead)
        partlyReadFile_.clear();
    return chosen;
}

bool TFormFormula::IsPartlyReadFile(const QString& name) const
{
    return !partlyReadFile_.isEmpty() && QFileInfo(name) == QFileInfo(partlyReadFile_);
}

// Nothing makes a file written over in place survive an interruption, so the user is told first.
bool TFormFormula::ConfirmWritingInPlace(const QString& name)
{
    if (!WritesInPlace(PathOf(name)))
        return true;
    const QString text = WithFileName(LangText("173", "%s mappájába nem írható új fájl, ezért a mentés a fájlt helyben "
                                                      "írja felül: ha közben megszakad, a fájl sérült maradhat."),
                                      name) +
                         "\r" + LangText("174", "Folytatja a mentést?");
    return ShowMessage(dialogs_, MessageKind::WarningYesNo, text) == kResultYes;
}

bool TFormFormula::SaveFormula(QString name)
{
    if (start_.Embedded)
        return SaveToHost();
    // Save on a file read only in part asks for a name, as for a new formula.
    if (name.isEmpty() || IsPartlyReadFile(name))
        name = AskSaveName();
    if (name.isEmpty())
        return false;
    while (IsFile(name) && IsReadOnlyFile(PathOf(name))) {
        ShowMessage(dialogs_, MessageKind::Error,
                    LangText("113", "A megadott fájl írásvédett, a mentés nem lehetséges:") + "\r\r" +
                        LangText("114", "Válasszon másik fájlnevet!"));
        name = AskSaveName();
        if (name.isEmpty())
            return false;
    }
    if (!ConfirmWritingInPlace(name) || !WriteFormulaText(name))
        return false;
    start_.CurrentFileName = name;
    RememberFile(name);
    UpdateCaption();
    readOnly_ = IsReadOnlyFile(PathOf(name));
    ShowReadOnlyState();
    if (settings_.AutoExport)
        AutoExport(name);
    SetModified(false);
    return true;
}

// Writes the formula with the blocks of its signs; a failure is shown with its reason.
bool TFormFormula::WriteFormulaText(const QString& name)
{
    std::error_code error;
    if (FailingWhenMemoryRunsOut(error, [&] { return fileWriter_.Write(PathOf(name), formula_, signs_, error); }))
        return true;
    ShowMessage(dialogs_, MessageKind::Error, name + "\r" + FailureReason(error));
    return false;
}

bool TFormFormula::FormCloseQuery()
{
    if (!modified_)
        return true;
    const int answer =
        ShowMessage(dialogs_, MessageKind::WarningYesNoCancel, LangText("117", "Kívánja menteni a változtatásokat?"));
    if (answer == kResultCancel)
        return false;
    return answer != kResultYes || SaveFormula(start_.CurrentFileName);
}

void TFormFormula::mmExitClick()
{
    if (start_.Embedded)
        modified_ = false;
    close();
}

void TFormFormula::mmApplyClick()
{
    // a formula the host could not take keeps the window open
    if (modified_ && !SaveFormula(start_.CurrentFileName))
        return;
    close();
}
