#pragma once

#include <sys/types.h>
#include <filesystem>

// A file is written as a temporary beside it, named after the file, the writing process and a
// count: "x.frm.tmp-PID-N". A writer killed midway leaves its temporary behind.

std::filesystem::path TemporaryName(const std::filesystem::path& target, pid_t pid, unsigned count);

// Removes the temporaries in folder that processes no longer running left: only regular files
// of the user whose name has exactly the temporaries' shape and that no writer holds locked.
// A folder is looked through once in a process, the first time a file is written there.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder) noexcept;
