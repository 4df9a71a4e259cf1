/*
 * Answers the editor's questions to the user with Qt dialogs. Opening and saving share
 * RunFileDialog, which sets up a QFileDialog from the request, runs it and writes the chosen
 * filter and picture size back into the same request. The filter strings built by QtFilters are
 * also what FirstExtension later reads the extension from, so the two must agree on their form.
 */
#include "editor/qt_user_dialogs.h"

#include "dialogs/message_dialog.h"
#include "editor/help_opener.h"
#include "formula/picture_export.h"
#include "support/lang_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>

#include <algorithm>

namespace {

// "description|pattern" becomes Qt's "description (pattern)"; patterns match in either case.
QStringList QtFilters(const QStringList& filters)
{
    QStringList result;
    for (const QString& filter : filters) {
        const QString description = filter.section('|', 0, 0);
        // For "SVG rajz|*.svg" the part before the bar is the description and all the rest the
        // pattern, giving "SVG rajz (*.svg *.SVG)". The lower-case pattern stands first, so
        // FirstExtension yields "svg".
        const QString pattern = filter.section('|', 1);
        result << QString("%1 (%2 %3)").arg(description, pattern.toLower(), pattern.toUpper());
    }
    return result;
}

// The extension of a Qt filter's first pattern: "svg" for "SVG rajz (*.svg *.SVG)".
QString FirstExtension(const QString& filter)
{
    // A filter such as "(*)" has no extension to match and gives an empty string.
    const QRegularExpressionMatch match = QRegularExpression(R"(\*\.(\w+))").match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The scales 1x to 4x with their resolutions, the chosen one shown.
QComboBox* NewScaleBox(QWidget* parent, int chosen)
{
    auto* box = new QComboBox(parent);
    box->setObjectName("pictureScale");
    for (int scale = 1; scale <= kMaxPictureScale; ++scale)
        box->addItem(LangText("2641", "%dx (%s dpi)")
                         .replace("%d", QString::number(scale))
                         .replace("%s", QString::number(scale * kDotsPerInchAtScale1)));
    // Entry 0 is scale 1, hence the minus one. A chosen scale out of range is pulled to the
    // nearest end: with four entries, 0 selects index 0 and 9 selects index 3.
    box->setCurrentIndex(std::clamp(chosen, 1, box->count()) - 1);
    return box;
}

// The widgets belong to the dialog, so Chosen may be called only while the dialog exists.
struct PictureSizeControls {
    QComboBox* Scale;
    QCheckBox* Transparent;

    TPictureSize Chosen() const { return {Scale->currentIndex() + 1, Transparent->isChecked()}; }
};

// The picture size choices in a row below the file list of Qt's own dialog, each enabled for
// the formats that take it: the scale for the bitmap formats, the transparent background for PNG.
PictureSizeControls AddPictureSizeRow(QFileDialog& dialog, const TPictureSize& size)
{
    auto* row = new QWidget(&dialog);
    auto* label = new QLabel(LangText("2640", "Na&gyítás:"), row);
    const PictureSizeControls controls{NewScaleBox(row, size.Scale),
                                       new QCheckBox(LangText("2642", "Átlátszó &háttér (PNG)"), row)};
    label->setBuddy(controls.Scale);
    controls.Transparent->setObjectName("pictureTransparent");
    controls.Transparent->setChecked(size.Transparent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(controls.Scale);
    layout->addSpacing(label->fontMetrics().averageCharWidth() * 2);
    layout->addWidget(controls.Transparent);
    layout->addStretch();
    // rowCount() is the first row after those in use, and the new row spans all columns there.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(row, grid->rowCount(), 0, 1, grid->columnCount());
    // The pointers are captured by value because controls is a local that is gone when the signal
    // comes; row as the receiver ends the connection along with the widgets.
    const auto enable = [controls](const QString& filter) {
        // An extension that names no picture format gives an empty optional, and both controls are
        // disabled.
        const std::optional<PictureFormat> format = PictureFormatNamed(FirstExtension(filter).toStdString());
        controls.Scale->setEnabled(format && FileFormatOf(*format).Scales);
        controls.Transparent->setEnabled(format && FileFormatOf(*format).Transparent);
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, row, enable);
    // The signal reports later choices only, so the filter already selected is applied by hand.
    // RunFileDialog must therefore select its filter before it adds this row.
    enable(dialog.selectedNameFilter());
    return controls;
}

QString RunFileDialog(QWidget* owner, TFileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner);
    // the picture size row needs Qt's own dialog; a desktop's dialog takes no additions
    if (request.PictureSize)
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // The window asks its own overwrite question, and only when the settings want it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDirectory(request.Folder);
    const QStringList filters = QtFilters(request.Filters);
    dialog.setNameFilters(filters);
    // An index outside the list is ignored and the dialog keeps its own initial filter.
    if (request.FilterIndex >= 0 && request.FilterIndex < filters.size())
        dialog.selectNameFilter(filters[request.FilterIndex]);
    // The request's suffix holds until the user picks another filter, from which the suffix is
    // then taken. An empty one in the request also means that no filter change sets it.
    dialog.setDefaultSuffix(request.DefaultSuffix);
    // a name typed without an extension gets the one of the format chosen
    if (!request.DefaultSuffix.isEmpty())
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& filter) { dialog.setDefaultSuffix(FirstExtension(filter)); });
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    std::optional<PictureSizeControls> pictureSize;
    if (request.PictureSize)
        pictureSize = AddPictureSizeRow(dialog, *request.PictureSize);
    // Cancelling returns an empty string and leaves the request as it was, so callers can use it
    // again.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // QtFilters keeps the order, so a position in its list is also the position in the request's
    // own filters.
    request.FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    if (pictureSize)
        request.PictureSize = pictureSize->Chosen();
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
    // The caller's window goes first, and owner_ serves when none is given; a cancelled choice
    // gives an empty string.
    return QFileDialog::getExistingDirectory(owner ? owner : owner_, title);
}

void TQtUserDialogs::ShowAbout()
{
    // The ampersand marks a keyboard shortcut, which a window title would show as a plain
    // character.
    QMessageBox::about(owner_, LangText("2161", "&Névjegy").remove('&'),
                       QString("<h3>%1 %2</h3><p>%3</p>")
                           .arg(LangText("2000", "Képlet szerkesztő"), QApplication::applicationVersion(),
                                LangText("2199",
                                         "Matematikai képletek szerkesztése: a képlet elemeit szabadon "
                                         "helyezheti el a munkalapon, .frm fájlként mentheti, és BMP, PNG, "
                                         "SVG vagy PDF képként exportálhatja.")));
}

void TQtUserDialogs::OpenHelp(const QString& url, std::function<void()> failed)
{
    // With owner_ as the context, failed is not called by a late ending of xdg-open once that
    // window is destroyed.
    OpenWithDesktop(url, owner_, std::move(failed));
}
