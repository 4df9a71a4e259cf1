/*
 * Lists formula copies left from a session that did not close properly and lets the user open one,
 * delete some or leave them for later. The list rows and copies_ run in the same order, so a row
 * number serves directly as an index; Fill rebuilds the rows after each deletion to keep it so.
 * Opening stores the chosen index and accepts, while the other ways out reject.
 */
#include "editor/recovery_dialog.h"

#include "dialogs/dialog_font.h"
#include "support/lang_texts.h"

#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

QString RecoveredFormulaName(const TRecoveryHead& head)
{
    return head.File.empty() ? LangText("2704", "névtelen")
                             : QDir::toNativeSeparators(QString::fromStdString(head.File));
}

TRecoveryDialog::TRecoveryDialog(QWidget* owner, std::vector<TFoundCopy> copies)
    : QDialog(owner), copies_(std::move(copies))
{
    setObjectName("RecoveryDialog");
    setFont(ArialFont(11));
    setWindowTitle(LangText("2700", "Helyreállítható képletek"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(
        LangText("2701",
                 "Ezeknek a képleteknek a változásai nem lettek mentve, mert a szerkesztő nem zárult be rendesen:"),
        this));
    list_ = new QTreeWidget(this);
    list_->setObjectName("RecoveryList");
    list_->setAccessibleName(windowTitle());  // the words above it are a sentence, not a name
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({LangText("2702", "Képlet"), LangText("2703", "Időpont")});
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setStretchLastSection(false);
    column->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    open_ = new QPushButton(LangText("2705", "&Megnyitás"), this);
    discard_ = new QPushButton(LangText("2706", "&Eldobás"), this);
    later_ = new QPushButton(LangText("2707", "&Később"), this);
    open_->setObjectName("RecoveryOpen");
    discard_->setObjectName("RecoveryDiscard");
    later_->setObjectName("RecoveryLater");
    open_->setDefault(true);
    buttons->addStretch(1);
    for (QPushButton* button : {open_, discard_, later_})
        buttons->addWidget(button);
    column->addLayout(buttons);
    connect(open_, &QPushButton::clicked, this, &TRecoveryDialog::OpenSelected);
    connect(discard_, &QPushButton::clicked, this, &TRecoveryDialog::DiscardSelected);
    // Putting it off closes the dialog without deleting a file.
    connect(later_, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &TRecoveryDialog::OpenSelected);
    connect(list_, &QTreeWidget::currentItemChanged, this, &TRecoveryDialog::UpdateButtons);
    // Fill ends in UpdateButtons, so it can run only after the buttons exist.
    Fill();
    resize(560, 260);
}

void TRecoveryDialog::Fill()
{
    list_->clear();
    for (const TFoundCopy& found : copies_) {
        // The stored time counts seconds since 1970 in UTC, and QDateTime shows it in local time.
        const QDateTime time = QDateTime::fromSecsSinceEpoch(found.Copy.Head.Time);
        new QTreeWidgetItem(list_, {RecoveredFormulaName(found.Copy.Head), time.toString("yyyy-MM-dd HH:mm:ss")});
    }
    list_->resizeColumnToContents(1);
    // With no copies left topLevelItem(0) is null, so no row is current and UpdateButtons disables
    // opening and discarding.
    list_->setCurrentItem(list_->topLevelItem(0));
    UpdateButtons();
}

std::optional<size_t> TRecoveryDialog::Selected() const
{
    // Without a current item the index is -1, which becomes an empty optional.
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    return row < 0 ? std::nullopt : std::optional<size_t>(static_cast<size_t>(row));
}

void TRecoveryDialog::OpenSelected()
{
    // The index is stored before accept, so it is in place when the dialog's run returns.
    chosen_ = Selected();
    if (chosen_)
        accept();
}

// A copy that cannot be deleted stays listed; one already gone leaves the list.
void TRecoveryDialog::DiscardSelected()
{
    const std::optional<size_t> row = Selected();
    if (!row)
        return;
    std::error_code error;
    // The overload with an error code does not throw on a failed deletion. For a file that does
    // not exist it returns false but sets no error, so that entry goes on to be erased.
    std::filesystem::remove(copies_[*row].Path, error);
    if (error)
        return;
    // Later copies move up by one: after row 1 of three is erased, the former row 2 is row 1. Row
    // numbers taken before this are stale.
    copies_.erase(copies_.begin() + static_cast<std::ptrdiff_t>(*row));
    Fill();
    // An empty list offers nothing to open, so the dialog closes by itself.
    if (copies_.empty())
        reject();
}

void TRecoveryDialog::UpdateButtons()
{
    const bool selected = Selected().has_value();
    open_->setEnabled(selected);
    discard_->setEnabled(selected);
}
