// The file commands of the editor window and the questions around them.
#include "editor_window_fixture.h"

#include <QMenu>

#include <sys/resource.h>
#include <csignal>
#include <optional>

namespace {

// While it lives, a file write of the process fails past a few bytes, as on a full disk.
class FileSizeLimit {
public:
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write call fails with an error instead, and the program under test has to deal
    // with it.
    FileSizeLimit() : previousHandler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Just the soft limit drops to 16 bytes. The hard limit stays, because a process without
        // privileges could not raise it again. The limit holds for the whole process, so an object
        // of this class should live for as few lines as possible.
        const rlimit small{16, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        // The handler comes back after the limit, so no write can meet the small limit with the
        // deadly default action in force.
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit when it is destroyed, while the original still counts on it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*previousHandler_)(int);
    rlimit saved_{};
};

const QString kSaveQuestion = "Kívánja menteni a változtatásokat?";

class FileCommands : public EditorWindowTest {
protected:
    // A formula file of one item, open, with a second item added and not yet saved.
    TFormFormula& StartWithModifiedFile(const QString& name)
    {
        // The file holds one item and the window two, so the tests can tell from the count in the
        // file whether it was written: 1 means untouched, 2 means saved.
        WriteSimpleFormulaFile(name);
        start_.StartFile = name;
        TFormFormula& window = Start();
        AddItem(window.Formula(), fkHLine, {0, 40, 50, 50});
        window.Session().MarkUnsaved();
        return window;
    }

    bool SaveEnabled()
    {
        // The menu brings its entries up to date when it is about to show, so the signal is sent
        // by hand before the state is read.
        emit MenuNamed("mmFile")->aboutToShow();
        return Action("mmSave")->isEnabled();
    }

    static int ItemsInFile(const QString& name)
    {
        // Returns -1 for a file that cannot be read, which keeps it apart from a readable formula
        // without items.
        TmFormula formula;
        SignList signs;
        std::error_code error;
        const auto lines = ReadTextLinesFile(PathOf(name), error);
        if (!lines)
            return -1;
        LoadFormulaText(formula, *lines, signs);
        return formula.ItemCount();
    }

