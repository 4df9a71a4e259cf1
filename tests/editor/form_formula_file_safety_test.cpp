// Files the editor must not lose: another program's ".frm" and a damaged formula file.
#include "editor_window_fixture.h"

namespace {

class FileSafety : public EditorWindowTest {
protected:
    // The window with a formula of one item open from own.frm and a second item not yet saved.
    TFormFormula& StartWithModifiedFormula()
    {
        WriteSimpleFormulaFile(File("own.frm"));
        start_.CurrentFileName = File("own.frm");
        TFormFormula& window = Start();
        AddItem(window.Formula(), fkHLine, {0, 40, 50, 50});
        window.SetModified(true);
        return window;
    }

    void ExpectMessage(size_t index, int flags, const QString& text)
    {
        ASSERT_LT(index, dialogs_.Messages().size());
        EXPECT_EQ(dialogs_.Messages()[index].Flags, flags);
        EXPECT_EQ(dialogs_.Messages()[index].Text, text);
    }

    // A formula file of three lines whose bytes end inside the record of the third.
    void WriteDamagedFile(const QString& name)
    {
        TmFormula formula;
        for (int i = 0; i < 3; ++i)
            AddItem(formula, fkHLine, {10, 10 + 20 * i, 60, 20 + 20 * i});
        WriteFormulaFile(name, formula);
        QByteArray bytes = FileBytes(name);
        bytes.truncate(bytes.lastIndexOf("%Item") + 12);
        WriteBytes(name, bytes);
    }
};

TEST_F(FileSafety, AFileThatIsNoFormulaIsRefusedWithAMessageAndTheFormulaStays)
{
    const std::pair<const char*, QByteArray> files[] = {
        {"form.frm", "VERSION 5.00\r\nBegin VB.Form Form1\r\n   Caption = \"Form1\"\r\nEnd\r\n"},
        {"notes.frm", "just a text\r\n"},
        {"library.frm", "%HEAD\r\nNimbrosa Formula version: 1.0\r\nLibrary\r\n%PROP\r\n10_10_\r\n"},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        WriteBytes(File(name), bytes);
        TFormFormula& window = StartWithModifiedFormula();
        dialogs_.AnswerMessage(kResultNo);  // to saving the changes first
        dialogs_.ChooseFile(File(name));
        dialogs_.AnswerMessage(kResultOk);

        PressKey(Qt::Key_O, Qt::ControlModifier);

        ExpectMessage(1, kMsgIconError, File(name) + " nem képletfájl.");
        EXPECT_EQ(dialogs_.Messages()[1].Caption, "Hiba!");
        EXPECT_EQ(window.Formula().ItemCount(), 2);
        EXPECT_TRUE(window.Modified());
        EXPECT_EQ(start_.CurrentFileName, File("own.frm"));
        EXPECT_EQ(window.windowTitle(), "Képlet szerkesztő - [" + File("own.frm") + "]");

        PressKey(Qt::Key_S, Qt::ControlModifier);

        EXPECT_EQ(FileBytes(File(name)), bytes);
        EXPECT_FALSE(window.Modified());
    }
}

TEST_F(FileSafety, ADamagedFileOpensWithAMessageAndIsReplacedOnlyWhenChosenAgain)
{
    struct Case {
        const char* Name;
        bool Confirm;              // ConfirmOwrFrm
        const char* Chosen;        // the name given when Save asks for one; none cancels
        int Replace;               // the answer to replacing the damaged file, 0 when not asked
        bool Replaced;
    };
    const Case cases[] = {
        {"name dialog cancelled", true, nullptr, 0, false},
        {"another name", true, "other.frm", 0, false},
        {"the same name, not to be replaced", false, "damaged.frm", kResultNo, false},
        {"the same name, replaced", false, "damaged.frm", kResultYes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString damaged = File("damaged.frm");
        WriteDamagedFile(damaged);
        const QByteArray damagedBytes = FileBytes(damaged);
        UserKey().WriteBool("ConfirmOwrFrm", c.Confirm);
        start_.CurrentFileName.clear();
        TFormFormula& window = Start();
        dialogs_.AnswerMessage(kResultOk);

        OpenThroughMenu(damaged);

        ExpectMessage(0, kMsgIconError,
                      damaged + " sérült, csak egy része olvasható.\rMentéskor a program új fájlnevet kér, és a sérült "
                                "fájlt csak kérdés után írja felül.");
        EXPECT_GE(window.Formula().ItemCount(), 2) << "what could be read is there";
        EXPECT_EQ(start_.CurrentFileName, damaged);

        AddItem(window.Formula(), fkVLine, {70, 0, 80, 50});
        window.SetModified(true);
        c.Chosen ? dialogs_.ChooseFile(File(c.Chosen)) : dialogs_.CancelFile();
        if (c.Replace != 0)
            dialogs_.AnswerMessage(c.Replace);

        PressKey(Qt::Key_S, Qt::ControlModifier);

        ASSERT_EQ(dialogs_.FileDialogs().size(), 2u) << "Save asked for a name";
        EXPECT_TRUE(dialogs_.FileDialogs()[1].Saving);
        if (c.Replace != 0)
            ExpectMessage(1, kMsgIconWarning | kMsgYesNo, damaged + " fájl már létezik.\rKívánja felülírni?");
        EXPECT_EQ(dialogs_.Messages().size(), c.Replace != 0 ? 2u : 1u);
        EXPECT_EQ(FileBytes(damaged) == damagedBytes, !c.Replaced);
        const bool saved = c.Chosen && (c.Replace == 0 || c.Replaced);
        EXPECT_EQ(window.Modified(), !saved);
        if (c.Replaced) {
            window.SetModified(true);
            PressKey(Qt::Key_S, Qt::ControlModifier);
            EXPECT_EQ(dialogs_.FileDialogs().size(), 2u) << "once replaced, the file is whole and Save asks no more";
            EXPECT_FALSE(window.Modified());
        }
        QFile::remove(damaged);
    }
}

}  // namespace
