// formulatool export as a whole process, against a minimal Qt program that writes a picture.
#include "bench_summary.h"

#include "process_bench.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string kBin = BIN_DIR;
const std::string kData = DATA_DIR;
// Both outputs have fixed names, so each repetition writes to the same path and main has only two
// files to remove.
constexpr const char* kToolOutput = "/tmp/bench_export_process_tool.bmp";
constexpr const char* kMinimalOutput = "/tmp/bench_export_process_minimal.bmp";

void BM_ExportProcess(benchmark::State& state)
{
    TimeProcessRuns(state, {kBin + "/formulatool", "export", "--library", kData + "/LIB/Alap.Tlb",
                            kData + "/examples/every-kind.frm", kToolOutput});
}

void BM_MinimalQtProcess(benchmark::State& state)
{
    // The floor also starts a Qt process and writes one picture, so what the tool takes beyond it
    // is the work of its own export.
    TimeProcessRuns(state, {kBin + "/minimal_qt_export", kMinimalOutput});
}

// One process a run and the fastest of twenty: start-up is most of what is measured.
BENCHMARK(BM_ExportProcess)->Iterations(1)->Repetitions(20)->UseManualTime()->Unit(benchmark::kMillisecond);
// Manual time makes the reporter keep wall time for both benchmarks; CPU time has to travel as a
// counter.
BENCHMARK(BM_MinimalQtProcess)->Iterations(1)->Repetitions(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void PrintSummary(const SummaryReporter& reporter)
{
    // LeastCounter returns 0 for a benchmark that was filtered out.
    const double exportCpu = reporter.LeastCounter("BM_ExportProcess", "cpu_ms");
    const double minimalCpu = reporter.LeastCounter("BM_MinimalQtProcess", "cpu_ms");
    std::printf("\nexport of every-kind.frm: %.1f ms wall, %.1f ms CPU\n", reporter.Seconds("BM_ExportProcess") * 1e3,
                exportCpu);
    std::printf("floor, a minimal Qt program writing a BMP: %.1f ms wall, %.1f ms CPU\n",
                reporter.Seconds("BM_MinimalQtProcess") * 1e3, minimalCpu);
    PrintRatio("export process by wall time", reporter.Ratio("BM_ExportProcess", "BM_MinimalQtProcess"), 1.2);
    // Ratio covers wall time only, so the CPU ratio is worked out here: 66 ms against 60 ms gives
    // 1.1, within the goal. A missing floor gives 0, printed as "not measured".
    PrintRatio("export process by CPU time", minimalCpu > 0 ? exportCpu / minimalCpu : 0, 1.2);
}

}  // namespace

int main(int argc, char** argv)
{
    SummaryReporter reporter;
    if (!RunInterleaved(argc, argv, reporter))
        return 1;
    PrintSummary(reporter);
    std::remove(kToolOutput);
    std::remove(kMinimalOutput);
    return 0;
}
