// The File menu's recent files: the formulas opened or saved last, each opened again by its number;
// and the folder of the file used last, where file dialogs start when their own folder is missing.
#include "editor/form_formula_private.h"

#include "editor/messages.h"
#include "support/lang_texts.h"

#include <QFileInfo>
#include <QMenu>

namespace {

// "&1 name" up to "1&0 name": the last digit of the number chooses the entry.
QString NumberedCaption(size_t index, QString name)
{
    const QString number = QString::number(index + 1);
    return number.chopped(1) + "&" + number.right(1) + " " + name.replace("&", "&&");
}

}  // namespace

QMenu* TFormFormula::BuildRecentMenu(QMenu* fileMenu)
{
    QMenu* recent = fileMenu->addMenu(QString());
    recent->setObjectName("mmRecent");
    // The menu is refilled each time it opens, and this item must outlive its refills.
    auto* clear = new QAction(this);
    clear->setObjectName("mmClearRecent");
    d_->items_["mmClearRecent"] = clear;
    connect(recent, &QMenu::aboutToShow, this, &TFormFormula::FillRecentMenu);
    connect(clear, &QAction::triggered, this, [this] { d_->settings_.RecentFiles.clear(); });
    return recent;
}

void TFormFormula::FillRecentMenu()
{
    QMenu* menu = Item("mmRecent")->menu();
    menu->clear();
    const std::vector<std::string>& files = d_->settings_.RecentFiles;
    for (size_t index = 0; index < files.size(); ++index) {
        const QString name = QString::fromStdString(files[index]);
        connect(menu->addAction(NumberedCaption(index, name)), &QAction::triggered, this,
                [this, name] { OpenRecentFile(name); });
    }
    menu->addSeparator();
    menu->addAction(Item("mmClearRecent"));
    Item("mmClearRecent")->setEnabled(!files.empty());
}

void TFormFormula::RememberFile(const QString& name)
{
    RememberRecentFile(d_->settings_.RecentFiles, QFileInfo(name).absoluteFilePath().toStdString());
    RememberFolderOf(name);
}

void TFormFormula::RememberFolderOf(const QString& name)
{
    d_->settings_.LastFolder = QFileInfo(name).absolutePath() + "/";
}

// A file that is gone leaves the list at once: it would only fail again.
void TFormFormula::OpenRecentFile(const QString& name)
{
    if (!QFileInfo(name).isFile()) {
        std::erase(d_->settings_.RecentFiles, name.toStdString());
        const QString text = LangText("145", "%s nem található, ezért kikerült a legutóbbi fájlok közül.");
        ShowMessage(d_->dialogs_, MessageKind::Error, WithFileName(text, name));
        return;
    }
    OpenNamedFile(name);
}
