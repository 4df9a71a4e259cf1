#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Times one run of the program args[0] (a path) an iteration by its wall time, and reports the
// process's own CPU time as the counter "cpu_ms": wall time is what a user waits, CPU time shows
// the program's work when other programs share the machine. A failed run stops the benchmark.
void TimeProcessRuns(benchmark::State& state, const std::vector<std::string>& args);
