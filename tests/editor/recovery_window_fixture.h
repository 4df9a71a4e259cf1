#pragma once

#include "common/modal_script.h"
#include "editor/recovery_dialog.h"
#include "editor/recovery_folder.h"
#include "editor_window_fixture.h"

#include <QPushButton>

#include <sys/wait.h>
#include <unistd.h>

// The editor window with its recovery copies in the test's own state folder.
class RecoveryWindowTest : public EditorWindowTest {
protected:
    static std::filesystem::path Folder() { return RecoveryFolder(); }
    // This process's copy.
    static std::filesystem::path OwnCopy() { return Folder() / RecoveryFileName(OwnProcessStamp()); }
    static bool Exists(const std::filesystem::path& path) { return std::filesystem::exists(path); }

    static TRecoveryCopy ReadCopy(const std::filesystem::path& path)
    {
        std::error_code error;
        std::optional<TRecoveryCopy> copy = ReadRecoveryCopy(ReadFileBytes(path, error).value_or(""));
        EXPECT_TRUE(copy) << path << " " << error.message();
        return copy.value_or(TRecoveryCopy{});
    }

    static void SetInterval(int seconds) { UserKey().WriteInteger("Recovery_Interval", seconds); }

    // Selects everything and moves it a pixel right with the keys.
    void MoveEverything()
    {
        PressKey(Qt::Key_A, Qt::ControlModifier);
        PressKey(Qt::Key_Right);
        ASSERT_TRUE(Window().Session().IsModified());
    }

    // Another window takes the keyboard from the editor.
    void LoseFocus()
    {
        other_.show();
        other_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other_));
    }

    // Clicks a button of the recovery dialog the start-up shows.
    static void Click(TRecoveryDialog& dialog, const char* button)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }

public:
    // A number that no process has any more: the copy of an editor that was killed.
    static int64_t EndedProcess()
    {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }

protected:
    // Leaves a killed editor's copy of a formula text, belonging to file, written age seconds earlier.
    static std::filesystem::path LeaveCopy(const TextLines& formula, const QString& file, int64_t age = 0,
                                           int32_t hostLink = 0)
    {
        const TProcessStamp owner{EndedProcess(), 1};
        const TRecoveryHead head{owner, "formula-editor", file.toStdString(), hostLink, 1718000000 - age};
        const std::filesystem::path path = Folder() / RecoveryFileName(owner);
        std::error_code error;
        EXPECT_TRUE(WriteFileAtomically(path, RecoveryHeadText(head) + formula.Bytes(), error));
        return path;
    }

    QWidget other_;
};
