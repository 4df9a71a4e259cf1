#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Runs a batch's jobs on the workers as RunOnWorkers does, each job writing its picture into the
// folder without flushing it (FileSync::ByCaller), then flushes the file system that holds the
// folder once, when any picture was written. Returns the number of jobs that failed: all of them
// when that flush fails, which is told on standard error.
size_t RunBatchIntoFolder(const std::filesystem::path& folder, size_t count, unsigned workers,
                          const std::function<std::optional<std::string>(size_t)>& job);
