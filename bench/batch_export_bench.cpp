// Batch export of 1,000 formulas to PNG by formulatool: on one worker, on two, and against
// 1,000 runs of the single-file command.
#include "bench_summary.h"

#include "formula/formula_document.h"
#include "platform/text_file.h"
#include "process_runs.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kTool = BIN_DIR "/formulatool";
constexpr int kFormulas = 1000;
constexpr const char* kTexts[] = {"x", "a+b", "sin", "f(x)", "12.5", "\xF6sszeg", "n(n+1)"};

// The text of a formula of a dozen items, half texts and half signs, inside a frame.
TextLines MakeFormula(std::mt19937& random)
{
    const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    TmFormula formula;
    formula.Fonts() = {"Times New Roman", "Symbol"};
    for (int i = 0; i < 12; ++i) {
        const bool text = i % 2 == 0;
        const int32_t x = pick(0, 260), y = pick(0, 140);
        auto item = TmFormula::InitNewItem(x, y, static_cast<uint8_t>(text ? fkText : pick(fkSqr, fkInt)));
        item->Rect = {x, y, x + pick(10, 80), y + pick(10, 60)};
        if (text)
            item->Text = kTexts[pick(0, std::size(kTexts) - 1)];
        formula.AddItem(std::move(item));
    }
    formula.EnsureFrame();
    TextLines lines;
    formula.SaveToStrings(lines);
    return lines;
}

// The formula files, written once into a folder of their own that goes at exit.
class Formulas {
public:
    Formulas()
    {
        std::string pattern = (fs::temp_directory_path() / "batch_export_bench.XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        dir_ = pattern;
        std::mt19937 random(1250);
        for (int i = 0; i < kFormulas; ++i) {
            const fs::path path = dir_ / ("f" + std::to_string(i) + ".frm");
            std::string error;
            if (!WriteTextLinesFile(path, MakeFormula(random), error))
                std::abort();
            files_.push_back(path.string());
        }
    }
    ~Formulas() { fs::remove_all(dir_); }

    const fs::path& Dir() const { return dir_; }
    const std::vector<std::string>& Files() const { return files_; }

private:
    fs::path dir_;
    std::vector<std::string> files_;
};

const Formulas& TheFormulas()
{
    static const Formulas formulas;
    return formulas;
}

void ReportCpu(benchmark::State& state, double cpuSeconds)
{
    state.counters["cpu_s"] = benchmark::Counter(cpuSeconds, benchmark::Counter::kAvgIterations);
}

void BM_Batch(benchmark::State& state)
{
    const Formulas& formulas = TheFormulas();
    std::vector<std::string> args = {kTool, "export", "--format", "png", "--jobs", std::to_string(state.range(0)),
                                     "--out-dir", (formulas.Dir() / "out").string()};
    args.insert(args.end(), formulas.Files().begin(), formulas.Files().end());
    double cpuSeconds = 0;
    for (auto _ : state) {
        const ProcessRun run = RunProgram(args);
        if (!run.Succeeded()) {
            state.SkipWithError("the batch failed");
            break;
        }
        state.SetIterationTime(run.WallSeconds);
        cpuSeconds += run.CpuSeconds;
    }
    ReportCpu(state, cpuSeconds);
}

void BM_SingleRuns(benchmark::State& state)
{
    const Formulas& formulas = TheFormulas();
    const std::string out = (formulas.Dir() / "single.png").string();
    double cpuSeconds = 0;
    for (auto _ : state) {
        double wallSeconds = 0;
        for (const std::string& file : formulas.Files()) {
            const ProcessRun run = RunProgram({kTool, "export", file, out});
            if (!run.Succeeded()) {
                state.SkipWithError("a single export failed");
                return;
            }
            wallSeconds += run.WallSeconds;
            cpuSeconds += run.CpuSeconds;
        }
        state.SetIterationTime(wallSeconds);
    }
    ReportCpu(state, cpuSeconds);
}

BENCHMARK(BM_Batch)->Arg(1)->Arg(2)->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleRuns)->Iterations(1)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void PrintSummary(const SummaryReporter& reporter)
{
    std::printf("\n1,000 formulas to PNG: one worker %.2f s, two workers %.2f s, 1,000 single runs %.2f s (wall)\n",
                reporter.Seconds("BM_Batch/1"), reporter.Seconds("BM_Batch/2"), reporter.Seconds("BM_SingleRuns"));
    PrintSpeedUp("two workers against one", reporter.Ratio("BM_Batch/1", "BM_Batch/2"), 1.7);
    PrintSpeedUp("two workers against 1,000 single runs", reporter.Ratio("BM_SingleRuns", "BM_Batch/2"), 20);
}

}  // namespace

int main(int argc, char** argv)
{
    SummaryReporter reporter;
    if (!RunInterleaved(argc, argv, reporter))
        return 1;
    PrintSummary(reporter);
    return 0;
}
