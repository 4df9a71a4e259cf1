#pragma once

// Typing TeX in the dialog that Ctrl+T and Ctrl+Shift+T open, and the group it leaves on the sheet.
#include "common/modal_script.h"
#include "common/typing.h"
#include "dialogs/tex_dialog.h"
#include "sheet_editing_fixture.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <functional>
#include <vector>

class TexInput : public SheetEditingTest {
protected:
    // Opens the dialog with Ctrl+T, or the modifiers given, and runs script on it; the window is
    // active again after it.
    void WithDialog(const std::function<void(TFormTex&)>& script, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        {
            TModalScript<TFormTex> run(script);
            Key(Qt::Key_T, mods);
        }
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }
    // Types line into the dialog and confirms it with Enter.
    void Enter(const QString& line)
    {
        WithDialog([&](TFormTex& dialog) {
            TypeText(dialog.Controls().eTex, line);
            QTest::keyClick(dialog.Controls().eTex, Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible()) << line.toStdString();
        });
    }
    std::vector<int> Selected() { return Formula().SelectedPositions(); }
    TRect BoundsOf(const std::vector<int>& positions)
    {
        TRect bounds{};
        for (const int position : positions)
            bounds = UnionRect(bounds, Formula().GetItem(position)->Rect);
        return bounds;
    }
    int Frames()
    {
        int frames = 0;
        for (int i = 0; i < Formula().ItemCount(); ++i)
            frames += Formula().GetItem(i)->Kind == fkBound;
        return frames;
    }
};

inline QImage PreviewOf(const TFormTex& dialog) { return dialog.Controls().ImgPreview->pixmap().toImage(); }
