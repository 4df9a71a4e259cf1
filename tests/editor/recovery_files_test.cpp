// Recovery copies on disk: their text, whose they are, which ones are offered, and the writer.
#include "common/temp_config_dirs.h"
#include "editor/recovery_file.h"
#include "editor/recovery_folder.h"
#include "editor/recovery_writer.h"
#include "platform/text_file.h"
#include "recovery_window_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <future>

namespace fs = std::filesystem;

namespace {

// Follows a recovery copy from its bytes to the offer made at start-up and to the writer that
// produces it. A copy is a head, which names the owning process, its program, the file and the
// time, followed by the formula text; CopyBytes joins the two for the reader and folder tests. The
// file name repeats the owner's number and start, and the folder scan asks a callback whether that
// owner still runs. The writer works in the background, so its tests wait for it, destroy it or
// block on its report before they check the result.
TextLines FormulaLines()
{
    TextLines lines;
    for (const char* line :
         {"%HEAD", "Nimbrosa Formula version: 1.10", "WorkFile", "%PROP", "10_10_T_", "Times New Roman_", "Symbol_",
          "%Item", "14_", "10_10_60_20_", "_", "0_0_F_F_F_", "0_0_0_"})
        lines.push_back(line);
    return lines;
}

// The file name holds an accent, a line break and a backslash on purpose: the head is made of
// lines, so a break written unescaped would cut the File entry in two.
TRecoveryHead SomeHead(TProcessStamp owner = {4321, 987654})
{
    return {owner, "formula-editor", "/home/ana/képlet\r\nmásik\\sor.frm", 0, 1718000000};
}

std::string CopyBytes(const TRecoveryHead& head, const TextLines& formula)
{
    return RecoveryHeadText(head) + formula.Bytes();
}

// Returns void because ASSERT_TRUE needs that. A failure ends this helper only, and the calling
// test goes on.
void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::error_code error;
    ASSERT_TRUE(WriteFileAtomically(path, bytes, error)) << error.message();
}

TEST(RecoveryFile, ReadsBackTheHeadAndTheFormulaTextExactly)
{
    TRecoveryHead oddProgram = SomeHead();
    oddProgram.Program = "editor\\2\r\nnext";  // a process may name itself anything
    for (const TRecoveryHead& head : {SomeHead(), oddProgram}) {
        const std::optional<TRecoveryCopy> copy = ReadRecoveryCopy(CopyBytes(head, FormulaLines()));
        ASSERT_TRUE(copy) << head.Program;
        EXPECT_EQ(copy->Head, head);
        EXPECT_EQ(copy->Formula, FormulaLines());
    }
    // Pins the written form of the time: 1718000000 seconds since 1970, given in UTC.
    EXPECT_NE(RecoveryHeadText(SomeHead()).find("Time=2024-06-10T06:13:20Z\r\n"), std::string::npos);
}

