// The editor window's settings: read by its start-up step, written when it closes.
#include "editor/work_sheet.h"
#include "editor_window_fixture.h"

#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The helpers open the store anew on each call, so they see what a window has written by then. A
// store that does not exist and a value that is not in it both come back as nullopt, which differs
// from any expected number or text.
class WindowSettings : public EditorWindowTest {
protected:
    std::optional<std::string> StoredText(const char* name)
    {
        const auto store = TSettingsStore::OpenForReading(SettingsScope::User, kEditorKey);
        return store ? store->ReadString(name) : std::nullopt;
    }
    // Needed where one test starts the window several times: closing writes settings, which would
    // otherwise reach the next case.
    void ResetUserSettings() { QFile::remove(configs_.UserFolder() + "/Software/Nimbrosa/Tovira/Formula.ini"); }
    std::optional<int32_t> StoredInteger(const char* name)
    {
        const auto store = TSettingsStore::OpenForReading(SettingsScope::User, kEditorKey);
        return store ? store->ReadInteger(name) : std::nullopt;
    }
};

TEST_F(WindowSettings, StoredValuesApplyAtStartUp)
{
    // The library goes into a folder of its own, not beside the program, so the user sign tool can
    // be enabled only if the stored path was followed.
    InstallLibrary(File("lib/"));
    ASSERT_TRUE(QDir().mkpath(File("forms")));
    ASSERT_TRUE(QDir().mkpath(File("pics")));
    {
        // The block ends the store's life before Start() reads the settings. The values differ
        // from the defaults, and 7 differs from 13, so a value that was ignored or swapped shows.
        TSettingsStore store = UserKey();
        store.WriteInteger("Grid_X", 7);
        store.WriteInteger("Grid_Y", 13);
        store.WriteInteger("Grid_Mode", 1);
        store.WriteBool("Grid_Visible", false);
        store.WriteBool("SnapToGrid", true);
        store.WriteBool("Sheet_Autosize", false);
        store.WriteInteger("Sheet_Width", 900);
        store.WriteInteger("Sheet_Height", 800);
        store.WriteString("PathFormula", File("forms/").toStdString());
        store.WriteString("PathExport", File("pics/").toStdString());
        store.WriteString("PathLibrary", File("lib/").toStdString());
    }
    TFormFormula& window = Start();

    const TmFormula& formula = window.Formula();
    EXPECT_EQ(formula.Gridx(), 7);
    EXPECT_EQ(formula.Gridy(), 13);
    EXPECT_EQ(formula.GridMode(), gridLine);
    EXPECT_FALSE(formula.GridVisible());
    EXPECT_TRUE(formula.SnapToGrid());
    EXPECT_FALSE(Action("mmViewGrid")->isChecked());
    EXPECT_TRUE(ToolEnabled("tbUser")) << "the library comes from the stored folder";

    // With automatic sizing the sheet would grow along with the window. Switched off, it must keep
    // the stored 900 by 800, larger than the area, hence the scroll bar.
    window.resize(window.width() + 50, window.height() + 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Sheet().SheetWidth(), 900);
    EXPECT_EQ(window.Sheet().SheetHeight(), 800);
    EXPECT_TRUE(window.findChild<QScrollArea*>("ScrollBox1")->horizontalScrollBar()->isVisible());

    dialogs_.CancelFile();
    window.mmOpenClick();
    // Export is offered only for a formula that holds something, so an item is added first. Both
    // dialogs are cancelled, as only the folder they start in matters.
    AddItem(window.Formula(), fkHLine, {0, 0, 10, 10});
    dialogs_.CancelFile();
    window.mmExportClick();
    ASSERT_EQ(dialogs_.FileDialogs().size(), 2u);
    EXPECT_EQ(dialogs_.FileDialogs()[0].Request.Folder, File("forms/"));
    EXPECT_EQ(dialogs_.FileDialogs()[1].Request.Folder, File("pics/"));
}

