// Files the editor must not lose: another program's ".frm", a damaged formula file, and a file
// in a folder that takes no new file, which can only be written over in place.
#include "editor_window_fixture.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// While it lives, the folder takes no new file, the superuser's neither, and its files may still
// be written. Not every file system can mark a folder so.
class UnchangeableFolder {
public:
    // Opening with O_DIRECTORY fails on anything but a folder. The descriptor is then negative,
    // the folder stays unmarked and the destructor has nothing to undo.
    explicit UnchangeableFolder(const QString& folder) : fd_(::open(PathOf(folder).c_str(), O_RDONLY | O_DIRECTORY))
    {
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags_) == 0) {
            // The flags as read stay in flags_, so the destructor can put back exactly what was
            // there. The immutable bit goes into a copy.
            int marked = flags_ | FS_IMMUTABLE_FL;
            // The call fails where the file system has no such flags or the process lacks the
            // privilege. marked_ then stays false, and a test has to ask Marked() before it relies
            // on the folder.
            marked_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &marked) == 0;
        }
    }
    ~UnchangeableFolder()
    {
        // The flags go back before the descriptor is closed, since the ioctl needs it. A folder
        // left immutable could not be emptied or removed after the test.
        if (marked_)
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would restore the flags and close the descriptor a second time.
    UnchangeableFolder(const UnchangeableFolder&) = delete;
    UnchangeableFolder& operator=(const UnchangeableFolder&) = delete;

    bool Marked() const { return marked_; }

private:
    int fd_;
    int flags_ = 0;
    bool marked_ = false;
};

class FileSafety : public EditorWindowTest {
protected:
    // The window with a formula of one item open from own.frm and a second item not yet saved.
    TFormFormula& StartWithModifiedFormula()
    {
        WriteSimpleFormulaFile(File("own.frm"));
        start_.StartFile = File("own.frm");
        TFormFormula& window = Start();
        AddItem(window.Formula(), fkHLine, {0, 40, 50, 50});
        // The item went straight into the formula and not through a command of the window, so the
        // session is told of the change by hand.
        window.Session().MarkUnsaved();
        return window;
    }

    void ExpectMessage(size_t index, int flags, const QString& text)
    {
        // A failed ASSERT leaves just this helper, and the calling test goes on with its next
        // line.
        ASSERT_LT(index, dialogs_.Messages().size());
        EXPECT_EQ(dialogs_.Messages()[index].Flags, flags);
        EXPECT_EQ(dialogs_.Messages()[index].Text, text);
    }

    // A formula file of three lines whose bytes end inside the record of the third.
    void WriteDamagedFile(const QString& name)
    {
        TmFormula formula;
        // The items lie below each other, with tops at 10, 30 and 50.
        for (int i = 0; i < 3; ++i)
            AddItem(formula, fkHLine, {10, 10 + 20 * i, 60, 20 + 20 * i});
        WriteFormulaFile(name, formula);
        QByteArray bytes = FileBytes(name);
        // The cut keeps the tag "%Item" of the last record and seven bytes after it, so two
        // records stay whole and the third breaks off.
        bytes.truncate(bytes.lastIndexOf("%Item") + 12);
        WriteBytes(name, bytes);
    }
};

TEST_F(FileSafety, AFileThatIsNoFormulaIsRefusedWithAMessageAndTheFormulaStays)
{
    // The last one carries the program's own kind of header but names itself a library, so a
    // matching header alone must not make a file a formula.
    const std::pair<const char*, QByteArray> files[] = {
        {"form.frm", "VERSION 5.00\r\nBegin VB.Form Form1\r\n   Caption = \"Form1\"\r\nEnd\r\n"},
        {"notes.frm", "just a text\r\n"},
        {"library.frm", "%HEAD\r\nNimbrosa Formula version: 1.0\r\nLibrary\r\n%PROP\r\n10_10_\r\n"},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        WriteBytes(File(name), bytes);
        TFormFormula& window = StartWithModifiedFormula();
        // Two messages come up in this order: the question about the unsaved changes, then the
        // refusal. That is why the refusal is checked at index 1.
        dialogs_.AnswerMessage(kResultNo);  // to saving the changes first
        dialogs_.ChooseFile(File(name));
        dialogs_.AnswerMessage(kResultOk);

        PressKey(Qt::Key_O, Qt::ControlModifier);

        ExpectMessage(1, kMsgIconError, File(name) + " nem képletfájl.");
        EXPECT_EQ(dialogs_.Messages()[1].Caption, "Hiba!");
        EXPECT_EQ(window.Formula().ItemCount(), 2);
        EXPECT_TRUE(window.Session().IsModified());
        EXPECT_EQ(Window().Session().FileName(), File("own.frm"));
        EXPECT_EQ(window.windowTitle(), "Képlet szerkesztő - [" + File("own.frm") + "]");

        // Saving after the refusal must go to own.frm, the name the session kept. The refused file
        // has to stay byte for byte as it was.
        PressKey(Qt::Key_S, Qt::ControlModifier);

        EXPECT_EQ(FileBytes(File(name)), bytes);
        EXPECT_FALSE(window.Session().IsModified());
    }
}

