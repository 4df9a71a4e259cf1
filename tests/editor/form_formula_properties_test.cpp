// The properties commands: the item properties of the selection and the editor's options, as
// the keys, the menus and the pop-up open them, and what they leave in the formula and settings.
#include "common/dialog_buttons.h"
#include "common/modal_script.h"
#include "common/typing.h"
#include "dialogs/color_dialog.h"
#include "dialogs/options_dialog.h"
#include "dialogs/prop_dialog.h"
#include "dialogs/shape.h"
#include "sheet_editing_fixture.h"
#include "support/int_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>

#include <functional>

namespace {

// Opens the item properties and the editor's options by keys, menus and pop-up, works their
// controls from scripts, and checks the formula, settings and stored values afterwards. The
// dialogs are modal: the call that opens one returns when it has been closed. A TModalScript
// therefore has to exist before that call, and its function fills in the dialog and closes it.
// Both dialogs hand back their values on confirmation, while cancelling leaves the formula and
// settings alone, except for a background colour, which takes effect at once.
class PropertiesCommands : public SheetEditingTest {
protected:
    // Opens the sheet's pop-up at a point and chooses its last item, Properties, with the keys.
    void ChoosePopupProperties(int x, int y)
    {
        Press(x, y, {}, Qt::RightButton);
        QMenu* popup = MenuNamed("PopupMenu1");
        ASSERT_TRUE(popup->isVisible());
        // Up in a menu with no active entry goes to the last one, which the assertion confirms
        // before Return runs it.
        QTest::keyClick(popup, Qt::Key_Up);
        ASSERT_EQ(popup->activeAction(), Action("pmProperty"));
        QTest::keyClick(popup, Qt::Key_Return);
    }
    TFormulaItem& Item(int position) { return *Formula().GetItem(position); }
};

TEST_F(PropertiesCommands, KeysMenuAndPopUpOpenTheSelectionsProperties)
{
    TFormFormula& window = StartEditing();
    AddItem(Formula(), fkSqr, {10, 10, 80, 40});
    window.Redraw();
    Click(20, 20);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Enter", [&] { Key(Qt::Key_Return); }},
        {"keypad Enter", [&] { Key(Qt::Key_Enter); }},
        {"F2", [&] { Key(Qt::Key_F2); }},
        {"Ctrl+Enter", [&] { Key(Qt::Key_Return, Qt::ControlModifier); }},
        {"menu", [&] { ChooseMenuItem("mmItemProp"); }},
        {"pop-up over the item", [&] { ChoosePopupProperties(20, 20); }},
    };
    for (const auto& [name, open] : ways) {
        SCOPED_TRACE(name);
        TModalScript<TFormProp> script([](TFormProp& dialog) {
            EXPECT_EQ(dialog.Controls().ieLeft->text(), "10");
            Cancel(dialog);
        });
        open();
    }
    EXPECT_FALSE(window.Session().IsModified());
    EXPECT_EQ(window.Session().History().Count(), 0);

    Click(200, 200);
    ASSERT_EQ(Formula().SelIndex(), -1);
    // With nothing selected there are no properties to show, so from here a dialog that opens is
    // an error.
    TNoModalDialog none;
    Key(Qt::Key_Return);
    Key(Qt::Key_F2);
    ChooseMenuItem("mmItemProp");
    EXPECT_FALSE(Action("mmItemProp")->isEnabled());
}

