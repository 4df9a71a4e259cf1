// Typing a formula in TeX: the dialog as Ctrl+T opens it, its preview, error line and history,
// and the laid-out group it leaves on the sheet.
#include "common/dialog_buttons.h"
#include "common/modal_script.h"
#include "common/typing.h"
#include "dialogs/tex_dialog.h"
#include "support/int_edit.h"
#include "tex_dialog_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST_F(TexInput, CtrlTAndTheEditMenuOpenTheDialogAndCancellingChangesNothing)
{
    TFormFormula& window = StartEditing();
    WithDialog([](TFormTex& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Beírás TeX-ként");
        EXPECT_EQ(dialog.focusWidget(), dialog.Controls().eTex) << "the line is typed at once";
        QTest::keyClick(dialog.Controls().eTex, Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), dialog.Controls().ieSize) << "the preview takes no focus";
        dialog.Controls().eTex->setFocus();
        TypeText(dialog.Controls().eTex, "x+1");
        QTest::keyClick(dialog.Controls().eTex, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), 2);
    });
    {
        TModalScript<TFormTex> script([](TFormTex& dialog) { Cancel(dialog); });
        ChooseMenuItem("mmTexInput");
    }
    EXPECT_EQ(Action("mmTexInput")->text(), "Beírás Te&X-ként...");
    EXPECT_EQ(Formula().ItemCount(), 0);
    EXPECT_EQ(window.Session().History().Count(), 0);
    EXPECT_FALSE(window.Session().IsModified());
    EXPECT_TRUE(window.Settings().TexHistory.empty()) << "only confirmed lines are kept";
}

// The preview follows every key; an error empties it and says what and where in the error line.
TEST_F(TexInput, TypingRedrawsThePreviewAndAnErrorShowsUnderTheField)
{
    StartEditing();
    WithDialog([](TFormTex& dialog) {
        const TTexControls& c = dialog.Controls();
        EXPECT_TRUE(PreviewOf(dialog).isNull());
        EXPECT_FALSE(c.Panel1->OkButton()->isEnabled()) << "nothing to place yet";

        TypeText(c.eTex, "x");
        const QImage x = PreviewOf(dialog);
        ASSERT_FALSE(x.isNull());
        EXPECT_EQ(c.LabelError->text(), "");
        TypeText(c.eTex, "+\\frac{1}{2}");
        const QImage more = PreviewOf(dialog);
        EXPECT_GT(more.width(), x.width());
        EXPECT_TRUE(c.Panel1->OkButton()->isEnabled());

        // The field now holds x+\frac{1}{2}^2^3. The fraction ends at column 13, the first ^ is at
        // 14 and the second at 16, so the message points at the second ^.
        TypeText(c.eTex, "^2^3");
        EXPECT_EQ(c.LabelError->text(), QString::fromUtf8("Hiba: 1:16: kétszeres felső index"));
        EXPECT_TRUE(PreviewOf(dialog).isNull());

        // Two Backspaces are needed: the first removes the 3 and would leave a ^ with nothing
        // after it, the second removes that ^ and leaves a valid line ending in ^2.
        QTest::keyClick(c.eTex, Qt::Key_Backspace);
        QTest::keyClick(c.eTex, Qt::Key_Backspace);
        EXPECT_EQ(c.LabelError->text(), "");
        EXPECT_FALSE(PreviewOf(dialog).isNull());
        Cancel(dialog);
    });
}

