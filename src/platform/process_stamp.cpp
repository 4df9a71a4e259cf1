/*
 * Tells a process from a later one with the same number by pairing the number with its start time,
 * both as Linux shows them under /proc. Nothing is cached: each question reads the files again
 * through ProcFile.
 */
#include "platform/process_stamp.h"

#include <unistd.h>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// A file that cannot be opened reads as an empty string, which callers treat as no such process.
std::string ProcFile(int64_t pid, const char* name)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + name);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TProcessStamp OwnProcessStamp()
{
    const int64_t pid = ::getpid();
    return {pid, ProcessStartTime(pid).value_or(0)};
}

// Field 22 of /proc/<pid>/stat; the program name in field 2 may hold spaces and parentheses,
// so the fields are counted after its last closing parenthesis.
std::optional<uint64_t> ProcessStartTime(int64_t pid)
{
    if (pid <= 0)
        return std::nullopt;
    const std::string stat = ProcFile(pid, "stat");
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return std::nullopt;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    // The first field after the name is number 3, so the loop drops fields 3 to 21 and leaves the
    // stream before 22.
    for (int number = 3; number < 22 && fields >> field; ++number) {
    }
    uint64_t start = 0;
    if (!(fields >> start))
        return std::nullopt;
    return start;
}

std::string ProcessProgramName(int64_t pid)
{
    if (pid <= 0)
        return {};
    std::string name = ProcFile(pid, "comm");
    while (!name.empty() && name.back() == '\n')
        name.pop_back();
    return name;
}

bool ProcessRunsAs(const TProcessStamp& stamp, const std::string& program)
{
    // A process that is gone has no start time, and none equals no stamp, not even one with Start
    // 0. The program must be given as "comm" shows it, which Linux cuts to 15 characters.
    return ProcessStartTime(stamp.Pid) == stamp.Start && (program.empty() || ProcessProgramName(stamp.Pid) == program);
}
