// A save or an export that runs out of memory: a message, nothing half written, and the
// formula and the window as they were, ready for the next try.
#include "common/allocation_limit.h"
#include "editor_window_fixture.h"

namespace {

// Less than a piece of a file being written, than the rows of a large picture, than its bytes.
constexpr size_t kLargestAllocation = size_t{64} << 10;

class OutOfMemory : public EditorWindowTest {
protected:
    // A saved formula of many lines inside a large frame, then changed.
    TFormFormula& StartWithLargeFormula(int lines)
    {
        TmFormula formula;
        AddItem(formula, fkBound, {0, 0, 2000, 2000});
        WriteFormulaFile(File("own.frm"), formula);
        start_.StartFile = File("own.frm");
        TFormFormula& window = Start();
        for (int i = 0; i < lines; ++i)
            AddItem(window.Formula(), fkHLine, {10 + i % 1900, 10 + i % 1950, 60 + i % 1900, 20 + i % 1950});
        window.Session().MarkUnsaved();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }
};

TEST_F(OutOfMemory, ASaveOrAnExportThatRunsOutOfMemorySaysSoAndHarmsNothing)
{
    struct Case {
        const char* Name;
        int Lines;
        Qt::Key Key;
        const char* Picture;  // chosen in the export dialog; none for a save
        int Filter;
        int Scale;
    };
    const Case cases[] = {
        {"save of a text shorter than a block of the writer", 3, Qt::Key_S, nullptr, 0, 1},
        {"save", 100, Qt::Key_S, nullptr, 0, 1},
        {"save of a formula formed in two parts", 5000, Qt::Key_S, nullptr, 0, 1},
        {"export as a bitmap", 100, Qt::Key_E, "picture.bmp", 1, 1},
        {"export as a sharper PNG carrying the formula", 100, Qt::Key_E, "picture.png", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormFormula& window = StartWithLargeFormula(c.Lines);
        const QByteArray saved = FileBytes(File("own.frm"));
        const QString written = c.Picture ? File(c.Picture) : File("own.frm");
        if (c.Picture) {
            const TPictureSize size{c.Scale, false};
            dialogs_.ChooseFile(written, c.Filter, size);
            dialogs_.ChooseFile(written, c.Filter, size);  // the second try
        }
        dialogs_.AnswerMessage(kResultOk);

        {
            const AllocationLimit limit(kLargestAllocation);
            QTest::keyClick(&window, c.Key, Qt::ControlModifier);
        }

        ASSERT_EQ(dialogs_.Messages().size(), 1u);
        EXPECT_EQ(dialogs_.Messages()[0].Flags, kMsgIconError);
        EXPECT_EQ(dialogs_.Messages()[0].Text, written + "\rNincs elég memória.");
        EXPECT_EQ(FileBytes(File("own.frm")), saved);
        EXPECT_EQ(QDir(files_.path()).entryList(QDir::Files), QStringList{"own.frm"}) << "nothing half written";
        EXPECT_EQ(window.Formula().ItemCount(), c.Lines + 1);
        EXPECT_TRUE(window.Session().IsModified());
        EXPECT_EQ(window.windowTitle(), "Képlet szerkesztő - [" + File("own.frm") + "]");

        QTest::keyClick(&window, c.Key, Qt::ControlModifier);

        EXPECT_EQ(dialogs_.Messages().size(), 1u) << "with memory enough, the same command succeeds";
        EXPECT_EQ(window.Session().IsModified(), c.Picture != nullptr);
        EXPECT_NE(FileBytes(written), c.Picture ? QByteArray() : saved);
        QFile::remove(written);
    }
}

}  // namespace
