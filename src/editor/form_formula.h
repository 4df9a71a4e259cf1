#pragma once

#include "editor/editor_settings.h"
#include "editor/formula_session.h"
#include "editor/host_link.h"
#include "editor/start_values.h"
#include "editor/undo_history.h"
#include "editor/user_dialogs.h"
#include "formula/formula_document.h"
#include "signs/sign_library.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QAction;
struct TCommand;
enum class TMenuId;
class QMenu;
class TFormOptions;
struct TFoundCopy;
struct TTexDialogSetup;
struct TRecoveryContent;
class TWorkSheet;

// What opening a formula file came to.
enum class TLoadResult {
    Loaded,
    NoSuchFile,  // nothing changes and nothing is told
    Unreadable,  // not read, or no formula: told when there is something to tell
    Declined,    // read-only, and the user chose not to open it
};

// What the pop-up's Properties item opens: decided by where the pop-up was opened.
enum class TPropertyTarget { Options, SelectedItems };

// The editor's main window: the work sheet in a scrolling area, the tool palette, the
// status bar and the menus. Each concern lives in a source file of its own.
class TFormFormula : public QMainWindow {
public:
    TFormFormula(TStartValues& start, TUserDialogs& dialogs);
    ~TFormFormula() override;

    // File commands
    TLoadResult LoadFormulaFile(const QString& name);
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

    // Runs a command of the menus as its item would, with the steps that follow a change.
    void RunCommand(std::string_view name);

    // Mouse editing on the sheet, in sheet pixels
    void imgWorkMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void imgWorkMouseMove(int x, int y);
    void imgWorkMouseUp(int x, int y);
    std::unique_ptr<TFormulaItem> CreateToolItem(int x, int y, int tool);
    void SetActiveSign(std::string_view name);
    const TLibItem& ActiveSign() const;

    // Keys, seen before the focused control sees them; true when the key was used
    bool FormKeyDown(int key, Qt::KeyboardModifiers shift);
    bool FormKeyPress(char32_t key);

    // Places the window as the stored placement says, before it is shown.
    void ApplyFormBounds();

    // Window routines
    void UpdateCaption();
    void Redraw();
    void UpdateStatus();
    void UpdateToolButtons();
    void UpdateMenu(QMenu* menu);
    void ResetTool();
    // Every change to the formula ends here: the session makes it an undo step.
    void FormulaChanged(TEditKind kind, std::vector<int> mergeKey = {});

    TFormulaSession& Session();
    TmFormula& Formula();
    SignList& Signs();
    const TEditorSettings& Settings() const;
    int Tool() const;
    TPropertyTarget PropertyTarget() const;
    // A rubber band is drawn on the sheet, over the formula, while the mouse spans it.
    bool RubberBandDragged() const;
    TWorkSheet& Sheet();
    // The host's blocks in embedded mode; none are open in normal mode.
    const THostLink& HostLink() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The commands and the menus built from them
    static const std::vector<TCommand>& Commands();
    static const TCommand& CommandNamed(std::string_view name);
    static const TCommand* PopupCommand(std::string_view name);
    void BuildMenus();
    QAction* CommandItem(QMenu* menu, const TCommand& command);
    void BuildPopupMenu();
    void ApplyCommandTexts();
    QAction* Item(std::string_view name) const;
    void EnableItem(const TCommand& command, bool enabled);
    void UpdateAllMenus();
    void UpdatePopup(bool overSelection);
    void RunCommand(const TCommand& command);

    // Creation and texts
    void BuildStatusBar();
    void ApplyTexts();
    void FindHelpFile();
    // Shows the help page, or where it is when no program can show it.
    void OpenHelpPage();
    void ConnectCommands();

    // Edit commands; each says whether it changed the formula
    void mmSelectAllClick();
    bool mmCutClick();
    void mmCopyClick();
    void mmCopyPictureClick();
    bool mmPasteClick();
    bool mmDuplicateClick();
    bool mmDeleteClick();
    bool mmSendToBackClick();
    bool mmBringToFrontClick();
    bool mmRenderClick();
    // Fits the frame around the other items (the Tools menu's command).
    bool SetSizeOfFrame();
    // Places a formula typed in TeX as the selected group.
    bool mmTexInputClick();
    // Retypes the selection (all items when none is selected) as TeX, in its place.
    bool mmTexEditClick();
    // Lays out the clipboard's TeX or MathML at the insertion point.
    bool mmPasteTexClick();

