#pragma once

#include "editor/undo_history.h"

#include <QKeySequence>
#include <QList>

#include <functional>
#include <optional>

class TFormFormula;

// The menus of the menu bar, in their order; None for a command of the pop-up only.
enum class TMenuId { File, Edit, Property, Tools, View, Help, None };

enum class TEntry {
    Command,
    Separator,
    RecentFiles,  // the submenu of the recent files
};

// In which mode an entry is offered: the host's formula is never opened or saved as a file.
enum class TOffered { Always, NormalMode, EmbeddedMode };

enum class TCheck { None, Checkable, CheckedAtStart };

// One entry of the menus: everything the window needs to build, name, enable and run it. The
// window runs every command the same way: a command with an undo kind is followed by the
// redraw, the tool buttons and, when it changed the formula, its undo step.
struct TCommand {
    const char* Name;  // the object name of its menu item
    TMenuId Menu;
    TEntry Entry = TEntry::Command;
    const char* TextKey = nullptr;
    const char* Text = nullptr;
    const char* EmbeddedTextKey = nullptr;  // another text in embedded mode
    const char* EmbeddedText = nullptr;
    QList<QKeySequence> Shortcuts = {};
    // Keys that in embedded mode would give the host's formula up unasked: normal mode only.
    bool ShortcutsInNormalModeOnly = false;
    const char* PopupTwin = nullptr;  // its item in the sheet's pop-up menu
    // True when the formula changed; read only for a command with an undo kind.
    std::function<bool(TFormFormula&)> Run = nullptr;
    std::function<bool(const TFormFormula&)> Enabled = nullptr;  // none: the command is always there
    std::function<bool(const TFormFormula&)> Checked = nullptr;  // a check that follows the formula
    std::optional<TEditKind> UndoKind = std::nullopt;
    TOffered Offered = TOffered::Always;
    TCheck Check = TCheck::None;
    bool OnSelection = false;  // offered in the pop-up only when it opened over the selection
};
