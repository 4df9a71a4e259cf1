// Where the file dialogs start and which file type the export dialog offers, after the files the
// user opened, saved and exported before, in this run and in the last one.
#include "editor_window_fixture.h"

namespace {

constexpr ColorValue kRed = 0x000000FF;

enum class Command { Open, SaveAs, Export };

class DialogStart : public EditorWindowTest {
protected:
    // Runs the command as the user does, its dialog answered with chosen (cancelled when empty);
    // the dialog as the window asked for it.
    TFileDialogRequest Run(Command command, const QString& chosen = {}, int filter = TScriptedUserDialogs::kKeepFilter)
    {
        dialogs_.ClearRecords();
        if (chosen.isEmpty())
            dialogs_.CancelFile();
        else
            dialogs_.ChooseFile(chosen, filter);
        switch (command) {
        case Command::Open: PressKey(Qt::Key_O, Qt::ControlModifier); break;
        case Command::SaveAs: ChooseMenuItem(Action("mmSaveAs")); break;
        case Command::Export: PressKey(Qt::Key_E, Qt::ControlModifier); break;
        }
        EXPECT_EQ(dialogs_.FileDialogs().size(), 1u);
        return dialogs_.FileDialogs().empty() ? TFileDialogRequest{} : dialogs_.FileDialogs()[0].Request;
    }

    // Closes the window without saving and starts it again, as the user's next run, without a file.
    void Restart()
    {
        if (Window().Session().IsModified())
            dialogs_.AnswerMessage(kResultNo);
        ASSERT_TRUE(Window().close());
        start_.StartFile.clear();
        Start();
    }

    // Colours the line, wherever the frame an export adds has put it.
    void SetColor(ColorValue color)
    {
        TmFormula& formula = Window().Formula();
        for (int i = 0; i < formula.ItemCount(); ++i) {
            if (formula.GetItem(i)->Kind == fkHLine)
                formula.GetItem(i)->Color = color;
        }
    }
};

// The options' folders are those of the program folder, which has none.
TEST_F(DialogStart, WithoutTheirOwnFolderTheDialogsStartWhereAFileWasOpenedSavedOrExportedLast)
{
    const QString opened = File("opened/"), saved = File("saved/"), exported = File("exported/");
    for (const QString& folder : {opened, saved, exported}) {
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    WriteSimpleFormulaFile(opened + "a.frm");
    Start();

    EXPECT_EQ(Run(Command::Open, opened + "a.frm").Folder, Documents()) << "nothing was opened before";
    EXPECT_EQ(Run(Command::SaveAs, saved + "b.frm").Folder, opened);
    EXPECT_EQ(Run(Command::Export, exported + "b.png", 2).Folder, saved);
    EXPECT_EQ(Run(Command::SaveAs).Folder, exported);
    Restart();
    EXPECT_EQ(Run(Command::Open).Folder, exported) << "the folder used in the last run";
    EXPECT_EQ(UserKey().ReadString("Last_Folder"), exported.toStdString());

    ASSERT_TRUE(QDir(exported).removeRecursively());
    EXPECT_EQ(Run(Command::Open).Folder, Documents()) << "a folder that is gone";
}

TEST_F(DialogStart, TheOptionsFolderThatExistsWinsOverTheFolderUsedLast)
{
    const QString formulas = File("formulas/"), pictures = File("pictures/"), used = File("used/");
    for (const QString& folder : {formulas, pictures, used}) {
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    {
        TSettingsStore store = UserKey();
        store.WriteString("PathFormula", formulas.toStdString());
        store.WriteString("PathExport", pictures.toStdString());
        store.WriteString("Last_Folder", used.toStdString());
    }
    Start();
    AddItem(Window().Formula(), fkHLine, {10, 10, 60, 20});

    EXPECT_EQ(Run(Command::Open).Folder, formulas);
    EXPECT_EQ(Run(Command::SaveAs).Folder, formulas);
    EXPECT_EQ(Run(Command::Export).Folder, pictures);
}

TEST_F(DialogStart, TheExportDialogOffersTheTypeExportedLastAndAfterABitmapTheOneOfTheFormulasColours)
{
    struct Step {
        const char* Name;
        ColorValue Color;    // of one item of two
        int Offered;         // the entry the dialog shows first
        const char* Suffix;  // added to a name typed without one
        int Chosen;
    };
    // entries: 0 black-and-white bitmap, 1 colour bitmap, 2 PNG, 3 SVG, 4 PDF
    const Step steps[] = {
        {"first export, one colour", kColorBlack, 0, "bmp", 2},
        {"after a PNG, several colours", kRed, 2, "png", 3},
        {"after an SVG", kColorBlack, 3, "svg", 4},
        {"after a PDF", kRed, 4, "pdf", 0},
        {"after a black-and-white bitmap, several colours", kRed, 1, "bmp", 1},
        {"after a colour bitmap, one colour", kColorBlack, 0, "bmp", 4},
    };
    Start();
    AddItem(Window().Formula(), fkHLine, {10, 10, 60, 20});
    AddItem(Window().Formula(), fkVLine, {70, 10, 80, 60});
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        SetColor(step.Color);
        const TFileDialogRequest request = Run(Command::Export, CaseFile(step.Name, ""), step.Chosen);
        EXPECT_EQ(request.FilterIndex, step.Offered);
        EXPECT_EQ(request.DefaultSuffix, step.Suffix);
    }
    Restart();
    AddItem(Window().Formula(), fkHLine, {10, 10, 60, 20}, kRed);
    AddItem(Window().Formula(), fkVLine, {70, 10, 80, 60});
    EXPECT_EQ(Run(Command::Export).FilterIndex, 4) << "the PDF of the last run";
    EXPECT_EQ(UserKey().ReadString("Export_Type"), "pdf");
}

}  // namespace
