// The picture of a 100,000-item formula whose texts take many sizes and styles, against the same
// formula with every text in one size and style: the texts' fonts should cost little beside
// the drawing itself.
#include "bench_summary.h"
#include "large_formula.h"
#include "offscreen_bench_main.h"
#include "picture_encoding.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct Drawing {
    TmFormula Formula;
    SignList Signs;
};

// The large formula framed, its texts in many fonts or in one per family.
std::unique_ptr<Drawing> MakeDrawing(bool oneFont)
{
    auto drawing = std::make_unique<Drawing>();
    BuildLargeFormula(drawing->Formula, drawing->Signs);
    for (int i = 0; oneFont && i < drawing->Formula.ItemCount(); ++i) {
        TFormulaItem& item = *drawing->Formula.GetItem(i);
        item.FontSize = 12;
        item.Bold = false;
        item.Italic = false;
    }
    drawing->Formula.EnsureFrame();
    return drawing;
}

const TmFormula& TheFormula(bool oneFont)
{
    static const std::unique_ptr<Drawing> drawings[] = {MakeDrawing(false), MakeDrawing(true)};
    return drawings[oneFont ? 1 : 0]->Formula;
}

void BM_ExportLarge(benchmark::State& state)
{
    const TmFormula& formula = TheFormula(state.range(1) == 1);
    EncodeEachIteration(state, formula, {static_cast<PictureFormat>(state.range(0)), 1, nullptr});
}

BENCHMARK(BM_ExportLarge)
    ->ArgNames({"format", "one_font"})
    ->ArgsProduct({{static_cast<int>(PictureFormat::Bmp), static_cast<int>(PictureFormat::Svg)}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5);

std::string Name(PictureFormat format, bool oneFont)
{
    return "BM_ExportLarge/format:" + std::to_string(static_cast<int>(format)) + "/one_font:" + (oneFont ? "1" : "0");
}

void PrintSummary(const SummaryReporter& reporter)
{
    std::printf("\n%d items, CPU time of the picture:\n", kLargeFormulaItems);
    for (const auto& [format, label] : {std::pair{PictureFormat::Bmp, "BMP"}, std::pair{PictureFormat::Svg, "SVG"}}) {
        const std::string many = Name(format, false);
        const std::string one = Name(format, true);
        std::printf("%s: texts in many fonts %.0f ms, in one font %.0f ms\n", label, reporter.Seconds(many) * 1e3,
                    reporter.Seconds(one) * 1e3);
        PrintRatio((std::string(label) + " with texts in many fonts against one font").c_str(),
                   reporter.Ratio(many, one), 1.15);
    }
}

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv, PrintSummary); }