TEST_F(PropertiesCommands, ConfirmingATextCopiesTheFontsBackAndFitsIt)
{
    TFormFormula& window = StartEditing();
    TFormulaItem& text = AddItem(Formula(), fkText, {10, 10, 300, 100}, kColorBlack, "x+1");
    // AddItem went round the history. The reset makes the state with x+1 its start, which the undo
    // at the end returns to.
    window.Session().ResetHistory();
    window.Redraw();
    Click(20, 20);
    {
        // The dialog works on a copy of the font list: a new name typed and cancelled leaves the
        // formula with its two fonts.
        TModalScript<TFormProp> script([](TFormProp& dialog) {
            Retype(dialog.Controls().coFont->lineEdit(), "DejaVu Sans");
            Cancel(dialog);
        });
        Key(Qt::Key_Return);
    }
    EXPECT_EQ(Formula().Fonts().size(), 2u);
    EXPECT_EQ(Formula().FormulaVersion(), fv1_0);
    EXPECT_FALSE(window.Session().IsModified());
    {
        TModalScript<TFormProp> script([](TFormProp& dialog) {
            Retype(dialog.Controls().coFont->lineEdit(), "DejaVu Sans");
            Retype(dialog.Controls().eFText, "x+2");
            Confirm(dialog);
        });
        Key(Qt::Key_Return);
    }
    // Confirming adds the typed name at the end, so the positions of the first two fonts stay
    // valid, and the third font raises the version from fv1_0 to fv1_1.
    EXPECT_EQ(Formula().Fonts(), (std::vector<std::string>{"Times New Roman", "Symbol", "DejaVu Sans"}));
    EXPECT_EQ(Formula().FormulaVersion(), fv1_1);
    EXPECT_EQ(text.Text, "x+2");
    const TSize box = MeasuredTextBox("DejaVu Sans", 10, false, false, "x+2");
    // A text is fitted on confirmation, so the wide box of 290 by 90 shrinks to what x+2 needs.
    EXPECT_EQ(text.Rect, (TRect{10, 10, 10 + box.Width, 10 + box.Height}));
    EXPECT_TRUE(window.Session().IsModified());
    EXPECT_EQ(window.Session().History().UndoText(), "tulajdonságok");
    ChooseMenuItem("mmUndo");
    ASSERT_EQ(Formula().ItemCount(), 1);
    EXPECT_EQ(Formula().GetItem(0)->Text, "x+1");
}

// Typing, the dialog's sizes and fitting on confirmation share one box rule, so a typed text
// neither grows nor shrinks by passing through the dialog.
TEST_F(PropertiesCommands, ATypedTextKeepsItsBoxThroughTheDialog)
{
    StartEditing();
    const int text = Place("tbText", 20, 30);
    Type("hosszabb szoveg");
    const TRect typed = Item(text).Rect;
    {
        TModalScript<TFormProp> script([&](TFormProp& dialog) {
            EXPECT_EQ(dialog.Controls().ieWidth->Value(), typed.Right - typed.Left);
            EXPECT_EQ(dialog.Controls().ieHeight->Value(), typed.Bottom - typed.Top);
            Confirm(dialog);
        });
        Key(Qt::Key_Return);
    }
    EXPECT_EQ(Item(text).Rect, typed);
}

TEST_F(PropertiesCommands, ConfirmingASignKeepsTheSizeTheDialogGaveIt)
{
    TFormFormula& window = StartEditing();
    AddItem(Formula(), fkSqr, {10, 10, 80, 40});
    window.Redraw();
    Click(20, 20);
    TModalScript<TFormProp> script([](TFormProp& dialog) {
        Retype(dialog.Controls().ieWidth, "100");
        Retype(dialog.Controls().ieHeight, "5");
        Confirm(dialog);
    });
    Key(Qt::Key_F2);
    // A sign is not fitted to anything: width 100 and height 5 from (10,10) end at (110,15). No
    // font was added, so the version stays.
    EXPECT_EQ(Item(0).Rect, (TRect{10, 10, 110, 15}));
    EXPECT_TRUE(window.Session().IsModified());
    EXPECT_EQ(Formula().FormulaVersion(), fv1_0);
}

