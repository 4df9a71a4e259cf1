// One formula's PNG at 2x and 4x against the same PNG at 1x, the sheet's exact pixels, in one process.
#include "bench_summary.h"
#include "every_kind_example.h"
#include "formula/formula_signs.h"
#include "offscreen_bench_main.h"
#include "picture_encoding.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>

namespace {

// As the export dialog writes it: carrying the formula.
void BM_ScaledPng(benchmark::State& state)
{
    LoadedExample& example = EveryKindExample();
    TmFormula& formula = example.Formula;
    const TextLines text = FormulaTextWithSigns(formula, example.Signs);
    const auto scale = static_cast<double>(state.range(0));
    const auto mode = static_cast<int>(state.range(1));
    EncodeEachIteration(state, formula, {PictureFormat::Png, mode, &text, scale, false});
}

// The example in black and white, as it is, and in colour.
BENCHMARK(BM_ScaledPng)
    ->ArgNames({"scale", "mode"})
    ->ArgsProduct({{1, 2, 4}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(8);

void PrintSummary(const SummaryReporter& reporter)
{
    for (const auto& [mode, name] : {std::pair{0, "black and white"}, std::pair{1, "colour"}}) {
        const auto at = [mode = mode](int scale) {
            return "BM_ScaledPng/scale:" + std::to_string(scale) + "/mode:" + std::to_string(mode);
        };
        std::printf("\nevery-kind.frm as PNG in %s: 1x %.0f us, 2x %.0f us, 4x %.0f us\n", name,
                    reporter.Seconds(at(1)) * 1e6, reporter.Seconds(at(2)) * 1e6, reporter.Seconds(at(4)) * 1e6);
        const std::string what = std::string("4x PNG export against 1x PNG export in ") + name;
        PrintRatio(what.c_str(), reporter.Ratio(at(4), at(1)), 4);
    }
}

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv, PrintSummary); }
