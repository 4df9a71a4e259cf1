#pragma once

// The window's state: only the window's own sources include this, so that a field added here
// recompiles them and nothing else.
#include "editor/form_formula.h"
#include "editor/recovery_keeper.h"
#include "editor/sheet_gestures.h"
#include "formula/formula_file.h"

#include <map>

class QLabel;
class QScrollArea;
class TToolPalette;

struct TFormFormula::TPrivate {
    TPrivate(TStartValues& start, TUserDialogs& dialogs)
        : start_(start),
          dialogs_(dialogs),
          session_(start.Embedded),
          formula_(session_.Formula()),
          signs_(session_.Signs())
    {
    }

    TStartValues& start_;
    TUserDialogs& dialogs_;
    TFormulaSession session_;
    // the session's, named as every handler names them
    TmFormula& formula_;
    SignList& signs_;
    TLibItem activeSign_;
    TFormulaFileWriter fileWriter_;
    TEditorSettings settings_;
    THostLink host_;
    QString partlyReadFile_;  // the file last opened, when it was read only in part
    int tool_ = -1;
    bool startupQueued_ = false;
    bool startedUp_ = false;
    QString helpFile_;
    QString lastOpenFile_;         // the file last chosen in the open dialog
    QString lastSaveFile_;         // ... in the save dialog
    QString lastExportFile_;       // ... in the export dialog
    QByteArray itemsOnClipboard_;  // the formula text of the items this window put there last

    std::unique_ptr<TSheetGestures> gestures_;
    TPropertyTarget propertyTarget_ = TPropertyTarget::Options;

    std::map<TMenuId, QMenu*> menus_;
    std::map<std::string_view, QAction*> items_;  // by object name, the pop-up's too
    QMenu* popupMenu_ = nullptr;
    QScrollArea* scrollBox_ = nullptr;
    TWorkSheet* sheet_ = nullptr;
    TToolPalette* palette_ = nullptr;
    QWidget* panelFoot_ = nullptr;
    QLabel *panelLogo_ = nullptr, *panelReadOnly_ = nullptr, *panelModified_ = nullptr;
    QLabel *panelMouse_ = nullptr, *panelBounds_ = nullptr;
    std::unique_ptr<TRecoveryKeeper> recovery_;
};