TEST_F(PropertiesCommands, ThePopUpOverEmptySheetAndTheMenuOpenTheOptions)
{
    StartEditing();
    AddItem(Formula(), fkSqr, {10, 10, 80, 40});
    Window().Redraw();
    for (const char* way : {"pop-up", "menu"}) {
        SCOPED_TRACE(way);
        TModalScript<TFormOptions> script([](TFormOptions& dialog) { Cancel(dialog); });
        // The comparison goes through std::string, because == on two char pointers would compare
        // addresses.
        if (way == std::string("menu"))
            ChooseMenuItem("mmEditorProp");
        else
            ChoosePopupProperties(200, 200);
    }
}

TEST_F(PropertiesCommands, TheOptionsLoadTheSettingsAndConfirmingTakesThemBack)
{
    // Some of these values lie outside what the dialog can show. Width 2000 is loaded as 1600, and
    // modes 2 and 5 leave their radio buttons unchecked. On confirmation GridMode keeps its 2,
    // while ExportMode becomes -1.
    TFormFormula& window = StartEditing([](TEditorSettings& s) {
        s.SheetAutosize = false;
        s.SheetWidth = 2000;
        s.SheetHeight = 300;
        s.GridMode = 2;
        s.ExportMode = 5;
        s.ConfirmOwrBmp = false;
    });
    TModalScript<TFormOptions> script([](TFormOptions& dialog) {
        const TOptionsControls& c = dialog.Controls();
        EXPECT_EQ(c.ieWidth->text(), "1600");
        EXPECT_FALSE(c.rbGridDot->isChecked() || c.rbGridLine->isChecked());
        EXPECT_FALSE(c.rbBmpBW->isChecked() || c.rbBmpColor->isChecked() || c.rbBmpAuto->isChecked());
        EXPECT_TRUE(c.cbGridView->isChecked());
        EXPECT_FALSE(c.cbConfirmOwrBmp->isChecked());
        Retype(c.ieHeight, "250");
        Retype(c.ieGridX, "25");
        QTest::mouseClick(c.cbGridView, Qt::LeftButton);
        QTest::mouseClick(c.cbSnapToGrid, Qt::LeftButton);
        // The page is brought to the front first, since a click needs a visible check box.
        c.PageControl1->setCurrentWidget(c.TabConfirm);
        QTest::mouseClick(c.cbConfirmDelete, Qt::LeftButton);
        Confirm(dialog);
    });
    ChooseMenuItem("mmEditorProp");
    EXPECT_EQ(Sheet().SheetWidth(), 1600);
    EXPECT_EQ(Sheet().SheetHeight(), 250);
    EXPECT_EQ(Formula().Gridx(), 25);
    EXPECT_FALSE(Formula().GridVisible());
    EXPECT_FALSE(Action("mmViewGrid")->isChecked());
    EXPECT_TRUE(Formula().SnapToGrid());
    EXPECT_EQ(window.Settings().GridMode, 2);
    EXPECT_EQ(window.Settings().ExportMode, -1);
    EXPECT_FALSE(window.Settings().ConfirmDel);
    EXPECT_FALSE(window.Session().IsModified());

    // Closing the window writes the settings, so the store is read after it. A switch that is off
    // is stored as 0.
    window.close();
    const TSettingsStore store = UserKey();
    EXPECT_EQ(store.ReadInteger("Sheet_Width"), 1600);
    EXPECT_EQ(store.ReadInteger("Grid_X"), 25);
    EXPECT_EQ(store.ReadInteger("Grid_Visible"), 0);
    EXPECT_EQ(store.ReadInteger("ConfirmDel"), 0);
}

