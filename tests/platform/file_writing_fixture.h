#pragma once

// Files written and read in a fresh folder of their own, by this process or by an ordinary user.
#include "platform/text_file.h"
#include "platform/write_behind_file.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>

namespace file_test {

namespace fs = std::filesystem;

// Run in a child process: a file size limit makes the writing itself fail, even for root. The
// child exits with 0 when write failed with a reason.
[[noreturn]] inline void WriteBeyondFileSizeLimit(const std::function<bool(std::error_code& error)>& write)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{8, 8};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::error_code error;
    const bool ok = write(error);
    std::_Exit(!ok && error ? 0 : 1);
}

// Bytes of every value in a long run, different for each seed.
inline std::string Pattern(size_t size, size_t seed = 0)
{
    std::string bytes(size, ' ');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + seed) / 7);
    return bytes;
}

// Writes bytes through a write-behind file in slices of many sizes, as a text is formed.
inline bool WriteBehind(WriteBehindFile& file, const fs::path& path, std::string_view bytes, std::error_code& error)
{
    if (file.Open(path, error)) {
        for (size_t slice = 1; !bytes.empty(); slice = slice * 7 % 70001 + 1) {
            file.Take(bytes.substr(0, slice));
            bytes.remove_prefix(std::min(slice, bytes.size()));
        }
        if (file.Commit(error))
            return true;
    }
    return false;
}

// An ordinary user and groups that no file of the test belongs to otherwise.
constexpr uid_t kUser = 65534;
constexpr gid_t kUserGroup = 65534;
constexpr gid_t kOtherGroup = 4242;

// Runs check in a child process as the ordinary user, member of the supplementary groups
// given, and tells whether it returned true. Changing identity needs the superuser.
inline bool TrueForOrdinaryUser(const std::function<bool()>& check, const std::vector<gid_t>& groups = {})
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(kUserGroup) != 0 || ::setuid(kUser) != 0)
            std::_Exit(2);
        std::_Exit(check() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class TextFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "text_file_test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    static void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    static std::string Get(const fs::path& path)
    {
        std::error_code error;
        return ReadFileBytes(path, error).value_or("<unreadable: " + error.message() + ">");
    }
    // Names in the test folder, so that a left-over temporary shows.
    std::vector<std::string> Entries(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

}  // namespace file_test