TEST_F(FileSafety, ADamagedFileOpensWithAMessageAndIsReplacedOnlyWhenChosenAgain)
{
    struct Case {
        const char* Name;
        bool Confirm;        // ConfirmOwrFrm
        const char* Chosen;  // the name given when Save asks for one; none cancels
        int Replace;         // the answer to replacing the damaged file, 0 when not asked
        bool Replaced;
    };
    // In the last two cases ConfirmOwrFrm is off, and the question about replacing the damaged
    // file must come all the same.
    const Case cases[] = {
        {"name dialog cancelled", true, nullptr, 0, false},
        {"another name", true, "other.frm", 0, false},
        {"the same name, not to be replaced", false, "damaged.frm", kResultNo, false},
        {"the same name, replaced", false, "damaged.frm", kResultYes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString damaged = File("damaged.frm");
        // The file is damaged afresh in each turn, because the last case replaces it with a whole
        // one.
        WriteDamagedFile(damaged);
        const QByteArray damagedBytes = FileBytes(damaged);
        UserKey().WriteBool("ConfirmOwrFrm", c.Confirm);
        start_.StartFile.clear();
        TFormFormula& window = Start();
        dialogs_.AnswerMessage(kResultOk);

        OpenThroughMenu(damaged);

        ExpectMessage(0, kMsgIconError,
                      damaged +
                          " sérült, csak egy része olvasható.\rMentéskor a program új fájlnevet kér, és a sérült "
                          "fájlt csak kérdés után írja felül.");
        // The two whole records must be there. Whether the broken third one yields an item is left
        // open.
        EXPECT_GE(window.Formula().ItemCount(), 2) << "what could be read is there";
        EXPECT_EQ(Window().Session().FileName(), damaged);

        AddItem(window.Formula(), fkVLine, {70, 0, 80, 50});
        window.Session().MarkUnsaved();
        c.Chosen ? dialogs_.ChooseFile(File(c.Chosen)) : dialogs_.CancelFile();
        if (c.Replace != 0)
            dialogs_.AnswerMessage(c.Replace);

        PressKey(Qt::Key_S, Qt::ControlModifier);

        // The first dialog is the one that opened the file, the second is the one Save brought up
        // although the formula has a name.
        ASSERT_EQ(dialogs_.FileDialogs().size(), 2u) << "Save asked for a name";
        EXPECT_TRUE(dialogs_.FileDialogs()[1].Saving);
        if (c.Replace != 0)
            ExpectMessage(1, kMsgIconWarning | kMsgYesNo, damaged + " fájl már létezik.\rKívánja felülírni?");
        EXPECT_EQ(dialogs_.Messages().size(), c.Replace != 0 ? 2u : 1u);
        EXPECT_EQ(FileBytes(damaged) == damagedBytes, !c.Replaced);
        // Saved means that a name was given and no question refused it: "other.frm" is written
        // without a question, "damaged.frm" after a Yes.
        const bool saved = c.Chosen && (c.Replace == 0 || c.Replaced);
        EXPECT_EQ(window.Session().IsModified(), !saved);
        if (c.Replaced) {
            window.Session().MarkUnsaved();
            PressKey(Qt::Key_S, Qt::ControlModifier);
            EXPECT_EQ(dialogs_.FileDialogs().size(), 2u) << "once replaced, the file is whole and Save asks no more";
            EXPECT_FALSE(window.Session().IsModified());
        }
        QFile::remove(damaged);
    }
}

TEST_F(FileSafety, WritingOverAFileInPlaceAsksFirst)
{
    struct Case {
        const char* Name;
        int Answer;
    };
    const Case cases[] = {
        {"cancelled", kResultNo},
        {"gone on", kResultYes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString folder = File(Slug(c.Name));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString own = folder + "/own.frm";
        const QString picture = folder + "/own.bmp";
        WriteSimpleFormulaFile(own);
        WriteBytes(picture, "old picture");
        const QByteArray ownBytes = FileBytes(own);
        start_.StartFile = own;
        TFormFormula& window = Start();
        AddItem(window.Formula(), fkHLine, {0, 40, 50, 50});
        window.Session().MarkUnsaved();
        // The formula and the picture are created before this line, since the folder takes no new
        // file afterwards. The flags are put back at the end of each turn, and also when the test
        // is skipped below.
        const UnchangeableFolder unchangeable(folder);
        if (!unchangeable.Marked())
            GTEST_SKIP() << "the file system cannot keep new files out of a folder for the superuser";
        const QString question =
            "%1 mappájába nem írható új fájl, ezért a mentés a fájlt helyben írja felül: ha közben "
            "megszakad, a fájl sérült maradhat.\rFolytatja a mentést?";
        // The answers are queued in the order of the questions: writing the formula in place,
        // replacing the picture, writing the picture in place. The first and the last are the ones
        // under test, at index 0 and 2.
        dialogs_.AnswerMessage(c.Answer);
        dialogs_.ChooseFile(picture);
        dialogs_.AnswerMessage(kResultYes);  // to replacing the picture
        dialogs_.AnswerMessage(c.Answer);

        PressKey(Qt::Key_S, Qt::ControlModifier);
        const bool written = c.Answer == kResultYes;
        // Checked before the export, because exporting adds a frame and marks the formula as
        // changed again.
        EXPECT_EQ(window.Session().IsModified(), !written);
        PressKey(Qt::Key_E, Qt::ControlModifier);

        ExpectMessage(0, kMsgIconWarning | kMsgYesNo, question.arg(own));
        ExpectMessage(2, kMsgIconWarning | kMsgYesNo, question.arg(picture));
        EXPECT_EQ(dialogs_.Messages().size(), 3u);
        EXPECT_EQ(FileBytes(own) == ownBytes, !written);
        EXPECT_EQ(FileBytes(picture).startsWith("BM"), written);
        // No helper file may be left beside the two, whichever way the question was answered.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"own.bmp", "own.frm"}));
    }
}

}  // namespace