TEST_F(PropertiesCommands, CancellingTheOptionsChangesNothingAndAutomaticSizingFollowsTheArea)
{
    TFormFormula& window = StartEditing([](TEditorSettings& s) { s.SheetAutosize = false; });
    TModalScript<TFormOptions> cancelled([](TFormOptions& dialog) {
        Retype(dialog.Controls().ieGridX, "25");
        QTest::mouseClick(dialog.Controls().cbGridView, Qt::LeftButton);
        Cancel(dialog);
    });
    // Cancelled edits must reach neither the formula nor the menu's check mark, so the grid step
    // is still 10.
    ChooseMenuItem("mmEditorProp");
    EXPECT_EQ(Formula().Gridx(), 10);
    EXPECT_TRUE(Formula().GridVisible());
    EXPECT_TRUE(Action("mmViewGrid")->isChecked());

    TModalScript<TFormOptions> autosized([](TFormOptions& dialog) {
        QTest::mouseClick(dialog.Controls().cbAutoSize, Qt::LeftButton);
        Confirm(dialog);
    });
    ChooseMenuItem("mmEditorProp");
    const QSize area = Window().findChild<QScrollArea*>("ScrollBox1")->maximumViewportSize();
    // The sheet takes the area free without scroll bars less 4 each way: an area 404 wide gives
    // 400.
    EXPECT_EQ(Sheet().SheetWidth(), area.width() - 4);
    EXPECT_EQ(Sheet().SheetHeight(), area.height() - 4);
    EXPECT_TRUE(window.Settings().SheetAutosize);
}

TEST_F(PropertiesCommands, AChosenBackgroundStaysAndIsDrawnThoughTheOptionsAreCancelled)
{
    TFormFormula& window = StartEditing();
    // Both scripts stand ready before the menu item is chosen, because the colour dialog opens on
    // top of the options while their script is still running.
    TModalScript<TFormColorSet> colour([](TFormColorSet& dialog) {
        dialog.SetSelectedColor(kColorYellow);
        QTest::mouseClick(dialog.Controls().btnOk, Qt::LeftButton);
    });
    TModalScript<TFormOptions> script([&](TFormOptions& dialog) {
        QTest::mouseClick(dialog.Controls().PanelBkColor, Qt::LeftButton);
        // Checked before the options close, which shows that the colour is drawn at once and does
        // not wait for confirmation.
        EXPECT_EQ(Sheet().Picture().Pixel(5, 5), kColorYellow);
        Cancel(dialog);
    });
    ChooseMenuItem("mmEditorProp");
    EXPECT_EQ(Formula().ColorBk(), kColorYellow);
    EXPECT_EQ(Sheet().Picture().Pixel(5, 5), kColorYellow);
    // the background is the editor's, not the formula's
    EXPECT_FALSE(window.Session().IsModified());
    EXPECT_EQ(window.Session().History().UndoText(), "");
}

TEST_F(PropertiesCommands, ChosenFoldersServeTheNextFileDialog)
{
    TFormFormula& window = StartEditing();
    const QString chosen = File("chosen");
    ASSERT_TRUE(QDir().mkpath(chosen));
    // Prepared in advance, because the folder question comes up while the options' script is
    // running.
    dialogs_.ChooseFolderAnswer(chosen);
    TModalScript<TFormOptions> script([](TFormOptions& dialog) {
        const TOptionsControls& c = dialog.Controls();
        c.PageControl1->setCurrentWidget(c.TabPath);
        QTest::mouseClick(c.btnBrowse1, Qt::LeftButton);
        Retype(c.ePathExport, " /tmp/exports ");
        Confirm(dialog);
    });
    ChooseMenuItem("mmEditorProp");
    EXPECT_EQ(dialogs_.FolderTitles(), QStringList{"Válassza ki a képletek útvonalát!"});
    EXPECT_EQ(window.Settings().PathFormula, chosen + "/");
    // Outer spaces are dropped and a closing slash is added. The library folder was not touched
    // and keeps its place under the program folder.
    EXPECT_EQ(window.Settings().PathExport, "/tmp/exports/");
    EXPECT_EQ(window.Settings().PathLibrary, start_.ProgramFolder + "LIB/");
    // The file dialog is cancelled, for it is needed just to see the folder it was asked to start
    // in.
    dialogs_.CancelFile();
    window.mmOpenClick();
    EXPECT_EQ(dialogs_.FileDialogs().back().Request.Folder, chosen + "/");
}

}  // namespace