    void ExpectMessage(size_t index, int flags, const QString& caption, const QString& text)
    {
        // The index counts the messages of the current window in the order they were shown.
        // Missing ones fail here instead of being read past the end of the list.
        ASSERT_LT(index, dialogs_.Messages().size());
        const TScriptedUserDialogs::MessageCall& call = dialogs_.Messages()[index];
        EXPECT_EQ(call.Flags, flags);
        EXPECT_EQ(call.Caption, caption);
        EXPECT_EQ(call.Text, text);
    }
};

TEST_F(FileCommands, NewOnAModifiedFormulaAsksToSaveFirst)
{
    struct Case {
        const char* Name;
        int Answer;
        std::optional<QString> SaveAs;  // the name given in the save dialog; empty cancels it
        bool Cleared;
    };
    // Yes asks for a name even though the formula has one, so the first case can still be
    // cancelled and nothing is lost. A missing SaveAs means that no file dialog is expected, which
    // differs from an empty one, where the dialog appears and is cancelled.
    const Case cases[] = {
        {"yes, name dialog cancelled", kResultYes, QString(), false},
        {"yes, a name given", kResultYes, QString("saved.frm"), true},
        {"no", kResultNo, std::nullopt, true},
        {"cancel", kResultCancel, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString name = CaseFile(c.Name, "-base.frm");
        TFormFormula& window = StartWithModifiedFile(name);
        dialogs_.AnswerMessage(c.Answer);
        if (c.SaveAs)
            c.SaveAs->isEmpty() ? dialogs_.CancelFile() : dialogs_.ChooseFile(File(*c.SaveAs));

        window.mmNewClick();

        ExpectMessage(0, kMsgIconWarning | kMsgYesNoCancel, "Figyelem!", kSaveQuestion);
        EXPECT_EQ(dialogs_.Messages()[0].Buttons, "&Igen\r&Nem\r&Mégsem");
        EXPECT_EQ(window.Formula().ItemCount(), c.Cleared ? 0 : 2);
        EXPECT_EQ(window.Session().IsModified(), !c.Cleared);
        EXPECT_EQ(Window().Session().FileName(), c.Cleared ? QString() : name);
        EXPECT_EQ(window.windowTitle(), c.Cleared ? "Képlet szerkesztő" : "Képlet szerkesztő - [" + name + "]");
        EXPECT_EQ(ItemsInFile(name), 1) << "the named file is never written by New";
        // A name given in the dialog receives both items, the one from the file and the unsaved
        // one.
        if (c.SaveAs && !c.SaveAs->isEmpty()) {
            EXPECT_EQ(ItemsInFile(File(*c.SaveAs)), 2);
        }
    }
}

TEST_F(FileCommands, NewClearsTheReadOnlyState)
{
    WriteSimpleFormulaFile(File("locked.frm"));
    MakeReadOnly(File("locked.frm"));
    // This answers the question that comes up when a read-only file is opened, here already at the
    // start of the window.
    dialogs_.AnswerMessage(kResultYes);
    start_.StartFile = File("locked.frm");
    TFormFormula& window = Start();
    ASSERT_TRUE(window.Session().ReadOnly());

    window.mmNewClick();

    EXPECT_FALSE(window.Session().ReadOnly());
    EXPECT_FALSE(PanelShown("PanelReadOnly"));
}

TEST_F(FileCommands, OpenOnAModifiedFormulaWithoutItemsDoesNotAsk)
{
    TFormFormula& window = Start();
    // The mark alone raises no question: a formula without items has nothing to save, so Open goes
    // straight to its dialog.
    window.Session().MarkUnsaved();
    dialogs_.CancelFile();

    window.mmOpenClick();

    EXPECT_TRUE(dialogs_.Messages().empty());
    ASSERT_EQ(dialogs_.FileDialogs().size(), 1u);
    const TFileDialogRequest& request = dialogs_.FileDialogs()[0].Request;
    EXPECT_FALSE(dialogs_.FileDialogs()[0].Saving);
    EXPECT_EQ(request.Folder, Documents()) << "the default folder does not exist";
    EXPECT_EQ(request.Filters,
              (QStringList{"Tovira képlet (*.frm)|*.frm", "Képletet tartalmazó kép|*.png *.svg *.pdf"}));
    EXPECT_EQ(request.FilterIndex, 0);
}

TEST_F(FileCommands, OpenOnAModifiedFormulaAsksToSaveFirst)
{
    struct Case {
        const char* Name;
        int Answer;
        bool DialogShown;
        int ItemsInOwnFile;  // after the command
    };
    // Unlike New, Open answered with Yes writes the open file itself and asks for no name. The
    // item count rises to 2, and the single file dialog that follows is the one for opening.
    const Case cases[] = {
        {"cancel", kResultCancel, false, 1},
        {"no", kResultNo, true, 1},
        {"yes", kResultYes, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString name = CaseFile(c.Name, ".frm");
        TFormFormula& window = StartWithModifiedFile(name);
        dialogs_.AnswerMessage(c.Answer);
        if (c.DialogShown)
            dialogs_.CancelFile();

        window.mmOpenClick();

        ExpectMessage(0, kMsgIconWarning | kMsgYesNoCancel, "Figyelem!", kSaveQuestion);
        EXPECT_EQ(dialogs_.FileDialogs().size(), c.DialogShown ? 1u : 0u);
        EXPECT_EQ(ItemsInFile(name), c.ItemsInOwnFile);
        // The open dialog is cancelled where it appears, so the window keeps both items in all
        // three cases.
        EXPECT_EQ(window.Formula().ItemCount(), 2);
    }
}

TEST_F(FileCommands, OpenAnsweredYesOnAnUnnamedFormulaStopsWhenNoNameIsGiven)
{
    TFormFormula& window = Start();
    AddItem(window.Formula(), fkHLine, {0, 0, 50, 10});
    window.Session().MarkUnsaved();
    // With no name to save under, Yes leads to a save dialog. Cancelling that has to stop the
    // whole command, or the unsaved item would be replaced by the opened file.
    dialogs_.AnswerMessage(kResultYes);
    dialogs_.CancelFile();

    PressKey(Qt::Key_O, Qt::ControlModifier);

    ExpectMessage(0, kMsgIconWarning | kMsgYesNoCancel, "Figyelem!", kSaveQuestion);
    ASSERT_EQ(dialogs_.FileDialogs().size(), 1u) << "no open dialog follows the cancelled save";
    EXPECT_TRUE(dialogs_.FileDialogs()[0].Saving);
    EXPECT_EQ(window.Formula().ItemCount(), 1);
    EXPECT_TRUE(window.Session().IsModified());
}

TEST_F(FileCommands, FileDialogsStartInTheDefaultFolderWhenItExistsElseInTheDocuments)
{
    struct Case {
        const char* Name;
        bool UseDefPath;
        bool FolderExists;
        bool InDefaultFolder;
    };
    const Case cases[] = {
        {"default folder there", true, true, true},
        {"default folder missing", true, false, false},
        {"default folders off, nothing chosen before", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The trailing slash is part of the comparison at the end, which expects the folder as it
        // was stored.
        const QString folder = File(Slug(c.Name) + "/");
        if (c.FolderExists) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        {
            TSettingsStore store = UserKey();
            store.WriteBool("UseDefPath", c.UseDefPath);
            store.WriteString("PathFormula", folder.toStdString());
            store.WriteString("PathExport", folder.toStdString());
        }
        TFormFormula& window = Start();
        // The session is not marked as changed, so Ctrl+O goes to its dialog without the save
        // question.
        AddItem(window.Formula(), fkHLine, {0, 0, 50, 10});
        // One cancelled dialog for each of the three commands below: Open, Save as and Export. The
        // first two take the folder from PathFormula, the last from PathExport.
        for (int i = 0; i < 3; ++i)
            dialogs_.CancelFile();

        PressKey(Qt::Key_O, Qt::ControlModifier);
        ChooseMenuItem(Action("mmSaveAs"));
        PressKey(Qt::Key_E, Qt::ControlModifier);

        ASSERT_EQ(dialogs_.FileDialogs().size(), 3u);
        for (const TScriptedUserDialogs::FileCall& call : dialogs_.FileDialogs())
            EXPECT_EQ(call.Request.Folder, c.InDefaultFolder ? folder : Documents());
    }
}

TEST_F(FileCommands, OpeningAFileMayReleaseTheLibraryFirst)
{
    InstallLibrary();
    TmFormula formula;
    TFormulaItem& item = AddItem(formula, fkUser, {0, 0, 30, 30});
    // The item owns its sign. The copy in the list below is what the file text defines, so the
    // file brings along a sign that the library does not have.
    item.Sign = std::make_unique<TLibItem>();
    item.Sign->Name = "sajat";
    item.Sign->Width = 20;
    item.Sign->Height = 20;
    const SignList own = {*item.Sign};
    std::error_code error;
    ASSERT_TRUE(WriteTextLinesFile(PathOf(File("own.frm")), FormulaTextWithSigns(formula, own), error));

    for (const int answer : {kResultNo, kResultYes}) {
        SCOPED_TRACE(answer == kResultYes ? "released" : "kept");
        TFormFormula& window = Start();
        const size_t librarySigns = window.Signs().size();
        dialogs_.ChooseFile(File("own.frm"));
        dialogs_.AnswerMessage(answer);

        window.mmOpenClick();

        ExpectMessage(0, 36, "Figyelem!", "Töröljem a betöltött elem könyvtárat?");
        EXPECT_EQ(dialogs_.Messages()[0].Buttons, "&Igen\r&Nem");
        // The file's own sign is added in both cases. After a Yes it stands alone, 0 + 1, and
        // after a No it follows the library's signs, which is why it is looked for at the end of
        // the list.
        EXPECT_EQ(window.Signs().size(), (answer == kResultYes ? 0 : librarySigns) + 1);
        EXPECT_EQ(window.Signs().back().Name, "sajat");
        EXPECT_EQ(window.Formula().ItemCount(), 1);
    }
}

TEST_F(FileCommands, OpeningAReadOnlyFileAsksFirst)
{
    // Three items here and two in the previous formula, so the count tells which of them the
    // window shows.
    TmFormula locked;
    AddItem(locked, fkHLine, {0, 0, 10, 10});
    AddItem(locked, fkVLine, {0, 0, 10, 10});
    AddItem(locked, fkInt, {0, 0, 10, 10});
    WriteFormulaFile(File("locked.frm"), locked);
    MakeReadOnly(File("locked.frm"));

    for (const int answer : {kResultNo, kResultYes}) {
        SCOPED_TRACE(answer == kResultYes ? "opened" : "declined");
        const QString previous = File("previous.frm");
        TFormFormula& window = StartWithModifiedFile(previous);
        // Without unsaved changes the save question stays away, and the question about the
        // read-only file is the first message.
        window.Session().MarkSaved();
        dialogs_.ChooseFile(File("locked.frm"));
        dialogs_.AnswerMessage(answer);

        window.mmOpenClick();

        ExpectMessage(0, 36, "Figyelem!",
                      "A fájl írásvédett, módosításai csak\regy másik állományba menthetők.\rAkarja mégis megnyitni?");
        const bool opened = answer == kResultYes;
        EXPECT_EQ(window.Formula().ItemCount(), opened ? 3 : 2);
        EXPECT_EQ(Window().Session().FileName(), opened ? File("locked.frm") : previous);
        EXPECT_EQ(window.Session().ReadOnly(), opened);
        EXPECT_EQ(PanelShown("PanelReadOnly"), opened);
        EXPECT_EQ(PanelText("PanelReadOnly"), "Írásvédett");
        // Save must stay off for a read-only file even when there is a change to save. The mark is
        // taken back once that has been checked.
        window.Session().MarkUnsaved();
        EXPECT_EQ(SaveEnabled(), !opened);
        window.Session().MarkSaved();
    }
}

TEST_F(FileCommands, SavingAwayFromAReadOnlyFileEndsTheReadOnlyState)
{
    WriteSimpleFormulaFile(File("locked.frm"));
    MakeReadOnly(File("locked.frm"));
    dialogs_.AnswerMessage(kResultYes);  // open it all the same
    start_.StartFile = File("locked.frm");
    TFormFormula& window = Start();
    ASSERT_TRUE(PanelShown("PanelReadOnly"));
    AddItem(window.Formula(), fkHLine, {0, 40, 50, 50});
    window.Session().MarkUnsaved();
    dialogs_.ChooseFile(File("free.frm"));

    ChooseMenuItem(Action("mmSaveAs"));

    EXPECT_FALSE(window.Session().ReadOnly());
    EXPECT_FALSE(PanelShown("PanelReadOnly"));
    // A second change after Save as shows that plain Save works again. The new file ends with
    // three items, one from the locked file and two added here, and the locked one keeps its
    // single item.
    AddItem(window.Formula(), fkVLine, {60, 0, 70, 50});
    window.Session().MarkUnsaved();
    ASSERT_TRUE(SaveEnabled());
    PressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window.Session().IsModified());
    EXPECT_EQ(ItemsInFile(File("free.frm")), 3);
    EXPECT_EQ(ItemsInFile(File("locked.frm")), 1);
}

// Save on a formula without a name asks for one, as Save as does; Save as has keys of its own.
TEST_F(FileCommands, SaveOnAnUnnamedFormulaAsksForANameAndSaveAsHasItsKeys)
{
    TFormFormula& window = Start();
    AddItem(window.Formula(), fkHLine, {0, 40, 50, 50});
    // The session is not marked as changed at this point, and Save still has to ask for a name.
    dialogs_.CancelFile();
    PressKey(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs_.FileDialogs().size(), 1u) << "an unnamed formula was never saved, changed or not";
    EXPECT_TRUE(dialogs_.FileDialogs()[0].Saving);

    window.Session().MarkUnsaved();
    dialogs_.ChooseFile(File("named.frm"));
    PressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ItemsInFile(File("named.frm")), 1);
    EXPECT_EQ(Window().Session().FileName(), File("named.frm"));
    EXPECT_FALSE(window.Session().IsModified());

    dialogs_.ChooseFile(File("other.frm"));
    // The formula has a name by now, so plain Save would write without asking. With Shift the
    // third dialog opens, and the session moves on to the new name.
    PressKey(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs_.FileDialogs().size(), 3u);
    EXPECT_EQ(ItemsInFile(File("other.frm")), 1);
    EXPECT_EQ(Window().Session().FileName(), File("other.frm"));
}

TEST_F(FileCommands, LoadingAMissingFileChangesNothing)
{
    // The window has an unsaved second item, so a load that cleared the formula before looking for
    // the file would show up in the count or in the changed state.
    TFormFormula& window = StartWithModifiedFile(File("kept.frm"));
    EXPECT_EQ(window.LoadFormulaFile(File("missing.frm")), TLoadResult::NoSuchFile);
    EXPECT_EQ(window.Formula().ItemCount(), 2);
    EXPECT_EQ(Window().Session().FileName(), File("kept.frm"));
    EXPECT_TRUE(window.Session().IsModified());
}

TEST_F(FileCommands, SaveAsProposesTheFirstFreeNumberedName)
{
    // The numbered names are tried in the process's current folder and not in the one the dialog
    // starts in, so the test moves there and has to go back afterwards.
    const QString previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(files_.path()));
    TFormFormula& window = Start();
    AddItem(window.Formula(), fkHLine, {0, 0, 10, 10});
    dialogs_.CancelFile();
    dialogs_.CancelFile();

    window.SaveAsClick();
    // The first proposal is now taken, so the second dialog must offer number 2.
    WriteSimpleFormulaFile(File("képlet1.frm"));
    window.SaveAsClick();

    // Restored before the assertions, because a failed ASSERT leaves the test at once and later
    // tests would run in the wrong folder.
    QDir::setCurrent(previousFolder);
    ASSERT_EQ(dialogs_.FileDialogs().size(), 2u);
    const TScriptedUserDialogs::FileCall& first = dialogs_.FileDialogs()[0];
    EXPECT_TRUE(first.Saving);
    EXPECT_EQ(first.Request.FileName, "képlet1.frm");
    EXPECT_EQ(first.Request.Folder, Documents()) << "the default folder does not exist";
    EXPECT_EQ(first.Request.Filters, QStringList{"Képlet (*.frm)|*.frm"});
    EXPECT_EQ(first.Request.DefaultSuffix, "frm");
    EXPECT_EQ(dialogs_.FileDialogs()[1].Request.FileName, "képlet2.frm");
}

TEST_F(FileCommands, SavingOverAnExistingFileAsksWhenConfirmationIsOn)
{
    struct Case {
        const char* Name;
        bool Confirm;
        int Answer;  // 0 when no question is expected
        bool Written;
    };
    const Case cases[] = {
        {"confirmed", true, kResultYes, true},
        {"declined", true, kResultNo, false},
        {"without confirmation", false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString target = CaseFile(c.Name, "-target.frm");
        WriteSimpleFormulaFile(target);
        // These permissions are checked again at the end: replacing the content must not give the
        // file other access rights.
        std::filesystem::permissions(PathOf(target), std::filesystem::perms(0640));
        UserKey().WriteBool("ConfirmOwrFrm", c.Confirm);
        TFormFormula& window = StartWithModifiedFile(CaseFile(c.Name, "-own.frm"));
        dialogs_.ChooseFile(target);
        if (c.Answer != 0)
            dialogs_.AnswerMessage(c.Answer);

        window.SaveAsClick();

        if (c.Answer != 0)
            ExpectMessage(0, kMsgIconWarning | kMsgYesNo, "Figyelem!",
                          target + " fájl már létezik.\rKívánja felülírni?");
        else
            EXPECT_TRUE(dialogs_.Messages().empty());
        EXPECT_EQ(ItemsInFile(target), c.Written ? 2 : 1);
        // Declining leaves everything as it was: the target keeps its one item, the formula stays
        // changed and the session keeps its old name.
        EXPECT_EQ(window.Session().IsModified(), !c.Written);
        EXPECT_EQ(Window().Session().FileName() == target, c.Written);
        EXPECT_EQ(std::filesystem::status(PathOf(target)).permissions(), std::filesystem::perms(0640));
    }
}

TEST_F(FileCommands, SavingOntoAReadOnlyFileAsksForAnotherName)
{
    struct Case {
        const char* Name;
        QString Second;  // the name given when asked again; empty cancels
    };
    const Case cases[] = {
        {"cancelled", QString()},
        {"another name", QString("other.frm")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString own = CaseFile(c.Name, "-own.frm");
        const QString locked = CaseFile(c.Name, "-locked.frm");
        WriteSimpleFormulaFile(locked);
        MakeReadOnly(locked);
        TFormFormula& window = StartWithModifiedFile(own);
        // The order of events is: the locked name is chosen, overwriting is agreed to, the
        // read-only error appears and the name dialog opens again. Hence the error is message 1,
        // and there are two file dialogs.
        dialogs_.ChooseFile(locked);
        dialogs_.AnswerMessage(kResultYes);  // to overwriting
        dialogs_.AnswerMessage(kResultOk);
        c.Second.isEmpty() ? dialogs_.CancelFile() : dialogs_.ChooseFile(File(c.Second));

        window.SaveAsClick();

        ExpectMessage(1, 16, "Hiba!",
                      "A megadott fájl írásvédett, a mentés nem lehetséges:\r\rVálasszon másik fájlnevet!");
        EXPECT_EQ(dialogs_.Messages()[1].Buttons, "&OK");
        EXPECT_EQ(dialogs_.FileDialogs().size(), 2u);
        EXPECT_EQ(ItemsInFile(locked), 1);
        // Cancelling the second dialog gives up the save, so the change and the old name remain.
        // Another name completes it.
        EXPECT_EQ(window.Session().IsModified(), c.Second.isEmpty());
        EXPECT_EQ(Window().Session().FileName(), c.Second.isEmpty() ? own : File(c.Second));
        if (!c.Second.isEmpty()) {
            EXPECT_EQ(ItemsInFile(File(c.Second)), 2);
        }
    }
}

TEST_F(FileCommands, AFailedWriteShowsTheReasonAndKeepsTheOldFileTheNameAndTheChange)
{
    struct Case {
        const char* Name;
        const char* Target;  // chosen with Save as; none saves onto the open file
        const char* Reason;
    };
    // The first target runs through a plain file, so nothing can be created there. The second case
    // has no target and saves onto the open file under the small size limit.
    const Case cases[] = {
        {"the folder is a file", "plain/x.frm", "Az útvonal egy része fájl, nem mappa."},
        {"the disk refuses the bytes", nullptr, "A fájl túl nagy."},
    };
    WriteBytes(File("plain"), "a file, not a folder");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString own = CaseFile(c.Name, ".frm");
        TFormFormula& window = StartWithModifiedFile(own);
        // Taken while the file is still whole, to show afterwards that the failed write did not
        // touch it.
        const QByteArray ownBytes = FileBytes(own);
        const QString target = c.Target ? File(c.Target) : own;
        dialogs_.AnswerMessage(kResultOk);
        if (c.Target) {
            dialogs_.ChooseFile(target);
            window.SaveAsClick();
        } else {
            // The limit covers just the save. Held any longer, it would also break other file
            // writes of the process.
            const FileSizeLimit full;
            window.mmSaveClick();
        }

        ASSERT_EQ(dialogs_.Messages().size(), 1u);
        const TScriptedUserDialogs::MessageCall& message = dialogs_.Messages()[0];
        EXPECT_EQ(message.Flags, kMsgIconError);
        EXPECT_EQ(message.Caption, "Hiba!");
        EXPECT_EQ(message.Text, target + "\r" + c.Reason);
        EXPECT_EQ(Window().Session().FileName(), own);
        EXPECT_EQ(window.windowTitle(), "Képlet szerkesztő - [" + own + "]");
        EXPECT_TRUE(window.Session().IsModified());
        EXPECT_EQ(FileBytes(own), ownBytes);
        // A failed save must not leave behind a temporary file, recognised by ".tmp-" in its name.
        EXPECT_EQ(QDir(files_.path()).entryList(QDir::Files).filter(".tmp-"), QStringList());
    }
    EXPECT_EQ(FileBytes(File("plain")), "a file, not a folder");
}

TEST_F(FileCommands, ItemsOfOneSignAreSavedWithOneBlockAndStayBoundWithoutTheLibrary)
{
    InstallLibrary();
    TFormFormula& window = Start();
    const TLibItem* arrow = FindSign(window.Signs(), "jobbnyil");
    ASSERT_NE(arrow, nullptr);
    // A copy, because opening the file later releases the library and with it the sign that arrow
    // points to. The copy is still needed then for the comparison at the end.
    const TLibItem library = *arrow;
    // The items stand side by side, 60 wide with gaps of 10: 0 to 60, 70 to 130 and 140 to 200.
    // Each gets its own copy of the sign.
    for (int i = 0; i < 3; ++i)
        AddItem(window.Formula(), fkUser, {i * 70, 0, i * 70 + 60, 20}).Sign = std::make_unique<TLibItem>(library);
    window.Session().MarkUnsaved();
    dialogs_.ChooseFile(File("signs.frm"));
    window.SaveAsClick();

    std::error_code error;
    const auto lines = ReadTextLinesFile(PathOf(File("signs.frm")), error);
    ASSERT_TRUE(lines) << error.message();
    int blocks = 0;
    // The loop stops one line before the last, since the name is read from the line after "%USER".
    for (size_t i = 0; i + 1 < lines->size(); ++i) {
        if ((*lines)[i] == "%USER") {
            ++blocks;
            EXPECT_EQ((*lines)[i + 1], "jobbnyil_");
        }
    }
    // Three items share the sign, yet its definition is written once.
    EXPECT_EQ(blocks, 1);

    dialogs_.ChooseFile(File("signs.frm"));
    dialogs_.AnswerMessage(kResultYes);  // release the library
    window.mmOpenClick();

    // The library is gone, so the single sign left is the one from the file, and all three items
    // must be bound to it again.
    ASSERT_EQ(window.Signs().size(), 1u);
    ASSERT_EQ(window.Formula().ItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const TFormulaItem* item = window.Formula().GetItem(i);
        ASSERT_TRUE(item->Sign);
        EXPECT_EQ(item->Sign->Name, "jobbnyil");
        EXPECT_EQ(item->Sign->GetCount(), library.GetCount());
    }
    // Keeps the comparison above from passing on a sign without content, where it would be 0
    // against 0.
    EXPECT_GT(library.GetCount(), 0);
}

// The close box and Ctrl+Q (File > Exit) leave the same way.
TEST_F(FileCommands, ClosingWithChangesAsksToSaveFirst)
{
    struct Case {
        const char* Name;
        bool Named;
        int Answer;                     // 0 when nothing is modified
        std::optional<QString> SaveAs;  // the save dialog's answer; empty cancels
        bool Closed;
        bool Saved;
    };
    const Case cases[] = {
        {"unmodified", true, 0, std::nullopt, true, false},
        {"cancel", true, kResultCancel, std::nullopt, false, false},
        {"no", true, kResultNo, std::nullopt, true, false},
        {"yes, named", true, kResultYes, std::nullopt, true, true},
        {"yes, unnamed, dialog cancelled", false, kResultYes, QString(), false, false},
        {"yes, unnamed, a name given", false, kResultYes, QString("closing.frm"), true, true},
    };
    for (const Case& c : cases) {
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (byKey ? ", Ctrl+Q" : ", the close box"));
            // Both ways of closing run in the same folder, so each has files of its own.
            const QString own = CaseFile(c.Name, byKey ? "-key.frm" : ".frm");
            // The second way saves to "key-closing.frm". Under the same name it would meet the
            // file written by the first and could bring up an overwrite question that no answer is
            // queued for.
            const std::optional<QString> saveAs =
                c.SaveAs && !c.SaveAs->isEmpty() ? std::optional(QString(byKey ? "key-" : "") + *c.SaveAs) : c.SaveAs;
            // The unnamed cases must start without a file, and the cases before them have set one.
            start_.StartFile.clear();
            if (c.Named) {
                WriteSimpleFormulaFile(own);
                start_.StartFile = own;
            }
            TFormFormula& window = Start();
            AddItem(window.Formula(), fkHLine, {0, 60, 50, 70});
            if (c.Answer != 0)
                window.Session().MarkUnsaved();
            else
                window.Session().MarkSaved();
            if (c.Answer != 0)
                dialogs_.AnswerMessage(c.Answer);
            if (saveAs)
                saveAs->isEmpty() ? dialogs_.CancelFile() : dialogs_.ChooseFile(File(*saveAs));

            // close() reports whether the window agreed to close. The key gives no such result, so
            // for it the visibility below is the evidence.
            if (byKey)
                PressKey(Qt::Key_Q, Qt::ControlModifier);
            else
                EXPECT_EQ(window.close(), c.Closed);

            EXPECT_EQ(window.isVisible(), !c.Closed);
            if (c.Answer != 0)
                ExpectMessage(0, kMsgIconWarning | kMsgYesNoCancel, "Figyelem!", kSaveQuestion);
            else
                EXPECT_TRUE(dialogs_.Messages().empty());
            if (c.Saved) {
                // A named formula saves the item from its file and the added one, 2 in all. The
                // unnamed one has just the added item.
                EXPECT_EQ(ItemsInFile(c.Named ? own : File(*saveAs)), c.Named ? 2 : 1);
            } else if (c.Named) {
                EXPECT_EQ(ItemsInFile(own), 1);
            }
        }
    }
}

}  // namespace