// The caret goes to the error when the user tries to confirm, counting characters, not bytes;
// the dialog stays open and nothing is placed.
TEST_F(TexInput, ConfirmingAnErrorPutsTheCaretOnItAndKeepsTheDialogOpen)
{
    TFormFormula& window = StartEditing();
    WithDialog([](TFormTex& dialog) {
        const TTexControls& c = dialog.Controls();
        TypeText(c.eTex, "\\text{é}+\\foo+y");
        EXPECT_TRUE(c.LabelError->text().contains("1:10:")) << c.LabelError->text().toStdString();
        EXPECT_EQ(c.eTex->textCursor().position(), c.eTex->toPlainText().size()) << "typing is left alone";

        QTest::keyClick(c.eTex, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(c.eTex->textCursor().position(), 9);
        c.eTex->moveCursor(QTextCursor::End);
        Confirm(dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(c.eTex->textCursor().position(), 9);
        Cancel(dialog);
    });
    EXPECT_EQ(Formula().ItemCount(), 0);
    EXPECT_EQ(window.Session().History().Count(), 0);
}

// A pasted line is taken whole as far as the parser reads; a longer one is said to be too long,
// also when each of its characters takes two UTF-16 units.
TEST_F(TexInput, APastedLineIsTakenWholeUpToTheParsersLimitAndPastItIsTooLong)
{
    const QString tooLong = QString::fromUtf8("Hiba: 1:100001: 100000 karakternél hosszabb");
    const QString mathX = QString::fromUtf8("\U0001D465");  // two UTF-16 units
    struct Case {
        const char* Name;
        QString Line;
        QString Error;
    };
    const Case cases[] = {
        {"longer than a line field takes by itself", "\\frac{x" + QString(40000, u' ') + "}{2}", ""},
        {"at the limit", "x" + QString(kTexMaxLength - 1, u' '), ""},
        {"a character past it", "x" + QString(kTexMaxLength, u' '), tooLong},
        {"past it in characters of two units", "x%" + mathX.repeated(kTexMaxLength), tooLong},
    };
    StartEditing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QGuiApplication::clipboard()->setText(c.Line);
        WithDialog([&](TFormTex& dialog) {
            const TTexControls& controls = dialog.Controls();
            QTest::keyClick(controls.eTex, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(controls.LabelError->text(), c.Error);
            if (c.Error.isEmpty()) {
                EXPECT_EQ(controls.eTex->toPlainText().size(), c.Line.size()) << "the whole line";
            }
            Cancel(dialog);
        });
    }
}

// Shift+Enter starts a new line of the formula, Enter confirms all its lines; an error on the
// second line takes the caret there; Up and Down move between the lines and reach the history
// only past the first and the last.
TEST_F(TexInput, ShiftEnterStartsANewLineAndEnterConfirmsTheLines)
{
    TFormFormula& window = StartEditing();
    Enter("z");
    WithDialog([](TFormTex& dialog) {
        const TTexControls& c = dialog.Controls();
        TypeText(c.eTex, "a=b");
        const QImage oneLine = PreviewOf(dialog);
        QTest::keyClick(c.eTex, Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_EQ(PreviewOf(dialog).size(), oneLine.size()) << "a new line of the text is a space, as in TeX";
        TypeText(c.eTex, "\\\\c=d");
        EXPECT_EQ(c.eTex->toPlainText(), "a=b\n\\\\c=d");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_GT(PreviewOf(dialog).height(), oneLine.height()) << "two lines, one under the other";

        QTest::keyClick(c.eTex, Qt::Key_Up);
        EXPECT_EQ(c.eTex->textCursor().blockNumber(), 0) << "Up goes to the first line";
        EXPECT_EQ(c.eTex->toPlainText(), "a=b\n\\\\c=d");
        QTest::keyClick(c.eTex, Qt::Key_Up);
        EXPECT_EQ(c.eTex->toPlainText(), "z") << "Up on the first line brings the history";
        QTest::keyClick(c.eTex, Qt::Key_Down);
        EXPECT_EQ(c.eTex->toPlainText(), "a=b\n\\\\c=d");

        TypeText(c.eTex, "&");
        EXPECT_EQ(c.LabelError->text(), QString::fromUtf8("Hiba: 2:6: rossz helyen álló &"));
        c.eTex->moveCursor(QTextCursor::Start);
        QTest::keyClick(c.eTex, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(c.eTex->textCursor().blockNumber(), 1);
        EXPECT_EQ(c.eTex->textCursor().positionInBlock(), 5);
        QTest::keyClick(c.eTex, Qt::Key_Delete);
        QTest::keyClick(c.eTex, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(window.Settings().TexHistory.front(), "a=b\n\\\\c=d");
    int texts = 0;
    for (const int position : Selected())
        texts += Formula().GetItem(position)->Kind == fkText;
    EXPECT_GE(texts, 2) << "both lines are placed";
}

// The group lands selected where the sheet was last pressed, or inside the visible corner; a
// formula without a frame gets one around it; all of it is one step that Ctrl+Z takes back.
TEST_F(TexInput, OkPlacesTheGroupSelectedAtThePressedPointAsOneStep)
{
    struct Case {
        const char* Name;
        bool HasFrame;
        std::optional<TPoint> Press;
        TPoint Corner;
    };
    const Case cases[] = {
        {"pressed, no frame", false, TPoint{60, 40}, {60, 40}},
        {"pressed, with a frame", true, TPoint{30, 70}, {30, 70}},
        {"never pressed", false, std::nullopt, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormFormula& window = StartEditing();
        if (c.HasFrame) {
            AddItem(Formula(), fkBound, {0, 0, 20, 20});
            window.Session().ResetHistory();
            window.Redraw();
        }
        if (c.Press)
            Click(c.Press->X, c.Press->Y);
        const int before = Formula().ItemCount();

        Enter("x=\\frac{-b\\pm\\sqrt{b^2-4ac}}{2a}");

        const std::vector<int> group = Selected();
        ASSERT_FALSE(group.empty());
        EXPECT_EQ(group.front(), c.HasFrame ? before : before + 1)
            << "the group is added on top, a new frame beneath all";
        EXPECT_EQ(group.back(), Formula().ItemCount() - 1);
        const TRect bounds = BoundsOf(group);
        EXPECT_EQ((TPoint{bounds.Left, bounds.Top}), c.Corner);
        EXPECT_EQ(Frames(), 1);
        if (!c.HasFrame) {
            const TFormulaItem& frame = *Formula().GetItem(0);
            ASSERT_EQ(frame.Kind, fkBound);
            EXPECT_FALSE(frame.Selected);
            EXPECT_LT(frame.Rect.Left, bounds.Left);
            EXPECT_GT(frame.Rect.Bottom, bounds.Bottom);
        }
        EXPECT_EQ(window.Session().History().Count(), 1);
        EXPECT_EQ(window.Session().History().UndoText(), "TeX beírás");
        EXPECT_TRUE(window.Session().IsModified());

        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Formula().ItemCount(), before);
        EXPECT_FALSE(window.Session().IsModified());
        window_.reset();
    }
}

// An entry that lands partly outside the frame, the first entry's or one drawn, grows the frame
// to hold it with the margin a new frame gets; Ctrl+Z takes the entry and the growth back at once.
TEST_F(TexInput, AnEntryOutsideTheFrameGrowsItInTheSameStep)
{
    struct Case {
        const char* Name;
        std::optional<TRect> Drawn;  // a frame drawn before; else the first entry, at the corner, makes one
        TPoint Press;
        bool Grows;
    };
    const Case cases[] = {
        {"a second formula below the first", std::nullopt, {40, 150}, true},
        {"a formula right of a drawn frame", TRect{0, 0, 60, 60}, {50, 20}, true},
        {"a formula inside a drawn frame", TRect{0, 0, 400, 300}, {50, 20}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormFormula& window = StartEditing();
        if (c.Drawn) {
            AddItem(Formula(), fkBound, *c.Drawn);
            window.Session().ResetHistory();
            window.Redraw();
        } else {
            Enter("a+b");
        }
        ASSERT_EQ(Frames(), 1);
        const TRect before = Formula().GetItem(0)->Rect;
        const int steps = window.Session().History().Count();
        const int items = Formula().ItemCount();
        Click(c.Press.X, c.Press.Y);

        Enter("\\sum_{i=1}^{n} i^2");

        const TRect entry = BoundsOf(Selected());
        const TRect held{entry.Left - 5, entry.Top - 5, entry.Right + 5, entry.Bottom + 5};
        EXPECT_EQ(Frames(), 1);
        EXPECT_EQ(Formula().GetItem(0)->Rect, c.Grows ? UnionRect(before, held) : before);
        EXPECT_EQ(window.Session().History().Count(), steps + 1);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Formula().GetItem(0)->Rect, before);
        EXPECT_EQ(Formula().ItemCount(), items);
        window_.reset();
    }
}

// A laid-out formula is clicked and dragged by its parts: the frame and a root lie beneath them.
TEST_F(TexInput, AClickOnTheRadicandSelectsItAndADragMovesItAlone)
{
    StartEditing();
    Enter("\\sqrt{x}");
    int radicand = 0;
    while (radicand < Formula().ItemCount() && Formula().GetItem(radicand)->Text != "x")
        ++radicand;
    ASSERT_LT(radicand, Formula().ItemCount());
    const std::vector<TRect> laidOut = Boxes();
    const TRect x = laidOut[static_cast<size_t>(radicand)];
    const TPoint middle{(x.Left + x.Right) / 2, (x.Top + x.Bottom) / 2};
    Click(300, 300);

    Click(middle.X, middle.Y);
    EXPECT_EQ(Formula().SelIndex(), radicand + 1);

    Click(300, 300);
    Drag(middle.X, middle.Y, middle.X + 40, middle.Y + 30);
    std::vector<TRect> moved = laidOut;
    moved[static_cast<size_t>(radicand)] = OffsetRect(x, 40, 30);
    EXPECT_EQ(Boxes(), moved);
}

// "TeX betűk" lays the formula out in TeX's own fonts, the preview at once; the choice, by the
// keyboard or a click, outlives the dialog and the window.
TEST_F(TexInput, TheTeXFontsBoxDrawsInTeXsOwnFontsAndIsRemembered)
{
    TFormFormula& window = StartEditing();
    const auto fontOfLast = [this] {
        const TFormulaItem& item = *Formula().GetItem(Formula().ItemCount() - 1);
        return Formula().ItemFont(item).Name;
    };
    WithDialog([](TFormTex& dialog) {
        const TTexControls& c = dialog.Controls();
        EXPECT_EQ(c.cbTexFonts->text(), QString::fromUtf8("TeX &betűk"));
        EXPECT_FALSE(c.cbTexFonts->isChecked());
        TypeText(c.eTex, "x");
        const QImage times = PreviewOf(dialog);
        for (int tab = 0; tab < 3; ++tab)
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(dialog.focusWidget(), c.cbTexFonts) << "after the size and the style";
        QTest::keyClick(c.cbTexFonts, Qt::Key_Space);
        EXPECT_TRUE(c.cbTexFonts->isChecked());
        EXPECT_NE(PreviewOf(dialog), times);
        Confirm(dialog);
    });
    EXPECT_EQ(fontOfLast(), "cmmi10");
    EXPECT_TRUE(window.Settings().TexFonts);

    dialogs_.AnswerMessage(kResultNo);
    ASSERT_TRUE(window.close());
    TFormFormula& again = Start();
    WithDialog([](TFormTex& dialog) {
        const TTexControls& c = dialog.Controls();
        EXPECT_TRUE(c.cbTexFonts->isChecked());
        QTest::mouseClick(c.cbTexFonts, Qt::LeftButton);
        EXPECT_FALSE(c.cbTexFonts->isChecked());
        TypeText(c.eTex, "y");
        Confirm(dialog);
    });
    EXPECT_EQ(fontOfLast(), "Times New Roman");
    EXPECT_FALSE(again.Settings().TexFonts);
}

// Confirmed lines come back with Up, newest first, and Down returns to the line being typed;
// they, the size and the style last chosen outlive the window.
TEST_F(TexInput, UpAndDownBringBackConfirmedLinesAcrossOpeningsAndRuns)
{
    TFormFormula& window = StartEditing();
    Enter("a+b");
    Enter("\\sqrt{c}");
    Enter("a+b");
    WithDialog([](TFormTex& dialog) {
        QPlainTextEdit* field = dialog.Controls().eTex;
        TypeText(field, "x_");
        const auto step = [field](Qt::Key key) {
            QTest::keyClick(field, key);
            return field->toPlainText();
        };
        EXPECT_EQ(step(Qt::Key_Up), "a+b");
        EXPECT_EQ(step(Qt::Key_Up), "\\sqrt{c}");
        EXPECT_EQ(step(Qt::Key_Up), "\\sqrt{c}") << "a line confirmed twice is kept once";
        EXPECT_EQ(step(Qt::Key_Down), "a+b");
        EXPECT_EQ(step(Qt::Key_Down), "x_");
        EXPECT_EQ(step(Qt::Key_Down), "x_");
        Retype(dialog.Controls().ieSize, "10");
        QTest::mouseClick(dialog.Controls().cbDisplay, Qt::LeftButton);
        Retype(field, "y");
        Confirm(dialog);
    });
    EXPECT_EQ(window.Settings().TexHistory, (std::vector<std::string>{"y", "a+b", "\\sqrt{c}"}));
    EXPECT_EQ(window.Settings().TexPointSize, 10);
    EXPECT_FALSE(window.Settings().TexDisplay);

    dialogs_.AnswerMessage(kResultNo);
    ASSERT_TRUE(window.close());
    Start();
    WithDialog([](TFormTex& dialog) {
        EXPECT_EQ(dialog.Controls().ieSize->Value(), 10);
        EXPECT_FALSE(dialog.Controls().cbDisplay->isChecked());
        QTest::keyClick(dialog.Controls().eTex, Qt::Key_Up);
        QTest::keyClick(dialog.Controls().eTex, Qt::Key_Up);
        EXPECT_EQ(dialog.Controls().eTex->toPlainText(), "a+b");
        Cancel(dialog);
    });
}

}  // namespace
