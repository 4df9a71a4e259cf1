// What a file written whole or not at all leaves behind when the disk fills up or a writer is
// killed: the old file as it was, and no temporary for ever.
#include "platform/file_replacement.h"
#include "file_writing_fixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <atomic>
#include <cerrno>
#include <optional>

namespace {

// Bytes that in-place writes may still put down before the next one fails as on a full disk,
// once; -1 for no such failure.
std::atomic<long long> bytesBeforeAFullDisk = -1;
// Bytes written in place so far.
std::atomic<long long> bytesWrittenInPlace = 0;

}  // namespace

// A file written over in place goes through pwrite, which this test program is linked to send
// here (--wrap), so that a write can fail midway after its room was reserved.
extern "C" ssize_t __real_pwrite(int fd, const void* bytes, size_t count, off_t offset);
extern "C" ssize_t __wrap_pwrite(int fd, const void* bytes, size_t count, off_t offset)
{
    const long long left = bytesBeforeAFullDisk.load();
    if (left == 0) {
        bytesBeforeAFullDisk = -1;
        errno = ENOSPC;
        return -1;
    }
    const ssize_t written =
        __real_pwrite(fd, bytes, left < 0 ? count : std::min(count, static_cast<size_t>(left)), offset);
    if (written > 0) {
        bytesWrittenInPlace += written;
        if (left > 0)
            bytesBeforeAFullDisk -= written;
    }
    return written;
}

namespace {

using namespace file_test;

TEST_F(TextFileTest, AFileWrittenInPlaceStaysWholeWhenTheDiskFillsUp)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "writing as another user needs the superuser";
    struct Case {
        const char* Name;
        size_t NewBytes;
        std::optional<rlim_t> FileSizeLimit;  // files may not grow past it
        long long BytesBeforeAFullDisk;       // -1 when writing does not fail midway
        int Reason;                           // 0 when the file is written
        bool Touched;                         // whether a byte of the file was written at all
    };
    const Case cases[] = {
        {"no room for the new length", size_t{1} << 20, rlim_t{65536}, -1, EFBIG, false},
        {"a write failing midway", size_t{1} << 20, std::nullopt, 100000, ENOSPC, true},
        {"a shorter text failing midway", 1000, std::nullopt, 500, ENOSPC, true},
        {"room enough", size_t{3} << 20, std::nullopt, -1, 0, true},
    };
    const fs::path folder = dir_ / "shared";
    fs::create_directory(folder);
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    const fs::path own = folder / "own.frm";
    const std::string old = Pattern(4000, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Put(own, old);
        ASSERT_EQ(::chown(own.c_str(), kUser, kUserGroup), 0);
        const std::string bytes = Pattern(c.NewBytes, 2);
        EXPECT_TRUE(TrueForOrdinaryUser([&] {
            if (c.FileSizeLimit) {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{*c.FileSizeLimit, *c.FileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            bytesBeforeAFullDisk = c.BytesBeforeAFullDisk;
            WriteBehindFile file;
            std::error_code error;
            const bool inPlace = WritesInPlace(own);
            const bool written = WriteBehind(file, own, bytes, error);
            const bool outcome = c.Reason == 0 ? written : !written && error.value() == c.Reason;
            return inPlace && outcome && (bytesWrittenInPlace > 0) == c.Touched;
        })) << "in place, with the outcome and the writes expected";
        EXPECT_TRUE(Get(own) == (c.Reason == 0 ? bytes : old)) << "the old bytes, or the new ones whole";
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"own.frm"});
        EXPECT_FALSE(WritesInPlace(own)) << "the superuser may add to any folder";
    }
}

// A process that is gone: its number is free, unless the system has given it to another since.
pid_t GoneProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        std::_Exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(TextFileTest, WritingAFileRemovesTheTemporariesThatKilledWritersLeftBesideIt)
{
    const fs::path folder = dir_ / "work";
    fs::create_directory(folder);
    const pid_t killed = ::fork();
    if (killed == 0) {
        FileReplacement file;
        std::error_code error;
        if (file.Open(folder / "killed.frm", error))
            file.Write("half a formula");
        ::raise(SIGKILL);
    }
    ASSERT_GT(killed, 0);
    ::waitpid(killed, nullptr, 0);
    const std::vector<std::string> leftover = Entries(folder);
    ASSERT_EQ(leftover, std::vector<std::string>{"killed.frm.tmp-" + std::to_string(killed) + "-1"});

    const std::string gone = std::to_string(GoneProcess());
    const std::string running = std::to_string(::getpid());
    std::vector<std::string> kept = {
        "alive.frm.tmp-" + running + "-1",  // a writer of this process, still at work
        "zero.frm.tmp-0" + gone + "-1",    "tail.frm.tmp-" + gone + "-1x",
        "short.frm.tmp-" + gone,           ".tmp-" + gone + "-1",
        "notes.tmp-" + gone + "-1.txt",    "locked.frm.tmp-" + gone + "-1",
        "folder.frm.tmp-" + gone + "-1",   "link.frm.tmp-" + gone + "-1",
    };
    for (const std::string& name : kept)
        Put(folder / name, "keep");
    fs::remove(folder / kept[7]);
    fs::create_directory(folder / kept[7]);
    fs::remove(folder / kept[8]);
    fs::create_symlink(folder / kept[0], folder / kept[8]);
    if (::geteuid() == 0) {
        kept.push_back("foreign.frm.tmp-" + gone + "-1");  // another user's
        Put(folder / kept.back(), "keep");
        ASSERT_EQ(::chown((folder / kept.back()).c_str(), kUser, kUserGroup), 0);
    }
    // a writer elsewhere, whose process number means nothing here, holds its temporary locked
    const FileDescriptor locked(::open((folder / kept[6]).c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(locked.get(), LOCK_EX), 0);

    std::error_code error;
    ASSERT_TRUE(WriteFileAtomically(folder / "saved.frm", "new", error)) << error.message();

    kept.push_back("saved.frm");
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Entries(folder), kept);
}

}  // namespace
