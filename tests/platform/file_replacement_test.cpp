// What a file written whole or not at all leaves behind when the disk fills up: the old file as
// it was.
#include "file_writing_fixture.h"
#include "platform/file_replacement.h"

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
    const ssize_t written = __real_pwrite(fd, bytes, left < 0 ? count : std::min(count, static_cast<size_t>(left)), offset);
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

}  // namespace
