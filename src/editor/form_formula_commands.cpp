// The command table: every menu command once, with its item, text, shortcuts, pop-up twin,
// handler, enabling rule and undo kind; the menus, the pop-up, their texts and enabling are
// built from it, and one runner does what follows every command.
#include "editor/form_formula_private.h"

#include "editor/clipboard_forms.h"
#include "editor/command_table.h"
#include "editor/tool_palette.h"
#include "editor/work_sheet.h"
#include "support/lang_texts.h"

#include <QMenuBar>

#include <type_traits>

namespace {

// The handler as the table runs it: a handler that returns no change changed no formula.
template <typename Result>
std::function<bool(TFormFormula&)> Calls(Result (TFormFormula::*handler)())
{
    // The branch is chosen at compile time because a void call's result cannot be returned as a
    // bool. A bool handler's answer passes through unchanged, so SaveAsClick's true (saved) also
    // arrives here; it causes no undo step only because its table entry names no undo kind.
    return [handler](TFormFormula& window) {
        if constexpr (std::is_same_v<Result, bool>) {
            return (window.*handler)();
        } else {
            (window.*handler)();
            return false;
        }
    };
}

// One menu of the menu bar: Name becomes the Qt object name, while TextKey and Text go to LangText
// together when the titles are set.
struct TMenuTitle {
    TMenuId Menu;
    const char* Name;
    const char* TextKey;
    const char* Text;
};

// The order here is the order on the menu bar. A menu id that a command uses must have a row, or
// the at() lookups in BuildMenus and UpdateMenu throw; None has no row, so both skip it first.
constexpr TMenuTitle kMenuTitles[] = {
    {TMenuId::File, "mmFile", "2100", "&Fájl"},
    {TMenuId::Edit, "mmEdit", "2110", "S&zerkesztés"},
    {TMenuId::Property, "mmProperty", "2130", "&Tulajdonságok"},
    {TMenuId::Tools, "mmTools", "2140", "&Eszközök"},
    {TMenuId::View, "mmView", "2150", "&Nézet"},
    {TMenuId::Help, "mmHelp", "2160", "&Súgó"},
};

// The pop-up's items in their order; a name without its command is a separator.
constexpr const char* kPopupOrder[] = {"pmSelectAll", "N9", "pmCut",          "pmCopy",       "pmPaste", "pmDuplicate",
                                       "pmDelete",    "N7", "pmBringToFront", "pmSendToBack", "N6",      "pmProperty"};

}  // namespace

