#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// Runs job(0) to job(count - 1) on a pool of worker threads. Prints the failure line a job
// returns on standard error as it fails, and the count done out of the total while standard
// error is a terminal. Returns the number of jobs that failed.
size_t RunOnWorkers(size_t count, unsigned workers, const std::function<std::optional<std::string>(size_t)>& job);
