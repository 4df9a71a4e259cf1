#pragma once

#include "editor/editor_settings.h"
#include "editor/start_values.h"
#include "editor/user_dialogs.h"
#include "formula/formula_document.h"
#include "formula/formula_file.h"
#include "signs/sign_library.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class TToolPalette;
class TWorkSheet;

// The menu items, named as the commands they run.
struct TMainMenuItems {
    QMenu *mmFile, *mmEdit, *mmProperty, *mmTools, *mmView, *mmHelp;
    QAction *mmNew, *mmOpen, *mmSave, *mmSaveAs, *N3, *mmExport, *N1, *mmApply, *mmExit;
    QAction *mmSelectAll, *mmCut, *mmCopy, *mmPaste, *mmDuplicate, *mmDelete, *mmSendToBack, *mmBringToFront;
    QAction *mmItemProp, *mmEditorProp, *mmSetFrameSize, *mmRender;
    QAction *mmViewTools, *mmViewGrid, *mmViewStatus, *mmAbout, *mmContents;
};

// The editor's main window: the work sheet in a scrolling area, the tool palette, the
// status bar and the menus. Each concern lives in a source file of its own.
class TFormFormula : public QMainWindow {
public:
    TFormFormula(TStartValues& start, TUserDialogs& dialogs);
    ~TFormFormula() override;

    // File commands
    int LoadFormulaFile(const QString& name);
    void LibOpen(const QString& name);
    bool SaveFormula(QString name);
    QString AskSaveName();
    void mmNewClick();
    void mmOpenClick();
    void mmSaveClick();
    bool SaveAsClick();  // true when the formula was saved
    void mmExitClick();
    void mmApplyClick();
    void mmExportClick();

    // Places the window as the stored placement says, before it is shown.
    void ApplyFormBounds();

    // Window routines
    void SetModified(bool modified);
    void UpdateCaption();
    void Redraw();
    void UpdateStatus();
    void UpdateToolButtons();
    void UpdateMenu(QMenu* menu);
    void ResetTool();

    TmFormula& Formula() { return formula_; }
    SignList& Signs() { return signs_; }
    const TEditorSettings& Settings() const { return settings_; }
    bool Modified() const { return modified_; }
    bool ReadOnly() const { return readOnly_; }
    int Tool() const { return tool_; }
    const TMainMenuItems& Menu() const { return menu_; }
    TWorkSheet& Sheet() { return *sheet_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Creation and texts
    void BuildMenus();
    void BuildStatusBar();
    void ApplyTexts();
    void FindHelpFile();
    void ConnectCommands();

    // Start-up, resizing and settings
    void FormActivate();
    void ApplySheetSize();
    void AutosizeSheet();
    void WriteSettings();
    void ToggleView(QAction* item, QWidget* part);
    void ToggleGrid();

    // File commands
    bool FormCloseQuery();
    bool ConfirmOpenReadOnly();
    bool WriteFormulaText(const QString& name);
    void ShowReadOnlyState();
    TFileDialogRequest FormulaDialog(const QString& lastFile, bool forSaving) const;

    // Export
    bool EnsureFrame();
    void AutoExport(const QString& formulaName);
    QString ExportFolder() const;

    TStartValues& start_;
    TUserDialogs& dialogs_;
    TmFormula formula_;
    SignList signs_;
    TLibItem activeSign_;
    TFormulaFileWriter fileWriter_;
    TEditorSettings settings_;
    bool modified_ = false;
    bool readOnly_ = false;
    int tool_ = -1;
    bool startupQueued_ = false;
    bool startedUp_ = false;
    QString helpFile_;
    QString lastOpenFile_;    // the file last chosen in the open dialog
    QString lastSaveFile_;    // ... in the save dialog
    QString lastExportFile_;  // ... in the export dialog

    TMainMenuItems menu_{};
    QScrollArea* scrollBox_ = nullptr;
    TWorkSheet* sheet_ = nullptr;
    TToolPalette* palette_ = nullptr;
    QWidget* panelFoot_ = nullptr;
    QLabel *panelLogo_ = nullptr, *panelReadOnly_ = nullptr, *panelModified_ = nullptr;
    QLabel *panelMouse_ = nullptr, *panelBounds_ = nullptr;
};
