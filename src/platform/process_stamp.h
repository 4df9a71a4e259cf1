#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A process as the system knows it: its number and the moment it started (in clock ticks after
// the system's start), which together name it even after the number is given to another.
struct TProcessStamp {
    int64_t Pid = 0;
    uint64_t Start = 0;
    friend bool operator==(const TProcessStamp&, const TProcessStamp&) = default;
};

TProcessStamp OwnProcessStamp();
// The start of a running process, none when no process has the number.
std::optional<uint64_t> ProcessStartTime(int64_t pid);
// The program name the system shows for a process (its "comm"), empty when it is not running.
std::string ProcessProgramName(int64_t pid);

// Whether the process of stamp still runs, as the given program unless that is empty.
bool ProcessRunsAs(const TProcessStamp& stamp, const std::string& program);
