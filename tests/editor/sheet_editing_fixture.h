#pragma once

#include "common/measured_text_box.h"
#include "editor/work_sheet.h"
#include "editor_window_fixture.h"
#include "platform/qt_canvas.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <vector>

inline void PrintTo(const TRect& r, std::ostream* out)
{
    *out << "(" << r.Left << "," << r.Top << "-" << r.Right << "," << r.Bottom << ")";
}

// The editor window driven as a user drives it: the mouse on the sheet, keys on the window.
// Public, so that the steps of a table of cases can drive it too.
class SheetEditingTest : public EditorWindowTest {
public:
    // Starts the window with the settings changed as adjust says, active so shortcuts work.
    template <typename Adjust>
    TFormFormula& StartEditing(Adjust adjust)
    {
        TEditorSettings settings = DefaultEditorSettings(start_.ProgramFolder);
        adjust(settings);
        EXPECT_TRUE(WriteEditorSettings(kEditorKey, settings));
        TFormFormula& window = Start();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }
    TFormFormula& StartEditing()
    {
        return StartEditing([](TEditorSettings&) {});
    }

    TWorkSheet& Sheet() { return Window().Sheet(); }
    TmFormula& Formula() { return Window().Formula(); }

    void Press(int x, int y, Qt::KeyboardModifiers mods = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(&Sheet(), button, mods, QPoint(x, y));
    }
    void Move(int x, int y) { QTest::mouseMove(&Sheet(), QPoint(x, y)); }
    void Release(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(&Sheet(), button, {}, QPoint(x, y));
    }
    void Click(int x, int y, Qt::KeyboardModifiers mods = {})
    {
        Press(x, y, mods);
        Release(x, y);
    }
    void Drag(int fromX, int fromY, int toX, int toY, Qt::KeyboardModifiers mods = {})
    {
        Press(fromX, fromY, mods);
        Move(toX, toY);
        Release(toX, toY);
    }
    void Key(int key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(&Window(), static_cast<Qt::Key>(key), mods); }
    // Types characters as a keyboard layout delivers them: as the key's text.
    void Type(const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, &Window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void ChooseTool(const char* name) { QTest::mouseClick(Window().findChild<QToolButton*>(name), Qt::LeftButton); }
    // Places an item with a tool by a click and returns its position.
    int Place(const char* tool, int x, int y)
    {
        ChooseTool(tool);
        Click(x, y);
        return Formula().ItemCount() - 1;
    }

    std::vector<TRect> Boxes()
    {
        std::vector<TRect> boxes;
        for (int i = 0; i < Formula().ItemCount(); ++i)
            boxes.push_back(Formula().GetItem(i)->Rect);
        return boxes;
    }
    void ChooseMenuItem(const char* name) { EditorWindowTest::ChooseMenuItem(Action(name)); }
};
