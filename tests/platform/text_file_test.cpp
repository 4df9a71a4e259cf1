/*
 * Tests reading and writing whole files: atomic replacement, writing behind, links, permissions
 * and failures midway. Each test works in the fixture's folder dir_, puts files there, runs one
 * operation and then compares both the bytes and the folder's list of entries, which would show a
 * temporary file left over. Tests that need other owners skip themselves unless run as the
 * superuser.
 */
#include "file_writing_fixture.h"

namespace {

using namespace file_test;

TEST_F(TextFileTest, ReadingAMissingFileOrAFolderFailsWithAReason)
{
    // A folder can be opened for reading on Linux and fails only when it is read, so it takes a
    // different path from a missing file.
    for (const fs::path& path : {dir_ / "missing.frm", dir_}) {
        std::error_code error;
        EXPECT_FALSE(ReadFileBytes(path, error)) << path;
        EXPECT_TRUE(error) << path;
        // Cleared so that the second reader has to set a reason of its own.
        error.clear();
        EXPECT_FALSE(ReadTextLinesFile(path, error)) << path;
        EXPECT_TRUE(error) << path;
    }
}

TEST_F(TextFileTest, ReadsEveryByteOfALargeFile)
{
    std::string bytes;
    // As 7 is odd, i * 7 cut to a byte runs through all 256 values before repeating, so zeros and
    // line ends are among them.
    for (int i = 0; i < 200000; ++i)
        bytes += static_cast<char>(i * 7);
    Put(dir_ / "big", bytes);
    EXPECT_EQ(Get(dir_ / "big"), bytes);
}

TEST_F(TextFileTest, WriteCreatesMissingFolders)
{
    const fs::path path = dir_ / "a" / "b" / "out.frm";
    std::error_code error;
    ASSERT_TRUE(WriteFileAtomically(path, "x\r\n", error)) << error.message();
    EXPECT_EQ(Get(path), "x\r\n");
}

TEST_F(TextFileTest, WriteReplacesTheFileKeepingItsPermissionsAndLeavesNoTemporary)
{
    const fs::path path = dir_ / "out.frm";
    // Longer than the new contents, so a file overwritten without being cut would show the old
    // tail.
    Put(path, "old contents that are longer");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    std::error_code error;
    ASSERT_TRUE(WriteFileAtomically(path, "new", error)) << error.message();
    EXPECT_EQ(Get(path), "new");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"out.frm"});
}

TEST_F(TextFileTest, WriteUnderAFileInPlaceOfAFolderFails)
{
    // A plain file takes the place of the folder to write into; it must neither be replaced nor
    // changed.
    Put(dir_ / "plain", "keep");
    std::error_code error;
    EXPECT_FALSE(WriteFileAtomically(dir_ / "plain" / "out.frm", "x", error));
    EXPECT_TRUE(error);
    EXPECT_EQ(Get(dir_ / "plain"), "keep");
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"plain"});
}

TEST_F(TextFileTest, WriteOverAFolderFailsAndRemovesItsTemporary)
{
    fs::create_directory(dir_ / "out.frm");
    // The folder's contents must survive the attempt, and the list below must hold nothing beside
    // the folder itself.
    Put(dir_ / "out.frm" / "inside", "keep");
    std::error_code error;
    EXPECT_FALSE(WriteFileAtomically(dir_ / "out.frm", "x", error));
    EXPECT_TRUE(error);
    EXPECT_EQ(Get(dir_ / "out.frm" / "inside"), "keep");
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"out.frm"});
}

