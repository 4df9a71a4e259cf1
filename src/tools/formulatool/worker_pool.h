#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// The processors this process may run on, as sched_getaffinity gives them (a taskset or a
// container's share), not the machine's: the workers a batch starts when not told.
unsigned UsableProcessors();
// The workers asked for, or one a usable processor.
unsigned WorkerCount(std::optional<int> asked);

// Runs job(0) to job(count - 1) on a pool of worker threads. Prints the failure line a job
// returns on standard error as it fails, and the count done out of the total while standard
// error is a terminal. Returns the number of jobs that failed.
size_t RunOnWorkers(size_t count, unsigned workers, const std::function<std::optional<std::string>(size_t)>& job);
