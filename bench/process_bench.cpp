/*
 * Runs the program once an iteration and hands its own measured wall time to the benchmark
 * library, which uses it only for benchmarks registered with UseManualTime.
 */
#include "process_bench.h"

#include "process_runs.h"

void TimeProcessRuns(benchmark::State& state, const std::vector<std::string>& args)
{
    double cpuSeconds = 0;
    for (auto _ : state) {
        const ProcessRun run = RunProgram(args);
        if (!run.Succeeded()) {
            state.SkipWithError((args[0] + " exited with " + std::to_string(run.ExitCode)).c_str());
            break;
        }
        state.SetIterationTime(run.WallSeconds);
        cpuSeconds += run.CpuSeconds;
    }
    // Averaged over the iterations: 0.6 s in 3 runs gives 200.
    state.counters["cpu_ms"] = benchmark::Counter(cpuSeconds * 1e3, benchmark::Counter::kAvgIterations);
}
