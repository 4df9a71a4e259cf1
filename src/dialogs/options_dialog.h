#pragma once

#include "dialogs/modal_result.h"
#include "platform/color_value.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TButtonPanel;
class TIntEdit;
class TShape;
class THostInfoBlock;

// The editor options dialog's controls.
struct TOptionsControls {
    TButtonPanel* Panel1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabWorksheet = nullptr, *TabPath = nullptr, *TabExport = nullptr, *TabConfirm = nullptr;
    // the work sheet page
    QLabel *LabelWidth = nullptr, *LabelHeight = nullptr;
    TIntEdit *ieWidth = nullptr, *ieHeight = nullptr;
    QCheckBox* cbAutoSize = nullptr;
    QLabel* LabelBkColor = nullptr;
    TShape* PanelBkColor = nullptr;
    QCheckBox *cbGridView = nullptr, *cbSnapToGrid = nullptr;
    QLabel* LabelGridMode = nullptr;
    QRadioButton *rbGridDot = nullptr, *rbGridLine = nullptr;
    QLabel *LabelGridStep = nullptr, *LabelGridX = nullptr, *LabelGridY = nullptr;
    TIntEdit *ieGridX = nullptr, *ieGridY = nullptr;
    // the folders page, rows in the order formula, library, export
    QCheckBox* cbUseDefPath = nullptr;
    std::array<QLabel*, 3> PathLabels{};
    QLineEdit *ePathFormula = nullptr, *ePathLibrary = nullptr, *ePathExport = nullptr;
    QPushButton *btnBrowse1 = nullptr, *btnBrowse2 = nullptr, *btnBrowse3 = nullptr;
    std::array<TShape*, 3> PathShadows{};
    // the export page
    QLabel* LabelExport = nullptr;
    QRadioButton *rbBmpBW = nullptr, *rbBmpColor = nullptr, *rbBmpAuto = nullptr;
    QCheckBox* cbAutoExport = nullptr;
    // the confirmations page
    QGroupBox* GroupConfirm = nullptr;
    QCheckBox *cbConfirmDelete = nullptr, *cbConfirmOwrFrm = nullptr, *cbConfirmOwrBmp = nullptr;
};

// The modal dialog of the editor's settings. The caller loads every control, runs it and, on kModalOk,
// takes every value back; the dialog itself completes the folders on confirming, lets the user
// pick folders, and applies a chosen background colour at once, whether or not the dialog is
// then confirmed.
class TFormOptions final : public QDialog {
public:
    // The chosen folder, or empty when the user cancelled; owner is the dialog.
    using FolderChooser = std::function<QString(QWidget* owner, const QString& title)>;
    using BackgroundSetter = std::function<void(ColorValue color)>;

    // host: the host's information block, which the colour dialog follows; none stand-alone.
    TFormOptions(QWidget* owner, FolderChooser chooseFolder, BackgroundSetter setBackground,
                 const THostInfoBlock* host = nullptr);

    const TOptionsControls& Controls() const { return controls_; }

    // Grid mode 0 selects dots and 1 lines; any other value neither, and comes back unchanged.
    void SetGridMode(int32_t mode);
    int32_t GridMode(int32_t unchanged) const;
    // Export mode 0 black-and-white, 1 colour, -1 automatic; any other value selects none and
    // comes back as automatic.
    void SetExportMode(int32_t mode);
    int32_t ExportMode() const;
    ColorValue Background() const { return background_; }
    void SetBackground(ColorValue color);

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building (options_dialog_build.cpp)
    void BuildWorksheetPage(QWidget* page);
    void BuildPathPage(QWidget* page);
    void BuildExportPage(QWidget* page);
    void BuildConfirmPage(QWidget* page);
    void ApplyTexts();

    // Handlers (options_dialog.cpp)
    void FormActivate();
    void cbUseDefPathClick();
    void Browse(QLineEdit* field, const QString& title);
    void PanelBkColorClick();

    TOptionsControls controls_;
    FolderChooser chooseFolder_;
    BackgroundSetter setBackground_;
    const THostInfoBlock* host_;
    ColorValue background_ = kColorWhite;
};
