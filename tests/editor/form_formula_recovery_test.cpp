// Recovery copies through the window: written while a formula is modified, gone once nothing
// is unsaved, and offered at the next start when their editor ended without saving.
#include "recovery_window_fixture.h"

#include <QAccessible>
#include <QTreeWidget>

namespace {

using Recovery = RecoveryWindowTest;

// The text of a formula of two lines, as Save writes it.
TextLines TwoLines()
{
    // Neither item is a user sign, so the text is made with an empty set of signs. The vertical
    // line is item 1, and its rectangle 70,10 to 80,60 is looked for again after an undo.
    TmFormula formula;
    AddItem(formula, fkHLine, {10, 10, 60, 20});
    AddItem(formula, fkVLine, {70, 10, 80, 60});
    return FormulaTextWithSigns(formula, {});
}

void WriteTwoLines(const QString& file) { WriteBytes(file, QByteArray::fromStdString(TwoLines().Bytes())); }

TEST_F(Recovery, AModifiedFormulaIsCopiedAtTheIntervalAsSaveWritesItAndSavingRemovesTheCopy)
{
    // The interval is stored before the window starts.
    SetInterval(1);
    const QString file = File("two.frm");
    WriteTwoLines(file);
    start_.StartFile = file;
    Start();
    MoveEverything();

    // The tick comes from the event loop, which qWaitFor keeps running. The generous limit of
    // 10000 ms is only a ceiling, as the wait ends once the file exists.
    ASSERT_TRUE(QTest::qWaitFor([] { return Exists(OwnCopy()); }, 10000));
    const TRecoveryCopy copy = ReadCopy(OwnCopy());
    // Compared with the formula as it stands after the move, not with the file on disk, so a copy
    // of the unmoved lines would fail.
    EXPECT_EQ(copy.Formula, FormulaTextWithSigns(Window().Formula(), Window().Signs()));
    EXPECT_EQ(QString::fromStdString(copy.Head.File), QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(copy.Head.Owner, OwnProcessStamp());
    // No host started this editor. A copy that belongs to a host carries the number of its link
    // instead, such as 4242 in the last test.
    EXPECT_EQ(copy.Head.HostLink, 0);

    PressKey(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(Window().Session().IsModified());
    EXPECT_TRUE(QTest::qWaitFor([] { return !Exists(OwnCopy()); }));
}

TEST_F(Recovery, LosingTheFocusWritesTheCopyAndClosingWithoutSavingRemovesIt)
{
    // The copy must come here without a short interval being set: the trigger is the loss of focus
    // alone.
    WriteTwoLines(File("two.frm"));
    start_.StartFile = File("two.frm");
    Start();
    MoveEverything();
    LoseFocus();
    ASSERT_TRUE(QTest::qWaitFor([] { return Exists(OwnCopy()); }));

    // The answer is queued first because close() puts its question before it returns. After it the
    // copy is looked for without a wait, so it has to be gone by the time the window has closed.
    dialogs_.AnswerMessage(kResultNo);
    EXPECT_TRUE(Window().close());
    EXPECT_FALSE(Exists(OwnCopy()));
}

TEST_F(Recovery, AnUnchangedOrSwitchedOffFormulaLeavesNoCopy)
{
    // An interval of 0 switches the copies off. The focus is then lost with the formula unchanged
    // and again with it modified, and neither may write.
    SetInterval(0);
    WriteTwoLines(File("two.frm"));
    start_.StartFile = File("two.frm");
    Start();
    LoseFocus();
    MoveEverything();
    LoseFocus();
    // the focus is lost once more, so a write under way would by now be done
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    LoseFocus();
    QCoreApplication::processEvents();
    // The whole folder is looked for, not just this editor's copy: when nothing is written, the
    // folder is not made either.
    EXPECT_FALSE(Exists(Folder()));
}

TEST_F(Recovery, AFolderThatCannotBeWrittenGivesOneWarningAndEditingGoesOn)
{
    // A plain file stands where a folder is needed, so no folder can be made below it, whatever
    // rights the user running the test has.
    const QString blocked = File("state");
    WriteBytes(blocked, "a file where the state folder should be");
    qputenv("XDG_STATE_HOME", QFile::encodeName(blocked));
    SetInterval(1);
    WriteTwoLines(File("two.frm"));
    start_.StartFile = File("two.frm");
    // Stays in force to the end of the test: the failure may show in the status bar, but no dialog
    // may interrupt the editing.
    const TNoModalDialog noDialog;
    Start();
    MoveEverything();
    LoseFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return PanelShown("PanelRecovery"); }));
    EXPECT_EQ(PanelText("PanelRecovery"), "Helyreállítási másolat nem írható");

    const int left = Window().Formula().GetItem(0)->Rect.Left;
    PressKey(Qt::Key_Right);
    EXPECT_EQ(Window().Formula().GetItem(0)->Rect.Left, left + 1);
    QTest::qWait(1500);  // a tick of the interval tries again, and fails again
    EXPECT_TRUE(PanelShown("PanelRecovery"));
    EXPECT_TRUE(dialogs_.Messages().empty());
}

