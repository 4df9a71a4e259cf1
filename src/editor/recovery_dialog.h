#pragma once

#include "editor/recovery_folder.h"

#include <QDialog>

#include <optional>
#include <vector>

class QPushButton;
class QTreeWidget;

// Offers the recovery copies left by editors that ended without saving: each can be opened or
// thrown away; "Later" keeps every copy for the next start. One copy is opened in the window.
class TRecoveryDialog : public QDialog {
public:
    TRecoveryDialog(QWidget* owner, std::vector<TFoundCopy> copies);

    // The copy to open once the dialog was accepted.
    const TFoundCopy& Chosen() const { return copies_[*chosen_]; }

private:
    void Fill();
    std::optional<size_t> Selected() const;
    void OpenSelected();
    void DiscardSelected();
    void UpdateButtons();

    std::vector<TFoundCopy> copies_;
    std::optional<size_t> chosen_;
    QTreeWidget* list_ = nullptr;
    QPushButton *open_ = nullptr, *discard_ = nullptr, *later_ = nullptr;
};

// The copy's formula as the list names it: its file, or "névtelen".
QString RecoveredFormulaName(const TRecoveryHead& head);