    // Properties: of the selected items, and of the editor
    bool mmItemPropClick();
    void mmEditorPropClick();

    // Start-up, resizing and settings
    void FormActivate();
    void ApplySheetSize();
    void AutosizeSheet();
    void WriteSettings();
    void ToggleView(const char* item, QWidget* part);
    void ToggleGrid();
    void ToggleExactPixels();

    // File commands
    bool FormCloseQuery();
    // What the formula goes for, as the save-changes question asks about it.
    enum class TFormulaGoes { ForNew, ForOpened, ForClosing };
    bool SaveChangesBefore(TFormulaGoes reason);
    void OpenChosenFile(const QString& name);
    // Opens the file as Open would once it is chosen: the unsaved changes are asked about first.
    void OpenNamedFile(const QString& name);
    bool ConfirmOpenReadOnly();
    bool IsPartlyReadFile(const QString& name) const;
    bool ConfirmWritingInPlace(const QString& name);
    bool WriteFormulaText(const QString& name);
    void ShowReadOnlyState();
    TFileDialogRequest FormulaDialog(const QString& lastFile, bool forSaving) const;

    // Recent files, and the folder used last
    QMenu* BuildRecentMenu(QMenu* fileMenu);
    void FillRecentMenu();
    // A formula file opened or saved: first in the recent files, its folder the one used last.
    void RememberFile(const QString& name);
    void RememberFolderOf(const QString& name);
    void OpenRecentFile(const QString& name);

    // Recovery copies
    void StartRecovery();
    std::optional<TRecoveryContent> RecoveryContent() const;
    void OfferRecoveredCopies();
    void OpenRecoveredCopy(const TFoundCopy& found);

    // Embedded mode
    void EnterEmbeddedMode();
    void WarnIfHostCannotTakeTheFormula();
    bool SaveToHost();

    // Mouse editing
    void OpenPopup(int x, int y);
    void PressToCreate(Qt::KeyboardModifiers shift, int x, int y);

    // Properties
    void LoadOptions(TFormOptions& dialog) const;
    void TakeOptions(const TFormOptions& dialog);

    // Edit commands
    bool AddCopies(const std::function<void()>& copy);
    void PutCopiedItemsOnClipboard();
    std::optional<TFormulaFragment> ItemsCopiedElsewhere() const;
    TPoint TexInsertionPoint() const;
    TTexDialogSetup TexDialogSetup() const;
    // The confirmed dialog's formula; none when cancelled.
    std::optional<TFormulaFragment> RunTexDialog(TTexDialogSetup setup);
    // The fragment's corner at the point, as the selected group, with a frame around it.
    bool PlaceTexFragment(TFormulaFragment fragment, TPoint at);

    // The session's news shown: caption, read-only and modified marks, Undo and Redo
    void ListenToSession();
    void ShowModified(bool modified);
    void ShowRestoredState(std::optional<TRect> area);
    void ShowHistory();

    // The sheet: how it draws the formula and learns of changes, exact pixels or smooth
    void ConnectSheet();
    void ApplyExactPixels();

    // Zoom
    int SteppedZoom(int steps) const;
    void ZoomBy(int steps, QPoint anchor);
    // By key: keeps the selection, else the frame, else the formula in view.
    void ZoomKeepingFormulaInView(int zoom);
    void ZoomTo(int zoom, QPoint anchor);

    // Keys
    bool KeyPreview(QObject* watched, QEvent* event);
    bool NudgeSelection(int dx, int dy, bool resize);

    // Export
    bool EnsureFrame();
    void AutoExport(const QString& formulaName);
    QString ExportFolder() const;

    // The window's state, apart from the header every part of the window includes.
    struct TPrivate;
    std::unique_ptr<TPrivate> d_;
};