TEST_F(Recovery, AKilledEditorsCopyOpensModifiedUnderItsFileAndSaveWritesThere)
{
    const QString file = File("two.frm");
    WriteSimpleFormulaFile(file);
    LeaveCopy(TwoLines(), file);
    // The second copy has no file name and no items. It is listed after the named one and shows
    // that opening one copy leaves the others alone.
    const std::filesystem::path unnamed = LeaveCopy(TextLines(), QString(), 60);
    {
        // The script is set up before Start(), since the offer appears during start-up and Start()
        // goes on only when the dialog has been answered.
        TModalScript<TRecoveryDialog> script([&file](TRecoveryDialog& dialog) {
            auto* list = dialog.findChild<QTreeWidget*>("RecoveryList");
            ASSERT_EQ(list->topLevelItemCount(), 2);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name), "Helyreállítható képletek");
            EXPECT_EQ(list->topLevelItem(0)->text(0), QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
            EXPECT_EQ(list->topLevelItem(1)->text(0), "névtelen");
            // No row is chosen first, so Open acts on the first row, the copy of the named file.
            Click(dialog, "RecoveryOpen");
        });
        Start();
    }
    // The file itself still holds the simple formula, so two lines in the window can only have
    // come from the copy.
    EXPECT_EQ(FormulaTextWithSigns(Window().Formula(), {}), TwoLines());
    EXPECT_TRUE(Window().Session().IsModified());
    EXPECT_EQ(PanelText("PanelModified"), "Módosult");
    EXPECT_EQ(Window().Session().FileName(), QFileInfo(file).absoluteFilePath());
    EXPECT_TRUE(Exists(OwnCopy())) << "the opened copy is this editor's now";
    EXPECT_TRUE(Exists(unnamed)) << "the copy not opened waits for the next start";

    // undoing a change after it must not take the formula for the saved one
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Window().Session().IsModified());

    // Shows that the undo really took the move back, so the modified state checked above was not
    // just the move still in place.
    EXPECT_EQ(Window().Formula().GetItem(1)->Rect, (TRect{70, 10, 80, 60}));
    PressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(FileBytes(file).toStdString(), FormulaTextWithSigns(Window().Formula(), {}).Bytes());
    EXPECT_TRUE(QTest::qWaitFor([] { return !Exists(OwnCopy()); }));
}

TEST_F(Recovery, ACopyCanBeThrownAwayOrKeptForLater)
{
    const std::filesystem::path first = LeaveCopy(TwoLines(), File("a.frm"));
    const std::filesystem::path second = LeaveCopy(TwoLines(), File("b.frm"), 60);
    {
        TModalScript<TRecoveryDialog> script([](TRecoveryDialog& dialog) {
            // Throwing away acts on the first row and leaves the dialog open with the list one
            // shorter. The second button then ends it and keeps what is left.
            Click(dialog, "RecoveryDiscard");
            auto* list = dialog.findChild<QTreeWidget*>("RecoveryList");
            ASSERT_EQ(list->topLevelItemCount(), 1);
            EXPECT_TRUE(list->topLevelItem(0)->text(0).endsWith("b.frm"));
            Click(dialog, "RecoveryLater");
        });
        Start();
    }
    EXPECT_FALSE(Exists(first));
    EXPECT_TRUE(Exists(second));
    EXPECT_EQ(Window().Formula().ItemCount(), 0);
    EXPECT_FALSE(Window().Session().IsModified());
}

TEST_F(Recovery, AnUnreadableCopyIsNamedAndSetAsideUntouched)
{
    // The copy is named after a process that has ended, so no running editor owns it.
    const TProcessStamp owner{EndedProcess(), 1};
    const std::filesystem::path copy = Folder() / RecoveryFileName(owner);
    std::filesystem::create_directories(Folder());
    WriteBytes(QString::fromStdString(copy.string()), "not a recovery copy");
    dialogs_.AnswerMessage(kResultOk);
    const TNoModalDialog noDialog;
    Start();
    const std::string aside = copy.string() + ".unreadable";
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_TRUE(dialogs_.Messages()[0].Text.contains(QString::fromStdString(aside)));
    // The damaged copy gets a new name but keeps its bytes. As nothing else was left to offer, the
    // recovery dialog stays away and one message is all the user sees.
    EXPECT_EQ(FileBytes(QString::fromStdString(aside)), "not a recovery copy");
}

TEST_F(Recovery, AHostStartedEditorAsksNothingAndAHostsCopyOpensUnnamed)
{
    // The copy's link number equals the SharedId the embedded editor starts with. Even so, that
    // editor neither offers the copy nor removes it.
    const std::filesystem::path copy = LeaveCopy(TwoLines(), QString(), 0, 4242);
    start_.Embedded = true;
    start_.SharedId = 4242;
    dialogs_.AnswerMessage(kResultOk);  // the host's blocks are missing
    {
        const TNoModalDialog noOffer;
        Start();
    }
    EXPECT_TRUE(Exists(copy));
    // The embedded window has to end before the start options are replaced and an ordinary editor
    // starts on the same copy.
    window_.reset();

    start_ = {};
    // Resetting the options cleared the program folder too. It needs its closing slash because
    // names are appended to it directly.
    start_.ProgramFolder = program_.path() + "/";
    {
        TModalScript<TRecoveryDialog> script([](TRecoveryDialog& dialog) { Click(dialog, "RecoveryOpen"); });
        Start();
    }
    EXPECT_EQ(Window().Formula().ItemCount(), 2);
    EXPECT_TRUE(Window().Session().FileName().isEmpty());
    EXPECT_TRUE(Window().Session().IsModified());
}

}  // namespace
