// The keyboard: arrows, Page Up and Down, and typing into texts, whatever control has the focus.
#include "common/typing.h"
#include "sheet_editing_fixture.h"

#include <QApplication>
#include <QInputMethodEvent>

namespace {

using EditorKeys = SheetEditingTest;

// Sends key events to the formula editor and checks the boxes, text bytes, selection, modified
// mark and undo count they leave. A test starts the editor, puts items into the formula directly
// with AddItem or through a tool with Place, and selects what the keys should act on. Selection
// numbers count from 1 while GetItem counts from 0, so SetSelIndex(1) selects GetItem(0). Where
// the modified mark is checked, MarkSaved comes shortly before the keys, so that the mark tells
// about them alone.
TEST_F(EditorKeys, ArrowsMoveAndCtrlArrowsResizeTheSelection)
{
    TFormFormula& window = StartEditing();
    AddItem(Formula(), fkSqr, {0, 0, 70, 30});
    AddItem(Formula(), fkSumma, {100, 100, 130, 150});
    window.Redraw();
    struct Case {
        int Key;
        Qt::KeyboardModifiers Mods;
        TRect Box;  // of the root sign, which starts at (0,0)-(70,30)
    };
    // An arrow moves the box by one, with Shift as without. Ctrl shifts two opposite edges by one
    // instead: Ctrl+Right turns 0 to 70 into -1 to 71, two wider about the same centre, and
    // Ctrl+Down makes the height 28 instead of 30.
    const Case cases[] = {
        {Qt::Key_Left, {}, {-1, 0, 69, 30}},
        {Qt::Key_Right, {}, {1, 0, 71, 30}},
        {Qt::Key_Up, {}, {0, -1, 70, 29}},
        {Qt::Key_Down, Qt::ShiftModifier, {0, 1, 70, 31}},
        {Qt::Key_Right, Qt::ControlModifier, {-1, 0, 71, 30}},
        {Qt::Key_Left, Qt::ControlModifier, {1, 0, 69, 30}},
        {Qt::Key_Up, Qt::ControlModifier, {0, -1, 70, 31}},
        {Qt::Key_Down, Qt::ControlModifier, {0, 1, 70, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        // Without this reset the cases would add up, since each expected box is counted from
        // (0,0)-(70,30).
        Formula().SetItemRect(0, {0, 0, 70, 30});
        Formula().SetSelIndex(1);
        window.Session().MarkSaved();
        Key(c.Key, c.Mods);
        EXPECT_EQ(Formula().GetItem(0)->Rect, c.Box);
        EXPECT_EQ(Formula().GetItem(1)->Rect, (TRect{100, 100, 130, 150}));
        EXPECT_TRUE(window.Session().IsModified());
    }
    Formula().SelectAll();
    Key(Qt::Key_Right);
    // The first box starts from what the last case left, (0,1)-(70,29), so moving the group right
    // by one gives (1,1)-(71,29).
    EXPECT_EQ(Boxes(), (std::vector<TRect>{{1, 1, 71, 29}, {101, 100, 131, 150}}));

    Click(300, 300);
    window.Session().MarkSaved();
    for (const int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        Key(key);
    EXPECT_EQ(Boxes(), (std::vector<TRect>{{1, 1, 71, 29}, {101, 100, 131, 150}}));
    EXPECT_FALSE(window.Session().IsModified());
}

// Keys go where the keyboard sends them, to the control that has the focus, from the start on
// and after the sheet is clicked; the window sees each first.
TEST_F(EditorKeys, KeysSentToTheFocusedControlReachTheWindowFirst)
{
    TFormFormula& window = StartEditing();
    AddItem(Formula(), fkSqr, {0, 0, 70, 30});
    window.Redraw();
    // The focus is looked up anew at every key, because a click on the sheet in between may move
    // it. A failed assertion leaves just this lambda, not the test.
    const auto keyboard = [](Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key, mods);
    };
    const int tool = window.Tool();
    keyboard(Qt::Key_A, Qt::ControlModifier);
    keyboard(Qt::Key_Right);
    keyboard(Qt::Key_Down);
    EXPECT_EQ(Formula().GetItem(0)->Rect, (TRect{1, 1, 71, 31}));
    EXPECT_EQ(window.Tool(), tool);

    const TFormulaItem& text = *Formula().GetItem(Place("tbText", 100, 60));
    TypeText(QApplication::focusWidget(), "ab");
    // Tab would normally hand the focus to the next control. Here it switches italics, and the
    // Left after it still moves the text from 100 to 99.
    keyboard(Qt::Key_Tab);
    keyboard(Qt::Key_Left);
    EXPECT_EQ(text.Text, "ab");
    EXPECT_TRUE(text.Italic);
    EXPECT_EQ(text.Rect.Left, 99);
    keyboard(Qt::Key_Backspace);
    EXPECT_EQ(text.Text, "a");
}

TEST_F(EditorKeys, CtrlUpAndDownChangeATextsSizeWithinItsBounds)
{
    TFormFormula& window = StartEditing();
    TFormulaItem& text = AddItem(Formula(), fkText, {10, 10, 40, 30}, kColorBlack, "x+1");
    window.Redraw();
    struct Case {
        int From;
        int Key;
        int To;
    };
    // The size goes up or down by one and stops at 3 and 100. Ctrl+Left leaves it at 13.
    const Case cases[] = {
        {13, Qt::Key_Up, 14}, {100, Qt::Key_Up, 100}, {4, Qt::Key_Down, 3},
        {3, Qt::Key_Down, 3}, {13, Qt::Key_Left, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.From);
        text.FontSize = c.From;
        Formula().SetSelIndex(1);
        Key(c.Key, Qt::ControlModifier);
        EXPECT_EQ(text.FontSize, c.To);
    }
    text.FontSize = 13;
    Key(Qt::Key_Up, Qt::ControlModifier);
    // Resizing refits the box at size 14 and keeps its top left corner, so the 30 by 20 given at
    // the start is gone.
    const TSize box = MeasuredTextBox("Times New Roman", 14, false, false, "x+1");
    EXPECT_EQ(text.Rect, (TRect{10, 10, 10 + box.Width, 10 + box.Height}));
}

TEST_F(EditorKeys, PageUpAndDownStepASingleSelection)
{
    TFormFormula& window = StartEditing();
    for (int i = 0; i < 3; ++i)
        AddItem(Formula(), fkSqr, {i * 80, 0, i * 80 + 70, 30});
    window.Redraw();
    // The third item spans x from 160 to 230, so this selects number 3, and Page Down wraps round
    // to 1.
    Click(170, 10);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(Formula().SelIndex(), 1);
    EXPECT_EQ(PanelText("PanelBounds"), " (0,0-70,30) [70 X 30]  : gyökjel");
    Key(Qt::Key_PageUp);
    EXPECT_EQ(Formula().SelIndex(), 3);
    // A group has selection number 0, and paging leaves it as it is.
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(Formula().SelIndex(), 0);
    EXPECT_EQ(Formula().SelectedCount(), 3);
}

TEST_F(EditorKeys, TypingGoesIntoTheSelectedTextAndItsBoxGrows)
{
    TFormFormula& window = StartEditing();
    const int text = Place("tbText", 20, 30);
    const TFormulaItem& item = *Formula().GetItem(text);
    Type("ab");
    EXPECT_EQ(item.Text, "ab");
    const TSize typed = MeasuredTextBox("Times New Roman", 10, false, false, "ab");
    EXPECT_EQ(item.Rect, (TRect{20, 30, 20 + typed.Width, 30 + typed.Height}));
    EXPECT_EQ(PanelText("PanelBounds").section(": ", 1), "ab");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(item.Text, "a");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(item.Text, "");

    // the code page's own letters are taken, others are refused without a change
    Type(QString::fromUtf8("ő€"));
    // Text holds one byte a character in Windows-1250, where ő is F5 and € is 80. The Cyrillic
    // letter typed next has no byte there.
    EXPECT_EQ(item.Text, "\xF5\x80");
    window.Session().MarkSaved();
    Type(QString::fromUtf8("ж"));
    EXPECT_EQ(item.Text, "\xF5\x80");
    EXPECT_FALSE(window.Session().IsModified());

    Key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(item.Bold);
    Key(Qt::Key_Tab);
    EXPECT_TRUE(item.Italic);
    Key(Qt::Key_I, Qt::ControlModifier);
    EXPECT_FALSE(item.Italic);
    const TSize box = MeasuredTextBox("Times New Roman", 10, true, false, QString::fromUtf8("ő€"));
    EXPECT_EQ(item.Rect, (TRect{20, 30, 20 + box.Width, 30 + box.Height}));
}

// In TeX's byte fonts the keys give the bytes of the characters the font draws.
TEST_F(EditorKeys, TypingIntoATextInATeXFontTakesItsPositions)
{
    StartEditing();
    const int text = Place("tbText", 20, 30);
    TFormulaItem& item = *Formula().GetItem(text);
    Formula().Fonts().push_back("cmsy10");
    // Items name their font by its position in the formula's list, so the index is taken after the
    // name has been added at the end.
    item.FontIndex = static_cast<int32_t>(Formula().Fonts().size() - 1);
    Type(QString::fromUtf8("A\u00A1"));
    EXPECT_EQ(item.Text, "A\xA1");
    // a letter of the code page that no position of the font draws is refused
    Type(QString::fromUtf8("ő"));
    EXPECT_EQ(item.Text, "A\xA1");
}

// Keys that change nothing are no edit: the formula stays unmodified and no undo step appears.
TEST_F(EditorKeys, KeysThatTypeNothingLeaveTheTextTheMarkAndTheHistoryAlone)
{
    struct Case {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
    };
    const Case cases[] = {
        {"Escape", Qt::Key_Escape, Qt::NoModifier},
        {"Ctrl with a letter of no command", Qt::Key_G, Qt::ControlModifier},
        {"Alt with a letter of no menu", Qt::Key_Q, Qt::AltModifier},
        {"Alt with Shift and a letter", Qt::Key_W, Qt::AltModifier | Qt::ShiftModifier},
        {"Backspace on an empty text", Qt::Key_Backspace, Qt::NoModifier},
    };
    TFormFormula& window = StartEditing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Placing selects the new text, so the keys act on an empty one in every round though the
        // earlier texts remain.
        const int text = Place("tbText", 20, 30);
        const TRect box = Formula().GetItem(text)->Rect;
        window.Session().MarkSaved();
        const int steps = window.Session().History().Count();
        Key(c.Key, c.Mods);
        EXPECT_EQ(Formula().GetItem(text)->Text, "");
        EXPECT_EQ(Formula().GetItem(text)->Rect, box);
        EXPECT_FALSE(window.Session().IsModified());
        EXPECT_EQ(window.Session().History().Count(), steps);
    }
}

TEST_F(EditorKeys, AGreekItemTakesTheSymbolFontsBytes)
{
    StartEditing();
    const int symbol = Place("tbSymbol", 20, 30);
    Type(QString::fromUtf8("aα"));
    // The Symbol font draws alpha at the byte of a, so both characters store the same byte.
    EXPECT_EQ(Formula().GetItem(symbol)->Text, "aa");
}

TEST_F(EditorKeys, CharactersReachTheTextWhateverHasTheFocusButShortcutsStayShortcuts)
{
    TFormFormula& window = StartEditing();
    const int text = Place("tbText", 20, 30);
    QToolButton* button = window.findChild<QToolButton*>("tbSumma");
    button->setFocus();
    QTest::sendKeyEvent(QTest::Click, button, Qt::Key_X, QString("x"), Qt::NoModifier);
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("é"));
    // Composed characters arrive as an input method event, not as a key press, and must join the
    // same text after the x.
    QCoreApplication::sendEvent(&Sheet(), &composed);
    EXPECT_EQ(Formula().GetItem(text)->Text, "x\xE9");
    // Ctrl+C has to copy the item, which CanPaste shows, and not type a c.
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Formula().GetItem(text)->Text, "x\xE9");
    EXPECT_TRUE(Formula().CanPaste());
}

}  // namespace