TEST_F(WindowSettings, ClosingStoresTheValuesInForceAndThePlacement)
{
    // Nothing is stored beforehand, so a 7 and a 13 found after closing can only come from the
    // opened file.
    TmFormula gridded;
    gridded.SetGridx(7);
    gridded.SetGridy(13);
    gridded.SetGridVisible(true);
    AddItem(gridded, fkHLine, {0, 0, 10, 10});
    WriteFormulaFile(File("gridded.frm"), gridded);
    start_.StartFile = File("gridded.frm");
    TFormFormula& window = Create();
    window.ApplyFormBounds();
    ShowAndStartUp();
    // The file shows its grid and the command hides it, so the 0 stored at closing is the value in
    // force then, not the one the file brought.
    Action("mmViewGrid")->trigger();
    const int sheetWidth = window.Sheet().SheetWidth();
    const int sheetHeight = window.Sheet().SheetHeight();

    ASSERT_TRUE(window.close());

    EXPECT_EQ(StoredInteger("Grid_X"), 7) << "the grid of the opened file";
    EXPECT_EQ(StoredInteger("Grid_Y"), 13);
    EXPECT_EQ(StoredInteger("Grid_Visible"), 0);
    EXPECT_EQ(StoredInteger("Sheet_Width"), sheetWidth);
    EXPECT_EQ(StoredInteger("Sheet_Height"), sheetHeight);
    EXPECT_EQ(StoredInteger("Sheet_Autosize"), 1);
    // The formula was opened from another folder, yet the stored one stays the default beside the
    // program: naming a start file does not change it.
    EXPECT_EQ(StoredText("PathFormula"), (start_.ProgramFolder + "FORMULA/").toStdString());
    EXPECT_EQ(StoredText("Form_Bounds"), "0,1,-1,-1,-1,-1,102,124,454,457") << "the window was not moved";
}

TEST_F(WindowSettings, TheGridCheckMarkFollowsAnOpenedFile)
{
    // The window starts with the item unchecked, then opens a file that shows its grid. If the
    // mark kept its start-up state, choosing the item would check it and leave the grid visible.
    UserKey().WriteBool("Grid_Visible", false);
    TmFormula gridded;
    gridded.SetGridVisible(true);
    AddItem(gridded, fkHLine, {0, 0, 10, 10});
    WriteFormulaFile(File("gridded.frm"), gridded);
    TFormFormula& window = Start();
    dialogs_.ChooseFile(File("gridded.frm"));
    window.mmOpenClick();
    ASSERT_TRUE(window.Formula().GridVisible());

    ChooseMenuItem(Action("mmViewGrid"));

    EXPECT_FALSE(window.Formula().GridVisible()) << "the command hides the grid the file showed";
    EXPECT_FALSE(Action("mmViewGrid")->isChecked());
}

TEST_F(WindowSettings, WithoutAStoredPlacementTheWindowTakesTheBuiltInOne)
{
    // The second text has nine numbers instead of ten, and the third has ten parts of which one is
    // no number. A text with such a flaw is refused whole, without taking over the 10,10 that
    // could be read.
    for (const char* stored : {"", "0,1,-1,-1,-1,-1,10,10,500", "0,1,x,-1,-1,-1,10,10,500,400"}) {
        SCOPED_TRACE(stored);
        if (*stored)
            UserKey().WriteString("Form_Bounds", stored);
        TFormFormula& window = Create();
        window.ApplyFormBounds();
        // Built from two points, a QRect includes both corners, while the stored rectangle ends
        // one past them: 453,456 here is the 454,457 that closing stores, a width of 352 and a
        // height of 333.
        EXPECT_EQ(window.geometry(), QRect(QPoint(102, 124), QPoint(453, 456)));
        EXPECT_FALSE(window.isMaximized());
    }
}

TEST_F(WindowSettings, AStoredMaximisedPlacementKeepsItsRestoredRectangle)
{
    // The second number tells the state: 3 is maximised, where the unmaximised window has 1. The
    // last four are left, top, right and bottom, so 10,10,500,400 gives a width of 490 and a
    // height of 390.
    UserKey().WriteString("Form_Bounds", "0,3,-1,-1,-1,-1,10,10,500,400");
    TFormFormula& window = Create();
    window.ApplyFormBounds();
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(window.normalGeometry(), QRect(10, 10, 490, 390));
    ShowAndStartUp();

    ASSERT_TRUE(window.close());

    // The restored rectangle is stored, not the one filling the screen, so the text comes back
    // unchanged.
    EXPECT_EQ(StoredText("Form_Bounds"), "0,3,-1,-1,-1,-1,10,10,500,400");
}

