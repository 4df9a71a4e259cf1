#include "editor/qt_user_dialogs.h"

#include "dialogs/message_dialog.h"
#include "support/lang_texts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QUrl>

namespace {

// "description|pattern" becomes Qt's "description (pattern)"; patterns match in either case.
QStringList QtFilters(const QStringList& filters)
{
    QStringList result;
    for (const QString& filter : filters) {
        const QString description = filter.section('|', 0, 0);
        const QString pattern = filter.section('|', 1);
        result << QString("%1 (%2 %3)").arg(description, pattern.toLower(), pattern.toUpper());
    }
    return result;
}

// The extension of a Qt filter's first pattern: "svg" for "SVG rajz (*.svg *.SVG)".
QString FirstExtension(const QString& filter)
{
    const QRegularExpressionMatch match = QRegularExpression(R"(\*\.(\w+))").match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString RunFileDialog(QWidget* owner, TFileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner);
    dialog.setAcceptMode(mode);
    // The window asks its own overwrite question, and only when the settings want it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDirectory(request.Folder);
    const QStringList filters = QtFilters(request.Filters);
    dialog.setNameFilters(filters);
    if (request.FilterIndex >= 0 && request.FilterIndex < filters.size())
        dialog.selectNameFilter(filters[request.FilterIndex]);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    // a name typed without an extension gets the one of the format chosen
    if (!request.DefaultSuffix.isEmpty())
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& filter) { dialog.setDefaultSuffix(FirstExtension(filter)); });
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    request.FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return dialog.selectedFiles().first();
}

}  // namespace

int TQtUserDialogs::Message(const QString& text, const QString& caption, int flags, const QString& buttons)
{
    return ShowMsgDialog(owner_, text, caption, flags, 0, LangCharset(), buttons);
}

QString TQtUserDialogs::OpenFile(TFileDialogRequest& request)
{
    return RunFileDialog(owner_, request, QFileDialog::AcceptOpen);
}

QString TQtUserDialogs::SaveFile(TFileDialogRequest& request)
{
    return RunFileDialog(owner_, request, QFileDialog::AcceptSave);
}

QString TQtUserDialogs::ChooseFolder(QWidget* owner, const QString& title)
{
    return QFileDialog::getExistingDirectory(owner ? owner : owner_, title);
}

void TQtUserDialogs::ShowAbout()
{
    QMessageBox::about(owner_, LangText("2161", "&Névjegy").remove('&'),
                       QString("<h3>%1 %2</h3><p>%3</p>")
                           .arg(LangText("2000", "Képlet szerkesztő"), QApplication::applicationVersion(),
                                LangText("2199", "Matematikai képletek szerkesztése: a képlet elemeit szabadon "
                                                 "helyezheti el a munkalapon, .frm fájlként mentheti, és BMP, PNG, "
                                                 "SVG vagy PDF képként exportálhatja.")));
}

bool TQtUserDialogs::OpenHelp(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }
