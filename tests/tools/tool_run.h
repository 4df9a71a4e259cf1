#pragma once

// Runs the built formulatool program as a user would, and writes the files it works on.
#include "common/child_process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tool_test {

namespace fs = std::filesystem;

inline constexpr const char* kTool = BIN_DIR "/formulatool";
inline const fs::path kFixtures = FIXTURES_DIR;

using ToolRun = ProcessRun;

// A file size limit, when given, makes every file write of the program fail.
inline ToolRun RunTool(const std::vector<std::string>& args, std::optional<rlim_t> fileSizeLimit = std::nullopt)
{
    return RunProgram(kTool, args, [fileSizeLimit] {
        if (fileSizeLimit) {
            // By default SIGXFSZ kills the process at the limit. Ignored, which survives exec, it
            // lets the write fail with an error the program can report.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{*fileSizeLimit, *fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
    });
}

// Runs the program with its standard input read from the file: the file itself, or a pipe that
// a shell fills from it, as in "cat FILE | formulatool ...".
inline ToolRun RunToolReading(const std::vector<std::string>& args, const std::string& input, bool throughPipe)
{
    if (throughPipe) {
        std::vector<std::string> shell = {"-c", "input=$1; shift; cat \"$input\" | \"$@\"", "sh", input, kTool};
        shell.insert(shell.end(), args.begin(), args.end());
        return RunProgram("/bin/sh", shell);
    }
    return RunProgram(kTool, args, [&input] {
        const int fd = ::open(input.c_str(), O_RDONLY);
        if (fd < 0 || ::dup2(fd, STDIN_FILENO) < 0)
            std::_Exit(126);
    });
}

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceBounded = false;
#else
inline constexpr bool kAddressSpaceBounded = true;
#endif

// A ceiling of 512 MB on the program's memory, so that a fault shows as a failed run and not as
// a machine out of memory. AddressSanitizer's reserve needs the address space unbounded.
inline void LimitAddressSpace()
{
    if (!kAddressSpaceBounded)
        return;
    constexpr rlim_t kCeiling = rlim_t{512} << 20;
    const rlimit limit{kCeiling, kCeiling};
    ::setrlimit(RLIMIT_AS, &limit);
}

// Runs the program on a pseudo-terminal, as in a terminal window: what it wrote there, its
// standard output and error together.
inline ToolRun RunToolOnTerminal(const std::vector<std::string>& args)
{
    // The pointers refer to strings owned by kTool and args, which outlive the call; execv needs
    // the closing null pointer and does not change the text.
    std::vector<char*> argv = {const_cast<char*>(kTool)};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    int terminal = -1;
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid == 0) {
        ::execv(kTool, argv.data());
        // Reached only if execv fails; leaving at once keeps the forked copy from carrying on with
        // the test run.
        std::_Exit(127);
    }
    ToolRun run;
    if (pid < 0)
        return run;
    char chunk[4096];
    // An interrupted read is retried and appends nothing. The loop ends on zero or another error,
    // which is how Linux reports that the program's side of the terminal has closed.
    for (ssize_t got; (got = ::read(terminal, chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR);)
        run.Err.append(chunk, static_cast<size_t>(std::max<ssize_t>(got, 0)));
    ::close(terminal);
    // Waiting comes after draining the terminal, since a program blocked on a full terminal buffer
    // would never exit. One ended by a signal leaves ExitCode at its initial value.
    int status = 0;
    if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.ExitCode = WEXITSTATUS(status);
    return run;
}

inline std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// "name width" of each sign in the "signs" list of the info output, in order.
inline size_t LineCount(const std::string& text)
{
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

class FormulatoolTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "formulatool_test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Paths are relative to dir_ and include subdirectories; sorting is needed because directory
    // iteration has no defined order.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir_))
            names.push_back(fs::relative(entry.path(), dir_).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
    const std::string formula_ = kFixtures / "tool_small.frm";
    const std::string library_ = kFixtures / "tool_signs.tlb";
};

struct ItemRecord {
    int Kind;
    int Left, Top, Right, Bottom;
    std::string Color = "0_0_0_";
};

constexpr int kHLine = 8;
constexpr int kVLine = 9;
constexpr int kFrame = 16;
inline const std::string kRed = "255_0_0_";

inline std::string FormulaText(const std::vector<ItemRecord>& items)
{
    std::string text =
        "%HEAD\r\nNimbrosa Formula version: 1.00\r\nWorkFile\r\n%PROP\r\n10_10_F_\r\nTimes New Roman_\r\n";
    for (const ItemRecord& item : items) {
        text += "%Item\r\n" + std::to_string(item.Kind) + "_\r\n" + std::to_string(item.Left) + "_" +
                std::to_string(item.Top) + "_" + std::to_string(item.Right) + "_" + std::to_string(item.Bottom) +
                "_\r\n_\r\n13_F_F_F_\r\n" + item.Color + "\r\n";
    }
    return text;
}

struct PictureHeader {
    std::string Format;  // "BMP", "PNG" or "" for anything else
    uint32_t Width = 0;
    uint32_t Height = 0;
    int BitCount = 0;  // bits per pixel of a BMP
};

// Takes bytes from the most significant down, so little-endian input is read backwards: 2C 01 with
// size 2 gives 0x012C, or 300. The caller must ensure that offset + size lies within bytes, and
// size is at most 4.
inline uint32_t ReadNumber(const std::string& bytes, size_t offset, int size, bool bigEndian)
{
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        // Without the unsigned cast, a byte of 0x80 or more could turn negative and set all the
        // higher bits.
        const auto byte = static_cast<unsigned char>(bytes[offset + static_cast<size_t>(bigEndian ? i : size - 1 - i)]);
        value = value << 8 | byte;
    }
    return value;
}

// The size and depth a picture file declares in its header.
inline PictureHeader ReadPictureHeader(const fs::path& path)
{
    const std::string bytes = ReadAll(path);
    PictureHeader header;
    // The length checks come first so that the fixed offsets below stay in range; 54 bytes are the
    // two BMP headers together.
    if (bytes.size() >= 54 && bytes.starts_with("BM")) {
        header = {"BMP", ReadNumber(bytes, 18, 4, false), ReadNumber(bytes, 22, 4, false),
                  static_cast<int>(ReadNumber(bytes, 28, 2, false))};
    } else if (bytes.size() >= 24 && bytes.starts_with("\x89PNG\r\n\x1a\n")) {
        header = {"PNG", ReadNumber(bytes, 16, 4, true), ReadNumber(bytes, 20, 4, true), 0};
    }
    return header;
}

class FormulatoolExportTest : public FormulatoolTest {
protected:
    // Binary mode keeps the CRLF line ends as built, and the temporary stream closes within its
    // statement, so the file is complete before its path is returned.
    std::string Write(const std::string& name, const std::vector<ItemRecord>& items) const
    {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << FormulaText(items);
        return path;
    }
};

}  // namespace tool_test