TEST(RecoveryFile, RefusesAHeadThatIsCutOrWrong)
{
    const std::string whole = CopyBytes(SomeHead(), FormulaLines());
    // Removes the first occurrence. The part must be in the text, or erase throws because find
    // gave npos; replaced below has the same need.
    const auto without = [&whole](const std::string& part) {
        std::string bytes = whole;
        bytes.erase(bytes.find(part), part.size());
        return bytes;
    };
    const auto replaced = [&whole](const std::string& part, const std::string& by) {
        std::string bytes = whole;
        bytes.replace(bytes.find(part), part.size(), by);
        return bytes;
    };
    // Apart from the empty and the cut text, each case spoils a single spot of a good copy, so
    // nothing else can cause the refusal. Pid=43x1, for example, must not pass as 43.
    struct Case {
        const char* Name;
        std::string Bytes;
    } cases[] = {
        {"empty", ""},
        {"no head tag", without("[Recovery]\r\n")},
        {"no formula tag", without("[Formula]\r\n")},
        {"no pid", without("Pid=4321\r\n")},
        {"pid not a number", replaced("Pid=4321", "Pid=43x1")},
        {"time not a time", replaced("Time=2024-06-10T06:13:20Z", "Time=yesterday")},
        {"line without a value", replaced("Host=0", "Host")},
        {"bad escape", replaced("File=", "File=\\q")},
        {"cut in the head", whole.substr(0, 40)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ReadRecoveryCopy(c.Bytes)) << c.Name;
}

TEST(RecoveryFile, NamesItsOwner)
{
    const TProcessStamp owner{4321, 987654};
    EXPECT_EQ(RecoveryFileName(owner), "4321-987654.frm-recovery");
    EXPECT_EQ(OwnerOfRecoveryFile(RecoveryFileName(owner)), owner);
    // 0-5 and -4-5 are refused because a process number must be positive. The name ending in
    // .unreadable is refused too, which keeps a file set aside from counting as a copy again.
    for (const char* name : {"4321.frm-recovery", "x-1.frm-recovery", "0-5.frm-recovery", "4321-987654.frm",
                             "-4-5.frm-recovery", "4321-987654.frm-recovery.unreadable"})
        EXPECT_FALSE(OwnerOfRecoveryFile(name)) << name;
}

TEST(RecoveryOwner, RunsOnlyAsTheSameProcessOfTheSameProgram)
{
    const TProcessStamp own = OwnProcessStamp();
    const std::string program = ProcessProgramName(own.Pid);
    ASSERT_FALSE(program.empty());
    // The system gives process numbers out again, so the start has to match as well: the same
    // number with Start + 1 is another process. When the program's name is empty only the stamp
    // decides, and the owner counts as running.
    struct Case {
        const char* Name;
        TProcessStamp Owner;
        std::string Program;
        bool Runs;
    } cases[] = {
        {"this process", own, program, true},
        {"ended process", {RecoveryWindowTest::EndedProcess(), own.Start}, program, false},
        {"number given to a later process", {own.Pid, own.Start + 1}, program, false},
        {"running process of another program", own, "formula-editor-other", false},
        {"running process of a program not known", own, "", true},
        {"no such number", {0, 0}, program, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProcessRunsAs(c.Owner, c.Program), c.Runs) << c.Name;
}

class RecoveryFolderTest : public testing::Test {
protected:
    fs::path Folder() const { return fs::path(folder_.path().toStdString()); }
    fs::path Copy(const TProcessStamp& owner, const std::string& bytes)
    {
        const fs::path path = Folder() / RecoveryFileName(owner);
        WriteFile(path, bytes);
        return path;
    }
    // Given to FindOrphanedCopies in place of a look at real processes: owner 100 runs, while 200
    // to 205 have ended.
    static bool Runs(const TProcessStamp& owner, const std::string&) { return owner.Pid == kRunning; }

    static constexpr int64_t kRunning = 100;
    QTemporaryDir folder_;
};

TEST_F(RecoveryFolderTest, OffersTheCopiesOfEndedEditorsAndSetsTheUnreadableAside)
{
    TRecoveryHead older = SomeHead({200, 1});
    // A minute older than the other good copy, which puts it second in the findings: the newest
    // comes first.
    older.Time -= 60;
    const fs::path olderCopy = Copy({200, 1}, CopyBytes(older, FormulaLines()));
    const fs::path newerCopy = Copy({201, 1}, CopyBytes(SomeHead({201, 1}), FormulaLines()));
    // This would not read as a copy either, yet it must stay where it is: a running owner's file
    // is left alone whatever it holds.
    const fs::path runningCopy = Copy({kRunning, 1}, "whatever a running editor writes");
    const fs::path garbage = Copy({202, 1}, "no copy at all");
    // The head is good, but the second item's fifth line is 0_0_ where the first item has
    // 0_0_F_F_F_, so the formula does not load.
    TextLines badFormula = FormulaLines();
    for (const char* line : {"%Item", "14_", "10_10_60_20_", "_", "0_0_", "0_0_0_"})
        badFormula.push_back(line);
    const fs::path unloadable = Copy({203, 1}, CopyBytes(SomeHead({203, 1}), badFormula));
    // The second item stops after three of the six lines that the first one has, as if the end of
    // the text were lost.
    TextLines cutFormula = FormulaLines();
    for (const char* line : {"%Item", "14_", "10_10_60_20_"})
        cutFormula.push_back(line);
    const fs::path cut = Copy({204, 1}, CopyBytes(SomeHead({204, 1}), cutFormula));
    TextLines noFormula;
    for (const char* line : {"VERSION 5.00", "Begin VB.Form Form1", "End"})
        noFormula.push_back(line);
    const fs::path notAFormula = Copy({205, 1}, CopyBytes(SomeHead({205, 1}), noFormula));
    // The content is a good copy, but the name gives no owner to ask about, so it is set aside
    // too.
    const fs::path strangeName = Folder() / "someone.frm-recovery";
    WriteFile(strangeName, CopyBytes(SomeHead(), FormulaLines()));
    // Without the recovery suffix a file is neither offered nor set aside.
    WriteFile(Folder() / "notes.txt", "not a copy");

    const TRecoveryFindings found = FindOrphanedCopies(Folder(), Runs);

    ASSERT_EQ(found.Orphaned.size(), 2u);
    EXPECT_EQ(found.Orphaned[0].Path, newerCopy);
    EXPECT_EQ(found.Orphaned[1].Path, olderCopy);
    EXPECT_EQ(found.Orphaned[1].Copy.Head, older);
    // Sorted because the order of the files set aside is not part of the check; the expected names
    // are already in order, 202 to 205 and then someone.
    std::vector<fs::path> setAside = found.SetAside;
    std::ranges::sort(setAside);
    // Each name is copied before += appends to it, so the original paths stay unchanged.
    const std::vector<fs::path> expected = {fs::path(garbage) += ".unreadable", fs::path(unloadable) += ".unreadable",
                                            fs::path(cut) += ".unreadable", fs::path(notAFormula) += ".unreadable",
                                            fs::path(strangeName) += ".unreadable"};
    EXPECT_EQ(setAside, expected);
    for (const fs::path& path : expected)
        EXPECT_TRUE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::exists(runningCopy));
    // what was set aside is never offered again, nor set aside twice
    const TRecoveryFindings again = FindOrphanedCopies(Folder(), Runs);
    EXPECT_EQ(again.Orphaned.size(), 2u);
    EXPECT_TRUE(again.SetAside.empty());
}

TEST_F(RecoveryFolderTest, AClaimedCopyIsTheClaimersAndCannotBeClaimedTwice)
{
    const fs::path copy = Copy({200, 1}, CopyBytes(SomeHead({200, 1}), FormulaLines()));
    std::error_code error;
    // Claiming moves the file to a name made from the claimer's stamp, here 100-7.
    ASSERT_TRUE(ClaimCopy(copy, {kRunning, 7}, error)) << error.message();
    EXPECT_TRUE(fs::exists(Folder() / RecoveryFileName({kRunning, 7})));
    EXPECT_FALSE(ClaimCopy(copy, {kRunning + 1, 7}, error));
    // Had the file stayed under 200-1 it would be found here, since that owner has ended; under
    // 100-7 its owner runs.
    EXPECT_TRUE(FindOrphanedCopies(Folder(), Runs).Orphaned.empty());
}

TEST(RecoveryFolderPlace, FollowsTheStateFolder)
{
    const TempConfigDirs dirs;
    EXPECT_EQ(RecoveryFolder(), fs::path(dirs.StateFolder().toStdString()) / "formula-editor" / "recovery");
    // A relative XDG_STATE_HOME counts as not set, so the folder falls back to the one under the
    // home folder.
    qputenv("XDG_STATE_HOME", "relative/state");
    EXPECT_EQ(RecoveryFolder(), fs::path(QDir::homePath().toStdString()) / ".local/state/formula-editor/recovery");
}

class RecoveryWriterTest : public testing::Test {
protected:
    // The sub folder does not exist at first, so the writer has to make it.
    fs::path Target() const { return fs::path(folder_.path().toStdString()) / "sub" / "copy.frm-recovery"; }
    std::string Read() const
    {
        std::error_code error;
        // The marker tells a missing file from an empty one.
        return ReadFileBytes(Target(), error).value_or("<none>");
    }
    static std::shared_ptr<const TFormulaSnapshot> Snapshot(const TextLines& lines)
    {
        return std::make_shared<const TFormulaSnapshot>(TFormulaSnapshot{lines});
    }

    QTemporaryDir folder_;
    std::vector<std::error_code> results_;
    // Guards results_, as the writer may report from a thread of its own.
    std::mutex mutex_;
    // Declared last so that it is destroyed first: until it has stopped it may still use the
    // folder, the mutex and the results.
    TRecoveryWriter writer_{Target(), [this](std::error_code error) {
                                const std::lock_guard lock(mutex_);
                                results_.push_back(error);
                            }};
};

TEST_F(RecoveryWriterTest, WritesTheHeadAndTheTextThenRemovesTheFile)
{
    writer_.Write("HEAD\r\n", Snapshot(FormulaLines()));
    writer_.Wait();
    EXPECT_EQ(Read(), "HEAD\r\n" + FormulaLines().Bytes());
    writer_.Remove();
    writer_.Wait();
    EXPECT_FALSE(fs::exists(Target()));
    // One report for the write and none for the removal.
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_FALSE(results_[0]);
}

TEST_F(RecoveryWriterTest, FoldersItMakesAreTheUsersAlone)
{
    const fs::path existing = folder_.path().toStdString();
    constexpr fs::perms kShared = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec;
    // Group access is set explicitly, so that a writer changing the existing folder to owner-only
    // would be noticed.
    fs::permissions(existing, kShared);
    writer_.Write("HEAD\r\n", Snapshot(FormulaLines()));
    writer_.Wait();
    ASSERT_EQ(Read(), "HEAD\r\n" + FormulaLines().Bytes());
    EXPECT_EQ(fs::status(Target().parent_path()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(existing).permissions(), kShared) << "a folder already there stays as it was";
}

// Requests arrive faster than they can be written, so the writer may skip older ones. Whatever it
// skips, the Remove asked for before the last write must not delete C.
TEST_F(RecoveryWriterTest, TheNewestRequestWins)
{
    for (int round = 0; round < 20; ++round) {
        writer_.Write("A\r\n", Snapshot(FormulaLines()));
        writer_.Write("B\r\n", Snapshot(FormulaLines()));
    }
    writer_.Remove();
    writer_.Write("C\r\n", Snapshot(FormulaLines()));
    writer_.Wait();
    EXPECT_EQ(Read(), "C\r\n" + FormulaLines().Bytes());
}

// A window that closes asks for its last write or removal and at once lets its writer go: the
// request is still done, before the writer has even started or while it writes the one before.
TEST(RecoveryWriter, WhatIsAskedForJustBeforeItStopsIsDone)
{
    QTemporaryDir folder;
    const fs::path base = folder.path().toStdString();
    const auto formula = std::make_shared<const TFormulaSnapshot>(TFormulaSnapshot{FormulaLines()});
    const auto ignored = [](std::error_code) {};
    // Repeated because the moment at which the writer is stopped differs from round to round.
    for (int round = 0; round < 20; ++round) {
        const fs::path written = base / ("written-" + std::to_string(round));
        const fs::path removed = base / ("removed-" + std::to_string(round));
        // Put there first, so that the removal has something to remove.
        WriteFile(removed, "an earlier copy");
        {
            TRecoveryWriter writer(written, ignored);
            writer.Write("FIRST\r\n", formula);
            writer.Write("LAST\r\n", formula);
        }
        {
            TRecoveryWriter writer(removed, ignored);
            writer.Remove();
        }
        std::error_code error;
        EXPECT_EQ(ReadFileBytes(written, error).value_or("<none>"), "LAST\r\n" + FormulaLines().Bytes())
            << "round " << round;
        EXPECT_FALSE(fs::exists(removed)) << "round " << round;
    }
}

TEST(RecoveryWriter, ReportsAFolderThatCannotBeMade)
{
    QTemporaryDir folder;
    // An ordinary file takes the place of a parent folder, so the folders below it cannot be
    // created.
    const fs::path blocker = fs::path(folder.path().toStdString()) / "state";
    WriteFile(blocker, "a file where the folder should be");
    // Declared before the writer, so that it still exists when the writer reports. It takes one
    // value, which fits the single write below.
    std::promise<std::error_code> result;
    TRecoveryWriter writer(blocker / "recovery" / "copy",
                           [&result](std::error_code error) { result.set_value(error); });
    writer.Write("HEAD\r\n", std::make_shared<const TFormulaSnapshot>());
    // get() blocks until the report comes, and an error code other than zero counts as true.
    EXPECT_TRUE(result.get_future().get());
}

}  // namespace
