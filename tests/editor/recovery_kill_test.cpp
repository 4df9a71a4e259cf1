// An editor killed with unsaved changes: a second editor leaves its copy alone while it runs,
// and offers it once it is gone. The first editor is the program itself on an X server of the
// test's own, typed at as a user types.
#include "recovery_window_fixture.h"

#include <QProcess>
#include <QStandardPaths>

#include <csignal>

namespace {

// Runs the built editor as a child process on a private X display, while the test process itself
// plays the second editor. SetUp brings up the display, StartEditor runs the program on it,
// XDoTool sends it keys, and EditorCopy watches the recovery folder that both processes use. The
// child is killed only after its copy has appeared and a start beside it has offered nothing. This
// limit covers the waits for the display, for xdotool and for the copy.
constexpr int kStartMilliseconds = 30000;

class KilledEditor : public RecoveryWindowTest {
protected:
    void SetUp() override
    {
        RecoveryWindowTest::SetUp();
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
            GTEST_SKIP() << "needs Xvfb and xdotool";
        // The server names the free display it took on the descriptor given.
        xserver_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        ASSERT_TRUE(xserver_.waitForReadyRead(kStartMilliseconds));
        // The server writes a bare number and a line end, so a line with 99 becomes :99.
        display_ = ":" + QString::fromLatin1(xserver_.readLine()).trimmed();
    }

    void TearDown() override
    {
        // The editor goes before the display it draws on, and both are gone before the base class
        // cleans up.
        for (QProcess* process : {&editor_, &xserver_}) {
            process->kill();
            process->waitForFinished();
        }
        RecoveryWindowTest::TearDown();
    }

    void StartEditor(const QString& file)
    {
        // Starts from this process's environment, so that the child keeps its copies in the folder
        // the test watches.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display_);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        editor_.setProcessEnvironment(environment);
        editor_.start(BIN_DIR "/formula-editor", {file});
        ASSERT_TRUE(editor_.waitForStarted());
    }

    // Runs xdotool on the test's display; its output.
    QString XDoTool(const QStringList& arguments)
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display_);
        tool.setProcessEnvironment(environment);
        tool.start("xdotool", arguments);
        EXPECT_TRUE(tool.waitForFinished(kStartMilliseconds)) << arguments.join(' ').toStdString();
        return QString::fromLatin1(tool.readAllStandardOutput()).trimmed();
    }

    // The editor's copy, once it is there; the writer's temporary files beside it don't count.
    std::filesystem::path EditorCopy()
    {
        // Only the process number is known here, not the start. The dash keeps 12 from also
        // matching 123-.
        const std::string prefix = std::to_string(editor_.processId()) + "-";
        std::filesystem::path found;
        const bool appeared = QTest::qWaitFor(
            [&] {
                // With an error code, a folder that does not exist yet gives an empty listing
                // instead of an exception, and the wait goes on.
                std::error_code error;
                for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
                    const std::string name = entry.path().filename().string();
                    if (name.starts_with(prefix) && name.ends_with(kRecoverySuffix))
                        found = entry.path();
                }
                return !found.empty();
            },
            kStartMilliseconds);
        return appeared ? found : std::filesystem::path();
    }

    QProcess xserver_;
    QProcess editor_;
    QString display_;
};

TEST_F(KilledEditor, ItsChangesComeBackUnderItsFileAndSaveWritesThere)
{
    // Set before the child starts, so that it writes its copy soon after the change.
    SetInterval(1);
    const QString file = File("killed.frm");
    WriteSimpleFormulaFile(file);
    StartEditor(file);
    // --sync waits for the window to appear; if several are listed, the first line is used.
    const QString window = XDoTool({"search", "--sync", "--onlyvisible", "--pid", QString::number(editor_.processId())})
                               .section('\n', 0, 0);
    ASSERT_FALSE(window.isEmpty());
    XDoTool({"windowfocus", "--sync", window});
    XDoTool({"key", "--delay", "100", "ctrl+a", "Right", "Right"});
    const std::filesystem::path copy = EditorCopy();
    ASSERT_FALSE(copy.empty()) << "the editor wrote no copy";
    {
        // The child still runs, so this start must not offer its copy.
        const TNoModalDialog noOffer;
        Start();
    }
    EXPECT_TRUE(Exists(copy)) << "a running editor keeps its copy";
    // Closes the second editor, so that the next Start() is a new start-up that looks for copies
    // again.
    window_.reset();

    ::kill(static_cast<pid_t>(editor_.processId()), SIGKILL);
    // Also collects the ended child; until then its process number would still be taken.
    ASSERT_TRUE(editor_.waitForFinished());
    {
        TModalScript<TRecoveryDialog> script([](TRecoveryDialog& dialog) { Click(dialog, "RecoveryOpen"); });
        Start();
    }
    ASSERT_EQ(Window().Formula().ItemCount(), 1);
    // Two presses of Right move the item, but the copy may have been written between them, so any
    // place beyond 10 will do.
    const int moved = Window().Formula().GetItem(0)->Rect.Left;
    EXPECT_GT(moved, 10) << "the changes came back";
    EXPECT_TRUE(Window().Session().IsModified());
    EXPECT_EQ(Window().Session().FileName(), QFileInfo(file).absoluteFilePath());
    PressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(FileBytes(file).toStdString(), FormulaTextWithSigns(Window().Formula(), {}).Bytes());
    // The copies are removed in the background after the save, hence the wait. Both the killed
    // editor's copy and this process's own must go.
    EXPECT_TRUE(QTest::qWaitFor([&copy] { return !Exists(copy) && !Exists(OwnCopy()); }));
}

}  // namespace
