// One formula's picture as SVG and PDF against the same picture as a BMP, in one process.
#include "bench_summary.h"
#include "every_kind_example.h"
#include "offscreen_bench_main.h"
#include "picture_encoding.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// One body serves the three formats: the benchmark's argument is the number of a PictureFormat,
// cast back here.
void BM_Export(benchmark::State& state)
{
    TmFormula& formula = EveryKindExample().Formula;
    EncodeEachIteration(state, formula, {static_cast<PictureFormat>(state.range(0)), 1, nullptr});
}

// The argument's name becomes part of the benchmark's name, as "format:" and the number.
// PrintSummary builds the same names to find the results, so the two must change together.
BENCHMARK(BM_Export)
    ->ArgName("format")
    ->Arg(static_cast<int>(PictureFormat::Bmp))
    ->Arg(static_cast<int>(PictureFormat::Svg))
    ->Arg(static_cast<int>(PictureFormat::Pdf))
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(8);

void PrintSummary(const SummaryReporter& reporter)
{
    const std::string bmp = "BM_Export/format:" + std::to_string(static_cast<int>(PictureFormat::Bmp));
    const std::string svg = "BM_Export/format:" + std::to_string(static_cast<int>(PictureFormat::Svg));
    const std::string pdf = "BM_Export/format:" + std::to_string(static_cast<int>(PictureFormat::Pdf));
    std::printf("\nevery-kind.frm in colour: BMP %.0f us, SVG %.0f us, PDF %.0f us\n", reporter.Seconds(bmp) * 1e6,
                reporter.Seconds(svg) * 1e6, reporter.Seconds(pdf) * 1e6);
    // Only SVG gets a ratio; the PDF time is printed above for information.
    PrintRatio("SVG export against BMP export", reporter.Ratio(svg, bmp), 1.5);
}

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv, PrintSummary); }