TEST_F(WindowSettings, ARefusedCloseStoresNothing)
{
    TFormFormula& window = Start();
    AddItem(window.Formula(), fkHLine, {0, 0, 10, 10});
    window.Session().MarkUnsaved();
    dialogs_.AnswerMessage(kResultCancel);

    EXPECT_FALSE(window.close());

    // The store itself must be missing, which also shows that starting the window writes no
    // settings.
    EXPECT_FALSE(TSettingsStore::OpenForReading(SettingsScope::User, kEditorKey));
}

// An installed editor may not write beside itself: formulas and pictures go to the user's
// documents, in a folder made when the first file is saved or exported there, not at every
// start; a stored folder still wins.
TEST_F(WindowSettings, AnInstalledEditorKeepsFormulasInTheUsersDocuments)
{
    const QString formulas = Documents() + "/Formulas/";
    struct Case {
        const char* Name;
        const char* StoredFormulaFolder;
        const char* StoredExportFolder;
        bool MadeBySaving, MadeByExporting;
    };
    const Case cases[] = {
        {"nothing stored", nullptr, nullptr, true, true},
        {"a stored formula folder", "forms/", nullptr, false, true},
        {"both folders stored", "forms/", "pics/", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The folder and the settings outlive a window, so both are cleared. Otherwise the folder
        // made in the first case would spoil the checks that it is absent.
        QDir(formulas).removeRecursively();
        ResetUserSettings();
        {
            TSettingsStore store = UserKey();
            if (c.StoredFormulaFolder)
                store.WriteString("PathFormula", File(c.StoredFormulaFolder).toStdString());
            if (c.StoredExportFolder)
                store.WriteString("PathExport", File(c.StoredExportFolder).toStdString());
        }
        start_.Installed = true;
        TFormFormula& window = Start();

        EXPECT_EQ(window.Settings().PathFormula, c.StoredFormulaFolder ? File(c.StoredFormulaFolder) : formulas);
        EXPECT_EQ(window.Settings().PathExport, c.StoredExportFolder ? File(c.StoredExportFolder) : formulas);
        // Only formulas and pictures move to the documents. The library is still read from beside
        // the program.
        EXPECT_EQ(window.Settings().PathLibrary, start_.ProgramFolder + "LIB/");
        EXPECT_FALSE(QFileInfo(formulas).exists()) << "not made at the start";
        dialogs_.CancelFile();
        PressKey(Qt::Key_O, Qt::ControlModifier);
        EXPECT_FALSE(QFileInfo(formulas).exists()) << "nor to open a file";

        AddItem(window.Formula(), fkHLine, {10, 10, 60, 20});
        window.Session().MarkUnsaved();
        const QString saved = formulas + "saved.frm";
        // With a stored formula folder the save is cancelled, so nothing but the editor's own
        // preparation could make the folder in the documents.
        c.MadeBySaving ? dialogs_.ChooseFile(saved) : dialogs_.CancelFile();
        PressKey(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(QFileInfo(formulas).isDir(), c.MadeBySaving);
        if (c.MadeBySaving) {
            EXPECT_EQ(dialogs_.FileDialogs().back().Request.Folder, formulas) << "Save starts there";
            EXPECT_TRUE(QFileInfo(saved).isFile());
        }
        dialogs_.CancelFile();
        PressKey(Qt::Key_E, Qt::ControlModifier);
        // The export dialog is cancelled and the folder is there all the same, so it is made
        // before the dialog opens. The second case shows this best, as saving did not make the
        // folder there.
        EXPECT_EQ(QFileInfo(formulas).isDir(), c.MadeByExporting);
        if (!c.StoredExportFolder) {
            EXPECT_EQ(dialogs_.FileDialogs().back().Request.Folder, formulas) << "Export starts there";
        }
        dialogs_.AnswerMessage(kResultNo);  // to saving the frame the export fitted
        ASSERT_TRUE(window.close());
    }
}

}  // namespace
