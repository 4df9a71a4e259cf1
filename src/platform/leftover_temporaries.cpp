#include "platform/leftover_temporaries.h"

#include "platform/file_descriptor.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <cerrno>
#include <charconv>
#include <climits>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kMark = ".tmp-";

// Digits as std::to_string writes them: no sign, no leading zero.
std::optional<unsigned long> PlainNumber(std::string_view digits)
{
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0'))
        return std::nullopt;
    unsigned long value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// The process that a name says wrote it as a temporary; none for a name of any other shape.
std::optional<pid_t> TemporaryWriter(std::string_view name)
{
    const size_t mark = name.rfind(kMark);
    if (mark == std::string_view::npos || mark == 0)
        return std::nullopt;
    const std::string_view rest = name.substr(mark + kMark.size());
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const std::optional<unsigned long> pid = PlainNumber(rest.substr(0, dash));
    const std::optional<unsigned long> count = PlainNumber(rest.substr(dash + 1));
    if (!pid || !count || *pid == 0 || *pid > INT_MAX || *count > UINT_MAX)
        return std::nullopt;
    return static_cast<pid_t>(*pid);
}

bool IsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

bool IsUsersRegularFile(const struct stat& info) { return S_ISREG(info.st_mode) && info.st_uid == ::geteuid(); }

// A writer holds its temporary locked while it writes, which tells also a writer that another
// machine or a container runs, where its process number means nothing. Devices and links are
// never opened; the file stays locked while it is removed.
void RemoveIfLeftover(int folder, const char* name)
{
    struct stat named {};
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !IsUsersRegularFile(named))
        return;
    const FileDescriptor file(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (file.get() < 0 || ::fstat(file.get(), &opened) != 0 || opened.st_ino != named.st_ino ||
        opened.st_dev != named.st_dev || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
        return;
    ::unlinkat(folder, name, 0);
}

void RemoveLeftoversIn(const std::filesystem::path& folder)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.c_str()), ::closedir);
    if (!entries)
        return;
    const int fd = ::dirfd(entries.get());
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::optional<pid_t> writer = TemporaryWriter(entry->d_name);
        if (writer && IsGone(*writer))
            RemoveIfLeftover(fd, entry->d_name);
    }
}

bool FirstVisit(const std::filesystem::path& folder)
{
    static std::mutex mutex;
    static std::set<std::filesystem::path> visited;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error).lexically_normal();
    const std::lock_guard lock(mutex);
    return visited.insert(absolute).second;
}

}  // namespace

std::filesystem::path TemporaryName(const std::filesystem::path& target, pid_t pid, unsigned count)
{
    std::filesystem::path name = target;
    name += std::string(kMark) + std::to_string(pid) + "-" + std::to_string(count);
    return name;
}

void RemoveLeftoverTemporaries(const std::filesystem::path& folder) noexcept
{
    try {
        if (FirstVisit(folder))
            RemoveLeftoversIn(folder);
    } catch (const std::bad_alloc&) {
        // leftovers are only tidied: without the memory for it, the writing goes on all the same
    }
}
