// Reading formulas back from their items: the TeX examples and paper formulas laid out once, then
// recognised (and written as TeX), against laying the same formulas out, in the same run.
#include "bench_summary.h"

#include "formula/formula_file.h"
#include "mathtree/tex_writer.h"
#include "recognise/recogniser.h"
#include "tex/tex_layout.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double kGoalSeconds = 100e-6;  // a formula recognised
constexpr size_t kBatch = 1200;          // formulas read back in one batch ...
constexpr double kBatchGoalSeconds = 2;  // ... within this

const SignList& Library()
{
    static const SignList signs = [] {
        SignList read;
        std::error_code error;
        if (!ReadSignLibraryFile(DATA_DIR "/LIB/Alap.Tlb", read, error))
            std::fprintf(stderr, "warning: no sign library: %s\n", error.message().c_str());
        return read;
    }();
    return signs;
}

struct Formula {
    std::string Tex;
    TFormulaFragment Laid;
    std::vector<const TFormulaItem*> Items;
};

// The formulas of both fixture files that lay out, with their items.
const std::vector<Formula>& Corpus()
{
    static const std::vector<Formula> corpus = [] {
        std::vector<Formula> formulas;
        for (const char* name : {FIXTURES_DIR "/tex_examples.txt", FIXTURES_DIR "/tex_papers.txt"}) {
            std::ifstream file(name);
            for (std::string line; std::getline(file, line);) {
                if (line.empty() || line.starts_with('#'))
                    continue;
                auto laid = LayoutTex(line, {12, true, &Library()});
                if (auto* fragment = std::get_if<TFormulaFragment>(&laid)) {
                    Formula& f = formulas.emplace_back();
                    f.Tex = line;
                    f.Laid = std::move(*fragment);
                    for (const auto& item : f.Laid.Items)
                        f.Items.push_back(item.get());
                }
            }
        }
        return formulas;
    }();
    return corpus;
}

void BM_RecogniseCorpus(benchmark::State& state)
{
    for (auto _ : state) {
        for (const Formula& f : Corpus())
            benchmark::DoNotOptimize(RecogniseItems(f.Items, f.Laid.Fonts));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Corpus().size()));
}

// The floor: laying the same formulas out from their TeX.
void BM_LayoutCorpus(benchmark::State& state)
{
    const TexLayoutOptions options{12, true, &Library()};
    for (auto _ : state) {
        for (const Formula& f : Corpus())
            benchmark::DoNotOptimize(LayoutTex(f.Tex, options));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Corpus().size()));
}

// A batch as an export of many formulas reads them back: recognised and written as TeX.
void BM_ReadBackBatch(benchmark::State& state)
{
    for (auto _ : state) {
        for (size_t i = 0; i < kBatch; ++i) {
            const Formula& f = Corpus()[i % Corpus().size()];
            benchmark::DoNotOptimize(WriteTex(RecogniseItems(f.Items, f.Laid.Fonts)));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kBatch));
}

BENCHMARK(BM_RecogniseCorpus)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_LayoutCorpus)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ReadBackBatch)->Unit(benchmark::kMillisecond)->Repetitions(3);

void PrintSummary(const SummaryReporter& reporter)
{
    const double count = static_cast<double>(Corpus().size());
    const double recognised = reporter.Seconds("BM_RecogniseCorpus") / count;
    const double laid = reporter.Seconds("BM_LayoutCorpus") / count;
    const double batch = reporter.Seconds("BM_ReadBackBatch");
    std::printf("\n%zu formulas laid out from the fixtures\n", Corpus().size());
    std::printf("floor, laying a formula out: %.1f us\n", laid * 1e6);
    std::printf("recognition = %.1f us a formula (%.1f x its floor), goal under %.0f us: %s\n", recognised * 1e6,
                laid > 0 ? recognised / laid : 0, kGoalSeconds * 1e6,
                recognised > 0 && recognised < kGoalSeconds ? "met" : "MISSED");
    std::printf("%zu formulas read back (recognised and written as TeX) = %.2f s, goal under %.0f s: %s\n", kBatch,
                batch, kBatchGoalSeconds, batch > 0 && batch < kBatchGoalSeconds ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv)
{
    // fonts need a running application; offscreen needs no display
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (Corpus().empty()) {
        std::fprintf(stderr, "cannot read the formulas of %s\n", FIXTURES_DIR);
        return 1;
    }
    // The glyph tables are made once a process, before the first formula is read.
    benchmark::DoNotOptimize(RecogniseItems(Corpus().front().Items, Corpus().front().Laid.Fonts));
    SummaryReporter reporter;
    if (!RunInterleaved(argc, argv, reporter))
        return 1;
    PrintSummary(reporter);
    return 0;
}
