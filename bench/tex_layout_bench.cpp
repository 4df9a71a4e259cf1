// Laying out the TeX examples, parse and layout without drawing, against parsing them alone.
#include "bench_summary.h"

#include "tex/tex_layout.h"
#include "tex/tex_parser.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double kGoalSeconds = 200e-6;

// The formula lines of the examples file: blank lines and # comments left out.
const std::vector<std::string>& Examples()
{
    // Read on the first call and kept. A file that cannot be opened gives an empty list, which
    // main turns into an error; that check also keeps the reading out of the timed loops.
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> formulas;
        std::ifstream file(FIXTURES_DIR "/tex_examples.txt");
        for (std::string line; std::getline(file, line);) {
            if (!line.empty() && !line.starts_with('#'))
                formulas.push_back(line);
        }
        return formulas;
    }();
    return lines;
}

void BM_LayoutExamples(benchmark::State& state)
{
    const TexLayoutOptions options{12, true};
    // One iteration lays out the whole list, so its time is for all formulas together; the item
    // count set below turns it into a rate of formulas.
    for (auto _ : state) {
        for (const std::string& line : Examples())
            benchmark::DoNotOptimize(LayoutTex(line, options));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Examples().size()));
}

// The floor: reading the same lines into formula trees, which the layout starts with.
void BM_ParseExamples(benchmark::State& state)
{
    for (auto _ : state) {
        for (const std::string& line : Examples())
            benchmark::DoNotOptimize(ParseTex(line));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Examples().size()));
}

BENCHMARK(BM_LayoutExamples)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ParseExamples)->Unit(benchmark::kMillisecond)->Repetitions(5);

void PrintSummary(const SummaryReporter& reporter)
{
    // The formulas are laid out once more, outside the timing, just to count them: a result
    // holding a TFormulaFragment is laid out, anything else counts as refused.
    const TexLayoutOptions options{12, true};
    size_t laidOut = 0;
    for (const std::string& line : Examples())
        laidOut += std::holds_alternative<TFormulaFragment>(LayoutTex(line, options)) ? 1 : 0;
    // The benchmark's time covers a whole pass, so it is divided by the number of formulas: 20 ms
    // over 160 formulas would be 125 us each, within the goal. main has already made sure that the
    // count is not zero.
    const double count = static_cast<double>(Examples().size());
    const double perFormula = reporter.Seconds("BM_LayoutExamples") / count;
    std::printf("\n%zu example formulas: %zu laid out, %zu refused with a message\n", Examples().size(), laidOut,
                Examples().size() - laidOut);
    std::printf("floor, parsing alone: %.1f us a formula\n", reporter.Seconds("BM_ParseExamples") / count * 1e6);
    // A time of zero counts as missed, not as very fast.
    std::printf("parse and layout = %.1f us a formula, goal under %.0f us: %s\n", perFormula * 1e6, kGoalSeconds * 1e6,
                perFormula > 0 && perFormula < kGoalSeconds ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv)
{
    // fonts need a running application; offscreen needs no display
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (Examples().empty()) {
        std::fprintf(stderr, "cannot read %s\n", FIXTURES_DIR "/tex_examples.txt");
        return 1;
    }
    SummaryReporter reporter;
    // False ends the program before the summary, which is worked out from what reporter has
    // gathered.
    if (!RunInterleaved(argc, argv, reporter))
        return 1;
    PrintSummary(reporter);
    return 0;
}
