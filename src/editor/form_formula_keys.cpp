// The keyboard: keys are seen before the focused control sees them, as the window's key
// preview; Enter and F2 open the selection's properties, arrows move and resize the selection,
// Page Up and Down step it, and characters are typed into the selected text.
#include "editor/form_formula_private.h"

#include "editor/sheet_gestures.h"
#include "editor/work_sheet.h"
#include "support/model_text.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include <optional>

namespace {

constexpr char32_t kCtrlB = 2;
constexpr char32_t kBackspace = 8;
constexpr char32_t kTab = 9;  // also Ctrl+I
constexpr char32_t kDelete = 127;

// The characters a key press types: Ctrl with a letter gives its control character whatever
// text the platform sends with it, other Ctrl combinations type nothing, and Alt combinations
// are the menus'.
std::u32string TypedCharacters(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods = event.modifiers();
    const int key = event.key();
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier))
        return {};
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return std::u32string(1, static_cast<char32_t>(key - Qt::Key_A + 1));
        return {};
    }
    if (key == Qt::Key_Backspace)
        return std::u32string(1, kBackspace);
    if (key == Qt::Key_Tab)
        return std::u32string(1, kTab);
    std::u32string typed = event.text().toStdU32String();
    std::erase(typed, kDelete);
    return typed;
}

}  // namespace

bool TFormFormula::eventFilter(QObject* watched, QEvent* event)
{
    return KeyPreview(watched, event) || QMainWindow::eventFilter(watched, event);
}

bool TFormFormula::KeyPreview(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // the menu bar, once reached with Alt, walks its menus with the arrows
    if (!widget || widget->window() != this || qobject_cast<QMenuBar*>(widget))
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // a disabled item swallows its shortcut: its enabling must follow the state of now
        d_->session_.NoteSelectionBefore();
        UpdateAllMenus();
        return false;
    case QEvent::KeyPress: {
        d_->session_.NoteSelectionBefore();
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // a key that ran a command types nothing: the Enter that opened the properties is no
        // carriage return typed into the text
        if (FormKeyDown(key.key(), key.modifiers()))
            return true;
        bool used = false;
        for (const char32_t c : TypedCharacters(key))
            used = FormKeyPress(c) || used;
        return used;
    }
    case QEvent::InputMethod: {
        d_->session_.NoteSelectionBefore();
        bool used = false;
        for (const char32_t c : static_cast<const QInputMethodEvent&>(*event).commitString().toStdU32String())
            used = FormKeyPress(c) || used;
        return used;
    }
    default: return false;
    }
}

bool TFormFormula::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    const bool ctrl = shift & Qt::ControlModifier;
    bool used = false;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        if (d_->formula_.SelIndex() < 0)
            break;
        RunCommand("mmItemProp");
        used = true;
        break;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        if (d_->formula_.SelIndex() < 1)
            return false;
        if (key == Qt::Key_PageDown)
            d_->formula_.SelectNext();
        else
            d_->formula_.SelectPrev();
        Redraw();
        used = true;
        break;
    case Qt::Key_Left: used = NudgeSelection(-1, 0, ctrl); break;
    case Qt::Key_Right: used = NudgeSelection(1, 0, ctrl); break;
    case Qt::Key_Up: used = NudgeSelection(0, ctrl ? 1 : -1, ctrl); break;
    case Qt::Key_Down: used = NudgeSelection(0, ctrl ? -1 : 1, ctrl); break;
    default: break;
    }
    UpdateStatus();
    return used;
}

bool TFormFormula::NudgeSelection(int dx, int dy, bool resize)
{
    if (!d_->gestures_->Nudge(dx, dy, resize))
        return false;
    Redraw();
    return true;
}

bool TFormFormula::FormKeyPress(char32_t key)
{
    TFormulaItem* item = d_->formula_.Current();
    if (d_->formula_.SelIndex() < 1 || !item || (item->Kind != fkText && item->Kind != fkSymbol))
        return false;
    const bool formatting = key == kTab || key == kCtrlB;
    // Escape and the other control characters are no edit; neither is Backspace with nothing to remove
    if (key < 0x20 && !formatting && key != kBackspace)
        return false;
    if (key == kBackspace && item->Text.empty())
        return true;
    const TRect old = item->Rect;
    if (formatting) {
        (key == kTab ? item->Italic : item->Bold) ^= true;
        d_->formula_.FitTextItem(*item);
    } else {
        if (key != kBackspace) {
            const std::optional<unsigned char> byte = FontByte(key, d_->formula_.ItemFont(*item).Name);
            if (!byte) {
                QApplication::beep();
                return true;
            }
            item->Text += static_cast<char>(*byte);
        } else {
            item->Text.pop_back();
        }
        d_->formula_.FitToText(*item);
    }
    d_->sheet_->Invalidate(UnionRect(old, item->Rect));
    UpdateStatus();
    // a run of typing into one item is one step
    FormulaChanged(formatting ? TEditKind::Format : TEditKind::Type,
                   formatting ? TUndoHistory::kNoMerge : std::vector<int>{d_->formula_.SelIndex()});
    return true;
}