TEST_F(TextFileTest, WriteThatFailsMidwayLeavesTheOldFileWhole)
{
    const fs::path path = dir_ / "out.frm";
    Put(path, "old");
    const std::string bytes(1 << 20, 'n');
    // EXPECT_EXIT runs the statement in a child process, so a limit set there does not reach the
    // later tests. The child's files are real, though, and the parent checks them at the end. Exit
    // code 0 is the child's word that its part went as expected.
    EXPECT_EXIT(
        WriteBeyondFileSizeLimit([&](std::error_code& error) { return WriteFileAtomically(path, bytes, error); }),
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(WriteBeyondFileSizeLimit([&](std::error_code& error) {
                    WriteBehindFile file;
                    return WriteBehind(file, path, bytes, error);
                }),
                testing::ExitedWithCode(0), "");
    {
        WriteBehindFile file;
        std::error_code error;
        ASSERT_TRUE(file.Open(path, error)) << error.message();
        // Bytes are taken but the write is not finished: the object goes at the closing brace, and
        // the old file must still be there.
        file.Take(bytes);
    }
    EXPECT_EQ(Get(path), "old") << "after a failure midway, and after a write let go uncommitted";
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"out.frm"});
}

TEST_F(TextFileTest, WriteBehindFileWritesWhatItTookInOrderAgainAndAgain)
{
    const fs::path path = dir_ / "out.frm";
    Put(path, "old");
    // One object serves all rounds, so state left by one file would spoil the next. 1000 bytes
    // after 3 MiB would show an old tail, and 0 must give an empty file.
    WriteBehindFile file;
    for (const size_t size : {size_t{3} << 20, size_t{1000}, size_t{0}, size_t{600000}}) {
        const std::string bytes = Pattern(size);
        std::error_code error;
        ASSERT_TRUE(WriteBehind(file, path, bytes, error)) << error.message();
        ASSERT_EQ(Get(path), bytes) << size;
    }
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"out.frm"});
}

TEST_F(TextFileTest, WriteThroughALinkReplacesTheFileItPointsTo)
{
    struct Case {
        const char* Name;
        // A relative target counts from the folder of its link. In the chain, b.frm leads to
        // files/b-link.frm, whose target "b.frm" is then files/b.frm and not the link it started
        // from.
        std::vector<std::pair<const char*, const char*>> Links;  // link, its target
        const char* Written;                                     // the name written through
        const char* Target;                                      // the file that takes the bytes
    };
    const Case cases[] = {
        {"relative link into another folder", {{"links/a.frm", "../files/a.frm"}}, "links/a.frm", "files/a.frm"},
        {"chain of links", {{"b.frm", "files/b-link.frm"}, {"files/b-link.frm", "b.frm"}}, "b.frm", "files/b.frm"},
        {"link to a file not yet there", {{"c.frm", "files/c.frm"}}, "c.frm", "files/c.frm"},
    };
    fs::create_directories(dir_ / "links");
    fs::create_directories(dir_ / "files");
    Put(dir_ / "files/a.frm", "old");
    Put(dir_ / "files/b.frm", "old");
    // A mode set by hand, checked after the loop: writing through a link must keep the permissions
    // of the file behind it.
    ASSERT_EQ(::chmod((dir_ / "files/a.frm").c_str(), 0640), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const auto& [link, target] : c.Links)
            fs::create_symlink(target, dir_ / link);
        std::error_code error;
        ASSERT_TRUE(WriteFileAtomically(dir_ / c.Written, "new", error)) << error.message();
        // The links must still be links; a rename onto the name written would have put a plain
        // file in their place.
        for (const auto& link : c.Links)
            EXPECT_TRUE(fs::is_symlink(dir_ / link.first)) << link.first;
        EXPECT_EQ(Get(dir_ / c.Target), "new");
        EXPECT_FALSE(IsReadOnlyFile(dir_ / c.Written));
    }
    EXPECT_EQ(fs::status(dir_ / "files/a.frm").permissions(), fs::perms(0640));
    // c.frm has come into being through its link, and no temporary is left beside the targets.
    EXPECT_EQ(Entries(dir_ / "files"), (std::vector<std::string>{"a.frm", "b-link.frm", "b.frm", "c.frm"}));
    EXPECT_EQ(Entries(dir_ / "links"), std::vector<std::string>{"a.frm"});
}

