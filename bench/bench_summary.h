#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Prints the runs as usual and keeps each benchmark's least time per iteration over its
// repetitions: wall time for a benchmark that asks for real time, CPU time for the others.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // Seconds per iteration, by the name without its options ("BM_Load", "BM_Redraw/10000");
    // 0 when it did not run.
    double Seconds(const std::string& name) const;
    // slow's time over fast's, or 0 when either did not run.
    double Ratio(const std::string& slow, const std::string& fast) const;
    // The least value over the repetitions of one of a benchmark's counters; 0 when not reported.
    double LeastCounter(const std::string& name, const std::string& counter) const;

private:
    std::map<std::string, double> seconds_;
    std::map<std::string, double> counters_;  // by "name counter"
};

// Reads the benchmark options from the command line, the repetitions of different benchmarks
// taking turns unless it says otherwise, so that a change in the machine's load falls on all
// alike. False when the command line holds an unknown argument.
bool InitializeInterleaved(int argc, char** argv);

// InitializeInterleaved, then runs the benchmarks the command line names with the reporter.
bool RunInterleaved(int argc, char** argv, SummaryReporter& reporter);

// One line: the ratio, the goal and whether it was met; "not measured" for a ratio of 0.
void PrintRatio(const char* what, double ratio, double goal);
// The same for a speed-up, whose goal is a least one.
void PrintSpeedUp(const char* what, double speedUp, double goal);
