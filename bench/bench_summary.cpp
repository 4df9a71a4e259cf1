/*
 * Turns the repetitions of each benchmark into one least time and compares such times with goals.
 * While the library runs the benchmarks it hands finished runs to ReportRuns, which fills two maps
 * that Seconds, LeastCounter and Ratio read, so these are of use only after the run. A missing
 * entry reads as 0, Ratio passes that on as 0, and the two print functions show it as "not
 * measured".
 */
#include "bench_summary.h"

#include <algorithm>
#include <cstdio>

namespace {

void KeepLeast(std::map<std::string, double>& least, const std::string& key, double value)
{
    // emplace changes nothing when the key is already there, so a first value is stored as it is
    // and only later ones are compared with it.
    const auto [it, added] = least.emplace(key, value);
    if (!added)
        it->second = std::min(it->second, value);
}

double Find(const std::map<std::string, double>& values, const std::string& key)
{
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second;
}

}  // namespace

void SummaryReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // Leaves out the aggregates, such as mean and deviation, which arrive as runs too. A small
        // deviation would otherwise be taken for the least time.
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        // The library fills time_type only for benchmarks set to real or manual time.
        const bool wallTime = !run.run_name.time_type.empty();
        const double inUnits = wallTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
        // The adjusted time is per iteration in the run's own unit, and the multiplier is the
        // number of those units in a second: 25 ms / 1000 = 0.025 s.
        const double seconds = inUnits / benchmark::GetTimeUnitMultiplier(run.time_unit);
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty())
            name += "/" + run.run_name.args;
        KeepLeast(seconds_, name, seconds);
        for (const auto& [counter, value] : run.counters)
            KeepLeast(counters_, name + " " + counter, value.value);
    }
    ConsoleReporter::ReportRuns(runs);
}

double SummaryReporter::Seconds(const std::string& name) const { return Find(seconds_, name); }

double SummaryReporter::LeastCounter(const std::string& name, const std::string& counter) const
{
    return Find(counters_, name + " " + counter);
}

double SummaryReporter::Ratio(const std::string& slow, const std::string& fast) const
{
    const double a = Seconds(slow);
    const double b = Seconds(fast);
    return a <= 0 || b <= 0 ? 0 : a / b;
}

void PrintRatio(const char* what, double ratio, double goal)
{
    if (ratio == 0) {
        std::printf("%s: not measured\n", what);
        return;
    }
    std::printf("%s = %.2f x its floor, goal within %gx: %s\n", what, ratio, goal, ratio <= goal ? "met" : "MISSED");
}

void PrintSpeedUp(const char* what, double speedUp, double goal)
{
    if (speedUp == 0) {
        std::printf("%s: not measured\n", what);
        return;
    }
    std::printf("%s = %.2fx as fast, goal at least %gx: %s\n", what, speedUp, goal, speedUp >= goal ? "met" : "MISSED");
}

bool InitializeInterleaved(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Placed ahead of the caller's own options because the last setting of a flag wins.
    args.insert(args.begin() + 1, interleave.data());
    // Counted before the closing null pointer is added, so that the null isn't taken for an
    // argument.
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    return !benchmark::ReportUnrecognizedArguments(count, args.data());
}

bool RunInterleaved(int argc, char** argv, SummaryReporter& reporter)
{
    if (!InitializeInterleaved(argc, argv))
        return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}