// Table order is menu order, since BuildMenus appends the entries one after another. Names must be
// unique, because items are stored and commands are looked up by them. An entry with an undo kind
// must return from Run whether the formula changed, as the runner records a step on that answer.
const std::vector<TCommand>& TFormFormula::Commands()
{
    using W = const TFormFormula&;
    // These rules are shared by several entries and read the window's state afresh at each call,
    // so an item is only as current as the last menu update.
    static const auto hasItems = [](W w) { return w.d_->formula_.ItemCount() > 0; };
    static const auto hasSelection = [](W w) { return w.d_->formula_.SelIndex() >= 0; };
    // Restacking needs another item to move past and a single item to move: with 3 items and 1
    // selected it is offered, with 2 of 3 selected or a lone item it is not.
    static const auto oneOfMany = [](W w) {
        return w.d_->formula_.ItemCount() > 1 && w.d_->formula_.SelectedCount() == 1;
    };
    // Built once, on the first call, and never changed afterwards. The menu connections hold
    // references and pointers into this vector, so it must stay static and must not grow.
    static const std::vector<TCommand> commands = {
        {.Name = "mmNew",
         .Menu = TMenuId::File,
         .TextKey = "2101",
         .Text = "&Új",
         .Shortcuts = {QKeySequence("Ctrl+N")},
         .Run = Calls(&TFormFormula::mmNewClick),
         .Offered = TOffered::NormalMode},
        {.Name = "mmOpen",
         .Menu = TMenuId::File,
         .TextKey = "2102",
         .Text = "&Megnyitás...",
         .Shortcuts = {QKeySequence("Ctrl+O")},
         .Run = Calls(&TFormFormula::mmOpenClick),
         .Offered = TOffered::NormalMode},
        {.Name = "mmRecent",
         .Menu = TMenuId::File,
         .Entry = TEntry::RecentFiles,
         .TextKey = "2109",
         .Text = "&Legutóbbi fájlok",
         .Enabled = [](W w) { return !w.d_->settings_.RecentFiles.empty(); },
         .Offered = TOffered::NormalMode},
        // a formula that has no name was never saved: Save asks for a name, as Save as does
        {.Name = "mmSave",
         .Menu = TMenuId::File,
         .TextKey = "2103",
         .Text = "M&entés",
         .Shortcuts = {QKeySequence("Ctrl+S")},
         .Run = Calls(&TFormFormula::mmSaveClick),
         .Enabled =
             [](W w) {
                 // With items on the sheet, an unnamed formula can be saved even when unmodified,
                 // and a named one only after a change. A read-only file or an empty sheet turns
                 // Save off in either case.
                 const TFormulaSession& s = w.d_->session_;
                 return w.d_->formula_.ItemCount() > 0 && (s.IsModified() || s.FileName().isEmpty()) && !s.ReadOnly();
             },
         .Offered = TOffered::NormalMode},
        {.Name = "mmSaveAs",
         .Menu = TMenuId::File,
         .TextKey = "2104",
         .Text = "Menté&s másként...",
         .Shortcuts = {QKeySequence("Ctrl+Shift+S")},
         .Run = Calls(&TFormFormula::SaveAsClick),
         .Enabled = hasItems,
         .Offered = TOffered::NormalMode},
        {.Name = "N3", .Menu = TMenuId::File, .Entry = TEntry::Separator, .Offered = TOffered::NormalMode},
        {.Name = "mmExport",
         .Menu = TMenuId::File,
         .TextKey = "2105",
         .Text = "E&xport...",
         .Shortcuts = {QKeySequence("Ctrl+E")},
         .Run = Calls(&TFormFormula::mmExportClick),
         .Enabled = hasItems,
         .Offered = TOffered::NormalMode},
        {.Name = "N1", .Menu = TMenuId::File, .Entry = TEntry::Separator, .Offered = TOffered::NormalMode},
        {.Name = "mmApply",
         .Menu = TMenuId::File,
         .TextKey = "2106",
         .Text = "&Elfogadás és kilépés",
         .Run = Calls(&TFormFormula::mmApplyClick),
         .Offered = TOffered::EmbeddedMode},
        {.Name = "mmExit",
         .Menu = TMenuId::File,
         .TextKey = "2107",
         .Text = "&Kilépés",
         .EmbeddedTextKey = "2108",
         .EmbeddedText = "&Kilépés elfogadás nélkül",
         .Shortcuts = {QKeySequence("Ctrl+Q")},
         .ShortcutsInNormalModeOnly = true,
         .Run = Calls(&TFormFormula::mmExitClick)},

        // Undo and Redo are enabled and named by the history
        {.Name = "mmUndo",
         .Menu = TMenuId::Edit,
         .TextKey = "2163",
         .Text = "&Visszavonás",
         .Shortcuts = {QKeySequence::Undo},
         .Run =
             [](TFormFormula& w) {
                 // The entry has no undo kind and returns false, so that going back is not
                 // recorded as a new step. The runner therefore does no redraw either; showing the
                 // restored formula is left to the session's side.
                 w.d_->session_.Undo();
                 return false;
             }},
        {.Name = "mmRedo",
         .Menu = TMenuId::Edit,
         .TextKey = "2164",
         .Text = "&Ismét",
         .Shortcuts = {QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")},
         .Run =
             [](TFormFormula& w) {
                 // As with Undo, no undo kind is given: recording a redo as an edit would add a
                 // step for a change the history already holds.
                 w.d_->session_.Redo();
                 return false;
             }},
        {.Name = "N10", .Menu = TMenuId::Edit, .Entry = TEntry::Separator},
        {.Name = "mmSelectAll",
         .Menu = TMenuId::Edit,
         .TextKey = "2111",
         .Text = "M&indet kijelöli",
         .Shortcuts = {QKeySequence("Ctrl+A")},
         .PopupTwin = "pmSelectAll",
         .Run = Calls(&TFormFormula::mmSelectAllClick),
         .Enabled =
             [](W w) {
                 // Also off when nothing is left to select: with 5 items it is offered at 4
                 // selected and not at 5.
                 return w.d_->formula_.ItemCount() > 0 && w.d_->formula_.SelectedCount() < w.d_->formula_.ItemCount();
             }},
        {.Name = "N8", .Menu = TMenuId::Edit, .Entry = TEntry::Separator},
        {.Name = "mmCut",
         .Menu = TMenuId::Edit,
         .TextKey = "2112",
         .Text = "&Kivágás",
         .Shortcuts = {QKeySequence("Ctrl+X")},
         .PopupTwin = "pmCut",
         .Run = Calls(&TFormFormula::mmCutClick),
         .Enabled = hasSelection,
         .UndoKind = TEditKind::Cut,
         .OnSelection = true},
        {.Name = "mmCopy",
         .Menu = TMenuId::Edit,
         .TextKey = "2113",
         .Text = "&Másolás",
         .Shortcuts = {QKeySequence("Ctrl+C")},
         .PopupTwin = "pmCopy",
         .Run = Calls(&TFormFormula::mmCopyClick),
         .Enabled = hasSelection,
         .OnSelection = true},
        {.Name = "mmCopyPicture",
         .Menu = TMenuId::Edit,
         .TextKey = "2168",
         .Text = "Másolás képként",
         .Shortcuts = {QKeySequence("Ctrl+Shift+C")},
         .Run = Calls(&TFormFormula::mmCopyPictureClick),
         .Enabled = hasItems},
        {.Name = "mmPaste",
         .Menu = TMenuId::Edit,
         .TextKey = "2114",
         .Text = "&Beillesztés",
         .Shortcuts = {QKeySequence("Ctrl+V")},
         .PopupTwin = "pmPaste",
         .Run = Calls(&TFormFormula::mmPasteClick),
         .Enabled = [](W w) { return w.d_->formula_.CanPaste() || ClipboardHoldsItems(); },
         .UndoKind = TEditKind::Paste},
        // what the clipboard holds is known only when the command runs: it says when it holds no formula
        {.Name = "mmPasteTex",
         .Menu = TMenuId::Edit,
         .TextKey = "2121",
         .Text = "Beilleszté&s TeX-ként",
         .Shortcuts = {QKeySequence("Ctrl+Shift+V")},
         .Run = Calls(&TFormFormula::mmPasteTexClick),
         .UndoKind = TEditKind::PasteTex},
        {.Name = "mmDuplicate",
         .Menu = TMenuId::Edit,
         .TextKey = "2115",
         .Text = "&Duplikálás",
         .Shortcuts = {QKeySequence("Ctrl+D")},
         .PopupTwin = "pmDuplicate",
         .Run = Calls(&TFormFormula::mmDuplicateClick),
         .Enabled = hasSelection,
         .UndoKind = TEditKind::Duplicate,
         .OnSelection = true},
        {.Name = "mmTexInput",
         .Menu = TMenuId::Edit,
         .TextKey = "2119",
         .Text = "Beírás Te&X-ként...",
         .Shortcuts = {QKeySequence("Ctrl+T")},
         .Run = Calls(&TFormFormula::mmTexInputClick),
         .UndoKind = TEditKind::TexInput},
        {.Name = "mmTexEdit",
         .Menu = TMenuId::Edit,
         .TextKey = "2120",
         .Text = "S&zerkesztés TeX-ként...",
         .Shortcuts = {QKeySequence("Ctrl+Shift+T")},
         .Run = Calls(&TFormFormula::mmTexEditClick),
         .Enabled = hasItems,
         .UndoKind = TEditKind::TexEdit},
        {.Name = "N4", .Menu = TMenuId::Edit, .Entry = TEntry::Separator},
        {.Name = "mmDelete",
         .Menu = TMenuId::Edit,
         .TextKey = "2116",
         .Text = "Elem &törlése",
         .Shortcuts = {QKeySequence(Qt::Key_Delete)},
         .PopupTwin = "pmDelete",
         .Run = Calls(&TFormFormula::mmDeleteClick),
         .Enabled = hasSelection,
         .UndoKind = TEditKind::Delete,
         .OnSelection = true},
        {.Name = "N2", .Menu = TMenuId::Edit, .Entry = TEntry::Separator},
        {.Name = "mmSendToBack",
         .Menu = TMenuId::Edit,
         .TextKey = "2117",
         .Text = "&Hátra küldés",
         .PopupTwin = "pmSendToBack",
         .Run = Calls(&TFormFormula::mmSendToBackClick),
         .Enabled = oneOfMany,
         .UndoKind = TEditKind::Restack,
         .OnSelection = true},
        {.Name = "mmBringToFront",
         .Menu = TMenuId::Edit,
         .TextKey = "2118",
         .Text = "&Előre hozás",
         .PopupTwin = "pmBringToFront",
         .Run = Calls(&TFormFormula::mmBringToFrontClick),
         .Enabled = oneOfMany,
         .UndoKind = TEditKind::Restack,
         .OnSelection = true},

        {.Name = "mmItemProp",
         .Menu = TMenuId::Property,
         .TextKey = "2131",
         .Text = "&Elem...",
         .Shortcuts = {QKeySequence("Ctrl+Return")},
         .Run = Calls(&TFormFormula::mmItemPropClick),
         .Enabled = hasSelection,
         .UndoKind = TEditKind::Properties},
        {.Name = "mmEditorProp",
         .Menu = TMenuId::Property,
         .TextKey = "2132",
         .Text = "&Szerkesztő...",
         .Run = Calls(&TFormFormula::mmEditorPropClick)},
        // the pop-up's Properties open what the pop-up was opened over
        {.Name = "pmProperty",
         .Menu = TMenuId::None,
         .TextKey = "2130",
         .Text = "&Tulajdonságok",
         .Run =
             [](TFormFormula& w) {
                 // The item branch goes through the runner so that mmItemProp gets its redraw and
                 // its Properties undo step; calling the handler directly would lose both. The
                 // editor branch can call its handler directly, because mmEditorProp has no undo
                 // kind and the runner would add nothing.
                 if (w.d_->propertyTarget_ == TPropertyTarget::SelectedItems)
                     w.RunCommand("mmItemProp");
                 else
                     w.mmEditorPropClick();
                 // The nested run has already recorded any change, so this entry reports none and
                 // has no undo kind of its own.
                 return false;
             }},

        {.Name = "mmSetFrameSize",
         .Menu = TMenuId::Tools,
         .TextKey = "2141",
         .Text = "&Határoló elem méretezése",
         .Run = Calls(&TFormFormula::SetSizeOfFrame),
         .Enabled = [](W w) { return w.d_->formula_.HasFrame(); },
         .UndoKind = TEditKind::FitFrame},
        {.Name = "mmRender",
         .Menu = TMenuId::Tools,
         .TextKey = "2142",
         .Text = "&Fésülés",
         .Run = Calls(&TFormFormula::mmRenderClick),
         .Enabled = hasItems,
         .UndoKind = TEditKind::Comb},

        {.Name = "mmViewTools",
         .Menu = TMenuId::View,
         .TextKey = "2151",
         .Text = "&Eszköz paletta",
         .Run =
             [](TFormFormula& w) {
                 // Showing or hiding a part of the window is no edit of the formula, so it reports
                 // no change and takes no undo kind.
                 w.ToggleView("mmViewTools", w.d_->palette_);
                 return false;
             },
         .Check = TCheck::CheckedAtStart},
        // an opened file brings its own grid setting
        {.Name = "mmViewGrid",
         .Menu = TMenuId::View,
         .TextKey = "2152",
         .Text = "&Rácsozat",
         .Run = Calls(&TFormFormula::ToggleGrid),
         .Checked = [](W w) { return w.d_->formula_.GridVisible(); },
         .Check = TCheck::CheckedAtStart},
        {.Name = "mmViewStatus",
         .Menu = TMenuId::View,
         .TextKey = "2153",
         .Text = "Állapot kijelző",
         .Run =
             [](TFormFormula& w) {
                 w.ToggleView("mmViewStatus", w.d_->panelFoot_);
                 return false;
             },
         .Check = TCheck::CheckedAtStart},
        {.Name = "N11", .Menu = TMenuId::View, .Entry = TEntry::Separator},
        {.Name = "mmZoomIn",
         .Menu = TMenuId::View,
         .TextKey = "2165",
         .Text = "Nagyítás",
         .Shortcuts = {QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")},
         .Run =
             [](TFormFormula& w) {
                 // The 1 is a number of steps up from the present zoom; SteppedZoom turns it into
                 // the zoom that is then applied.
                 w.ZoomKeepingFormulaInView(w.SteppedZoom(1));
                 return false;
             }},
        {.Name = "mmZoomOut",
         .Menu = TMenuId::View,
         .TextKey = "2166",
         .Text = "Kicsinyítés",
         .Shortcuts = {QKeySequence("Ctrl+-")},
         .Run =
             [](TFormFormula& w) {
                 w.ZoomKeepingFormulaInView(w.SteppedZoom(-1));
                 return false;
             }},
        {.Name = "mmZoomReset",
         .Menu = TMenuId::View,
         .TextKey = "2167",
         .Text = "Eredeti méret",
         .Shortcuts = {QKeySequence("Ctrl+0")},
         .Run =
             [](TFormFormula& w) {
                 // Here 1 is the zoom itself, not a step count, so the result does not depend on
                 // the present zoom.
                 w.ZoomKeepingFormulaInView(1);
                 return false;
             }},
        {.Name = "mmViewExactPixels",
         .Menu = TMenuId::View,
         .TextKey = "2154",
         .Text = "Pontos képpontok",
         .Run = Calls(&TFormFormula::ToggleExactPixels),
         .Check = TCheck::Checkable},

        {.Name = "mmAbout",
         .Menu = TMenuId::Help,
         .TextKey = "2161",
         .Text = "&Névjegy",
         .Run =
             [](TFormFormula& w) {
                 w.d_->dialogs_.ShowAbout();
                 return false;
             }},
        {.Name = "mmContents",
         .Menu = TMenuId::Help,
         .TextKey = "2162",
         .Text = "&Leírás",
         .Shortcuts = {QKeySequence(Qt::Key_F1)},
         .Run = Calls(&TFormFormula::OpenHelpPage)},
    };
    return commands;
}

// Matches an entry's own name by its characters. A pop-up twin's name is not accepted: "mmCut" is
// found, "pmCut" aborts, while "pmProperty" is found because it is an entry itself.
const TCommand& TFormFormula::CommandNamed(std::string_view name)
{
    for (const TCommand& command : Commands()) {
        if (name == command.Name)
            return command;
    }
    std::abort();  // a name the table does not hold is a fault of the program itself
}

// Creates the menus first, then walks the table once and puts each item into its menu. It fills
// menus_ and items_, on which the text and enabling methods rely, so it must run before them. The
// session must already know whether it is embedded, as visibility and shortcuts are settled here.
void TFormFormula::BuildMenus()
{
    QMenuBar* bar = menuBar();
    for (const TMenuTitle& title : kMenuTitles) {
        // Titles and item texts start empty; ApplyCommandTexts fills them in.
        QMenu* menu = bar->addMenu(QString());
        menu->setObjectName(title.Name);
        d_->menus_[title.Menu] = menu;
    }
    const bool embedded = d_->session_.Embedded();
    for (const TCommand& command : Commands()) {
        // An entry without a menu, such as pmProperty, is reached only through the pop-up, which
        // BuildPopupMenu makes.
        if (command.Menu == TMenuId::None)
            continue;
        QMenu* menu = d_->menus_.at(command.Menu);
        QAction* item = nullptr;
        // Each kind yields a QAction, separators and the recent files submenu included, so the
        // naming, hiding and storing below work alike for all of them.
        switch (command.Entry) {
        case TEntry::Command: item = CommandItem(menu, command); break;
        case TEntry::Separator: item = menu->addSeparator(); break;
        case TEntry::RecentFiles: item = BuildRecentMenu(menu)->menuAction(); break;
        }
        item->setObjectName(command.Name);
        // The comparison covers both single-mode cases. For mmApply (embedded mode) the left side
        // is true, so it shows only when embedded is true; for mmNew (normal mode) it is false, so
        // it shows only when embedded is false. Hidden items are still stored, so lookups by name
        // work in both modes.
        item->setVisible(command.Offered == TOffered::Always ||
                         (command.Offered == TOffered::EmbeddedMode) == embedded);
        // Pop-up items go into the same map later. A name used twice would leave only the later
        // item reachable, and the earlier one would no longer get its text or enabling.
        d_->items_[command.Name] = item;
    }
    // a plain loop: the clang of the fuzz build takes no view over a map
    for (const auto& [id, menu] : d_->menus_) {
        // The pointer is copied into the lambda, since the loop variable is gone by the time the
        // menu opens. The selection is noted and the items are refreshed before the user can pick
        // one, so the enabling rules see the state at opening.
        connect(menu, &QMenu::aboutToShow, this, [this, menu = menu] {
            d_->session_.NoteSelectionBefore();
            UpdateMenu(menu);
        });
    }
}

// Makes the item of an ordinary command, still without text. Separators and the recent files
// submenu do not pass through here.
QAction* TFormFormula::CommandItem(QMenu* menu, const TCommand& command)
{
    QAction* item = menu->addAction(QString());
    // In embedded mode an entry marked this way, such as mmExit with Ctrl+Q, gets no shortcut at
    // all, though its menu item can still be used.
    if (!command.ShortcutsInNormalModeOnly || !d_->session_.Embedded())
        item->setShortcuts(command.Shortcuts);
    // An entry with Checkable starts unmarked, one with CheckedAtStart marked. Qt flips the mark
    // before it emits triggered, so a handler started by a click already finds the new state on
    // the item.
    item->setCheckable(command.Check != TCheck::None);
    item->setChecked(command.Check == TCheck::CheckedAtStart);
    // The parameter is itself a reference to a table entry, so the capture outlives this call as
    // long as callers pass entries of the static table; a temporary TCommand would dangle. It
    // listens to triggered and not toggled, so setChecked from code does not run the command.
    connect(item, &QAction::triggered, this, [this, &command] { RunCommand(command); });
    return item;
}

// Builds the pop-up from kPopupOrder; each item runs the same table entry as its twin in the main
// menu. The pop-up is not put into menus_, so UpdateMenu does not reach it and UpdatePopup sets
// its enabling instead.
void TFormFormula::BuildPopupMenu()
{
    d_->popupMenu_ = new QMenu(this);
    d_->popupMenu_->setObjectName("PopupMenu1");
    for (const char* name : kPopupOrder) {
        const TCommand* twin = PopupCommand(name);
        // Names such as N9, N7 and N6 must stay absent from the command table. One that is also
        // there, such as N8, would be found as a command and become a clickable item instead of a
        // separator.
        QAction* item = twin ? d_->popupMenu_->addAction(QString()) : d_->popupMenu_->addSeparator();
        item->setObjectName(name);
        if (twin)
            connect(item, &QAction::triggered, this, [this, twin] { RunCommand(*twin); });
        // Stored beside the main menu's items, so that Item finds a twin by its pop-up name.
        d_->items_[name] = item;
    }
}

// The command a pop-up item runs: its twin's, or its own; none for a separator.
const TCommand* TFormFormula::PopupCommand(std::string_view name)
{
    for (const TCommand& command : Commands()) {
        // The null test comes first because a string_view cannot be compared with a null pointer.
        // For example, "pmCut" finds mmCut through its twin, and "pmProperty" finds its own entry.
        if (name == command.Name || (command.PopupTwin && name == command.PopupTwin))
            return &command;
    }
    return nullptr;
}

// Sets texts only and creates nothing, so it can be repeated. Both the menus and the pop-up must
// exist by then, since a twin that was never built makes the lookup throw.
void TFormFormula::ApplyCommandTexts()
{
    for (const TMenuTitle& title : kMenuTitles)
        d_->menus_.at(title.Menu)->setTitle(LangText(title.TextKey, title.Text));
    const bool embedded = d_->session_.Embedded();
    for (const TCommand& command : Commands()) {
        // Separators have no text key and are passed over.
        if (!command.TextKey)
            continue;
        // The embedded wording is used only where an entry has one: mmExit takes key 2108 in
        // embedded mode and 2107 otherwise, while an entry without one keeps its usual text in
        // both modes.
        const bool own = embedded && command.EmbeddedTextKey;
        const QString text =
            LangText(own ? command.EmbeddedTextKey : command.TextKey, own ? command.EmbeddedText : command.Text);
        if (command.Entry == TEntry::RecentFiles)
            Item(command.Name)->menu()->setTitle(text);
        else
            Item(command.Name)->setText(text);
        // The twin gets the text already chosen above, so the two items cannot differ in wording.
        if (command.PopupTwin)
            Item(command.PopupTwin)->setText(text);
    }
}

// A name that was never stored makes at() throw, so this works only after the item has been built.
QAction* TFormFormula::Item(std::string_view name) const { return d_->items_.at(name); }

// A submenu is enabled as a widget: its item follows it.
void TFormFormula::EnableItem(const TCommand& command, bool enabled)
{
    if (command.Entry == TEntry::RecentFiles)
        Item(command.Name)->menu()->setEnabled(enabled);
    else
        Item(command.Name)->setEnabled(enabled);
}

// Brings every menu up to date without waiting for it to open. A shortcut can reach an item whose
// menu was never shown, and Qt does not trigger a disabled one.
void TFormFormula::UpdateAllMenus()
{
    for (const auto& [id, menu] : d_->menus_)
        UpdateMenu(menu);
}

// Applies the table's rules to the items of one menu. An entry without a rule is left as it is,
// which keeps the state that the history gives to Undo and Redo.
void TFormFormula::UpdateMenu(QMenu* menu)
{
    for (const TCommand& command : Commands()) {
        // The test for None must stay first: menus_ holds no such key, and at() would throw.
        if (command.Menu == TMenuId::None || d_->menus_.at(command.Menu) != menu)
            continue;
        if (command.Enabled)
            EnableItem(command, command.Enabled(*this));
        // Restores the mark from the formula's own state, as for the grid. This emits no triggered
        // signal, so the handler does not run and flip the setting back.
        if (command.Checked)
            Item(command.Name)->setChecked(command.Checked(*this));
    }
}

// A command over the selection is offered only when the pop-up opened over it.
void TFormFormula::UpdatePopup(bool overSelection)
{
    // Both conditions must hold. With an item selected but the pop-up opened beside it, pmCut is
    // disabled, while pmPaste still follows its own rule. pmProperty is no twin and has no rule,
    // so it is not touched here.
    for (const TCommand& command : Commands()) {
        if (command.PopupTwin && command.Enabled)
            Item(command.PopupTwin)->setEnabled(command.Enabled(*this) && (overSelection || !command.OnSelection));
    }
}

// Takes table names only; an unknown one aborts in CommandNamed.
void TFormFormula::RunCommand(std::string_view name) { RunCommand(CommandNamed(name)); }

// The one path for menu items, shortcuts, pop-up items and calls by name. It does not test the
// enabling rule: a disabled item does not trigger, but a call by name runs the handler regardless.
void TFormFormula::RunCommand(const TCommand& command)
{
    const bool changed = command.Run(*this);
    // Without an undo kind nothing follows, and the handler's answer is dropped. Such a handler,
    // mmSelectAllClick for one, must see to any redraw itself.
    if (!command.UndoKind)
        return;
    // The redraw and the tool buttons follow even when nothing changed. Only the undo step depends
    // on the answer: a cut that returns true ends in FormulaChanged with Cut, and one that returns
    // false leaves the history as it was.
    Redraw();
    UpdateToolButtons();
    if (changed)
        FormulaChanged(*command.UndoKind);
}
