// The File menu's recent files: the formulas opened or saved last, the newest first, each opened
// again by its number.
#include "editor_window_fixture.h"

#include <QMenu>

namespace {

class RecentFiles : public EditorWindowTest {
protected:
    // The captions the recent files' menu shows as it opens.
    QStringList RecentCaptions()
    {
        emit MenuNamed("mmFile")->aboutToShow();
        emit MenuNamed("mmRecent")->aboutToShow();
        QStringList captions;
        for (const QAction* item : MenuNamed("mmRecent")->actions()) {
            if (!item->isSeparator())
                captions << item->text();
        }
        return captions;
    }

    // Chooses the entry whose caption starts as given, as its menu shows it.
    void ChooseRecent(const QString& start)
    {
        RecentCaptions();
        for (QAction* item : MenuNamed("mmRecent")->actions()) {
            if (item->text().startsWith(start)) {
                item->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << start.toStdString();
    }

    // The files' captions, the newest first, and the clearing item.
    static QStringList Captions(const QStringList& names)
    {
        const char* numbers[] = {"&1", "&2", "&3", "&4", "&5", "&6", "&7", "&8", "&9", "1&0"};
        QStringList captions;
        for (int index = 0; index < names.size(); ++index)
            captions << QString(numbers[index]) + " " + names[index];
        return captions << "&Lista törlése";
    }

    QString FormulaFile(const QString& name)
    {
        const QString file = File(name);
        if (!QFileInfo::exists(file))
            WriteSimpleFormulaFile(file);
        return file;
    }

    // Closes the window and starts it again with no file to open.
    void Restart()
    {
        ASSERT_TRUE(Window().close());
        start_.StartFile.clear();
        Start();
    }
};

TEST_F(RecentFiles, TheNewestComesFirstEachFileOnceAndTenAtMost)
{
    Start();
    EXPECT_EQ(RecentCaptions(), Captions({}));
    EXPECT_FALSE(MenuNamed("mmRecent")->isEnabled());
    QStringList newestFirst;
    for (int n = 1; n <= 11; ++n) {
        OpenThroughMenu(FormulaFile(QString("f%1.frm").arg(n)));
        newestFirst.prepend(File(QString("f%1.frm").arg(n)));
    }
    EXPECT_EQ(RecentCaptions(), Captions(newestFirst.mid(0, 10)));
    EXPECT_TRUE(MenuNamed("mmRecent")->isEnabled());

    OpenThroughMenu(File("f5.frm"));
    newestFirst.move(newestFirst.indexOf(File("f5.frm")), 0);
    EXPECT_EQ(RecentCaptions(), Captions(newestFirst.mid(0, 10)));
}

// A name holding "&" shows it, rather than taking it for the entry's letter.
TEST_F(RecentFiles, AChosenEntryOpensWithTheQuestionsOfOpen)
{
    const QString first = FormulaFile("a & b.frm");
    Start();
    OpenThroughMenu(first);
    OpenThroughMenu(FormulaFile("second.frm"));
    ASSERT_EQ(RecentCaptions().value(1), "&2 " + QString(first).replace("&", "&&"));
    AddItem(Window().Formula(), fkSumma, {10, 10, 40, 60});
    Window().Session().MarkUnsaved();

    dialogs_.AnswerMessage(kResultCancel);  // the changes: neither saved nor lost
    ChooseRecent("&2 ");
    EXPECT_EQ(Window().Session().FileName(), File("second.frm"));
    EXPECT_EQ(Window().Formula().ItemCount(), 2);

    dialogs_.AnswerMessage(kResultNo);
    ChooseRecent("&2 ");
    EXPECT_EQ(Window().Session().FileName(), first);
    EXPECT_EQ(Window().Formula().ItemCount(), 1);
    EXPECT_FALSE(Window().Session().IsModified());
    EXPECT_TRUE(RecentCaptions().value(0).endsWith("a && b.frm")) << "reopened, it comes first";
}

TEST_F(RecentFiles, AMissingFileIsTakenOffWithAMessage)
{
    Start();
    OpenThroughMenu(FormulaFile("gone.frm"));
    OpenThroughMenu(FormulaFile("kept.frm"));
    ASSERT_TRUE(QFile::remove(File("gone.frm")));

    dialogs_.AnswerMessage(kResultOk);
    ChooseRecent("&2 ");
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_EQ(dialogs_.Messages()[0].Text,
              File("gone.frm") + " nem található, ezért kikerült a legutóbbi fájlok közül.");
    EXPECT_EQ(Window().Session().FileName(), File("kept.frm"));
    EXPECT_EQ(RecentCaptions(), Captions({File("kept.frm")}));
}

// Saving and the file named on the command line count as opening does.
TEST_F(RecentFiles, TheListOutlivesTheWindowAndClearingEmptiesItForGood)
{
    start_.StartFile = FormulaFile("started.frm");
    Start();
    AddItem(Window().Formula(), fkSumma, {10, 10, 40, 60});
    dialogs_.ChooseFile(File("saved.frm"));
    ASSERT_TRUE(Window().SaveAsClick());
    const QStringList expected = Captions({File("saved.frm"), File("started.frm")});
    EXPECT_EQ(RecentCaptions(), expected);

    Restart();
    EXPECT_EQ(RecentCaptions(), expected);

    ChooseMenuItem(Action("mmClearRecent"));
    EXPECT_EQ(RecentCaptions(), Captions({}));
    EXPECT_FALSE(Action("mmClearRecent")->isEnabled());
    Restart();
    EXPECT_EQ(RecentCaptions(), Captions({}));
}

}  // namespace