TEST_F(TextFileTest, WriteInPlaceWhenTheFolderTakesNoNewFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "writing as another user needs the superuser";
    const fs::path folder = dir_ / "shared";
    fs::create_directory(folder);
    // The test's folder is opened to others so that the ordinary user can reach the files. The
    // inner one stays the superuser's with 0755, so that user can create nothing there and a
    // temporary file is out of the question.
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    const fs::path own = folder / "own.frm";
    const fs::path locked = folder / "locked.frm";
    Put(own, "old contents that are longer");
    Put(locked, "locked");
    // Owning the file lets the user write its bytes although the folder takes no new names; that
    // is the one way this write can succeed.
    ASSERT_EQ(::chown(own.c_str(), kUser, kUserGroup), 0);
    ASSERT_EQ(::chmod(locked.c_str(), 0644), 0);

    EXPECT_TRUE(TrueForOrdinaryUser([&] {
        std::error_code error;
        return WriteFileAtomically(own, "new", error);
    }));
    EXPECT_TRUE(TrueForOrdinaryUser([&] {
        std::error_code error;
        return !WriteFileAtomically(locked, "new", error) && error &&
               !WriteFileAtomically(folder / "missing.frm", "new", error) && error;
    })) << "a file the user may not write, and a new one, still fail with a reason";

    // The old contents were longer, so this also shows that writing in place cuts the file to its
    // new length.
    EXPECT_EQ(Get(own), "new");
    EXPECT_EQ(Get(locked), "locked");
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"locked.frm", "own.frm"}));
}

TEST_F(TextFileTest, ReadOnlyIsWhatTheSystemAnswersForTheUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of other users and groups need the superuser";
    struct Case {
        const char* Name;
        uid_t Owner;
        gid_t Group;
        mode_t Mode;
        bool ReadOnly;
    };
    // The system asks one class only: owner, else group, else others. In the last row the user
    // owns the file, so the owner's 4 in 0464 decides and the group's write bit does not help. In
    // the third row the group is one the user is not in, leaving the others' 4.
    const Case cases[] = {
        {"writable by a supplementary group", 0, kOtherGroup, 0664, false},
        {"not writable by that group", 0, kOtherGroup, 0644, true},
        {"writable by the group of another", 0, 0, 0664, true},
        {"writable by everyone", 0, 0, 0666, false},
        {"own file", kUser, 0, 0644, false},
        {"own file without a write bit", kUser, kOtherGroup, 0464, true},
    };
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path path = dir_ / (std::string(c.Name) + ".frm");
        Put(path, "x");
        ASSERT_EQ(::chown(path.c_str(), c.Owner, c.Group), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.Mode), 0);
        // The question is put as the ordinary user with kOtherGroup as a supplementary group,
        // since the superuser would get other answers.
        EXPECT_EQ(TrueForOrdinaryUser([&] { return IsReadOnlyFile(path); }, {kOtherGroup}), c.ReadOnly);
    }
}

TEST_F(TextFileTest, AFileWithoutAnyWriteBitIsReadOnlyEvenForTheSuperuser)
{
    const fs::path path = dir_ / "marked.frm";
    Put(path, "x");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // The system lets the superuser write even to a 0444 file, so asking for access is not enough;
    // the mode bits must count too.
    EXPECT_TRUE(IsReadOnlyFile(path));
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    EXPECT_FALSE(IsReadOnlyFile(path));
    // A file that does not exist is not read-only.
    EXPECT_FALSE(IsReadOnlyFile(dir_ / "missing.frm"));
}

TEST_F(TextFileTest, LinesWrittenReadBackEqual)
{
    // The length 7 is given because the zero byte would otherwise end the text early. The bytes
    // hold an empty line, one above 0x7F, and a last line without a line end.
    const TextLines lines = TextLines::FromBytes(std::string("a\n\nb\x81\0c", 7));
    const fs::path path = dir_ / "lines.frm";
    std::error_code error;
    ASSERT_TRUE(WriteTextLinesFile(path, lines, error)) << error.message();
    EXPECT_EQ(Get(path), lines.Bytes());
    const std::optional<TextLines> back = ReadTextLinesFile(path, error);
    ASSERT_TRUE(back) << error.message();
    EXPECT_EQ(*back, lines);
}

}  // namespace
