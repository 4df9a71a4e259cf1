// Batch export of 1,000 formulas to PNG by formulatool: on one worker, on two, and against
// 1,000 runs of the single-file command. The formulas and the pictures "on disk" lie beside the
// build.
#include "bench_summary.h"

#include "formula/formula_document.h"
#include "platform/text_file.h"
#include "process_runs.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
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
        auto item = TmFormula::InitNewItem(x, y, static_cast<TFormulaKind>(text ? fkText : pick(fkSqr, fkInt)));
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

// The formula files, written once into a folder of their own beside the build, on the disk (the
// temporary folder is often memory), that goes at exit.
class Formulas {
public:
    Formulas()
    {
        std::string pattern = (fs::path(BENCH_OUTPUT_DIR) / "batch_export_bench.XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        dir_ = pattern;
        std::mt19937 random(1250);
        for (int i = 0; i < kFormulas; ++i) {
            const fs::path path = dir_ / ("f" + std::to_string(i) + ".frm");
            std::error_code error;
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

// A batch flushes its pictures to the disk once, at its end: on disk that one flush is all a
// batch should add to the work of the workers alone, which pictures written to memory show.
fs::path OutputFolder(bool inMemory)
{
    const fs::path memory = "/dev/shm";
    if (inMemory && fs::is_directory(memory))
        return memory / ("batch_export_bench." + std::to_string(::getpid()));
    return TheFormulas().Dir() / "out";
}

void BM_Batch(benchmark::State& state)
{
    const Formulas& formulas = TheFormulas();
    const fs::path out = OutputFolder(state.range(1) == 1);
    std::vector<std::string> args = {
        kTool, "export", "--format", "png", "--jobs", std::to_string(state.range(0)), "--out-dir", out.string()};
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
    fs::remove_all(out);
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

// The machine is shared and the pictures go to the disk: the fastest of nine runs is taken,
// of the batches and of the 1,000 single runs alike, so that neither side is a luckier sample.
constexpr int kRepetitions = 9;
BENCHMARK(BM_Batch)
    ->ArgNames({"workers", "in_memory"})
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleRuns)->Iterations(1)->Repetitions(kRepetitions)->UseManualTime()->Unit(benchmark::kMillisecond);

void PrintSummary(const SummaryReporter& reporter)
{
    const char* const places[] = {"on disk", "in memory"};
    std::printf("\n1,000 formulas to PNG, wall time (CPU time of the process):\n");
    for (int inMemory = 0; inMemory < 2; ++inMemory) {
        const std::string one = "BM_Batch/workers:1/in_memory:" + std::to_string(inMemory);
        const std::string two = "BM_Batch/workers:2/in_memory:" + std::to_string(inMemory);
        std::printf("pictures %s: one worker %.2f s (%.2f s), two workers %.2f s (%.2f s)\n", places[inMemory],
                    reporter.Seconds(one), reporter.LeastCounter(one, "cpu_s"), reporter.Seconds(two),
                    reporter.LeastCounter(two, "cpu_s"));
        PrintSpeedUp((std::string("two workers against one, pictures ") + places[inMemory]).c_str(),
                     reporter.Ratio(one, two), 1.7);
    }
    PrintRatio("one worker, pictures on disk against in memory",
               reporter.Ratio("BM_Batch/workers:1/in_memory:0", "BM_Batch/workers:1/in_memory:1"), 1.3);
    const std::string two = "BM_Batch/workers:2/in_memory:0";
    std::printf("1,000 single runs, the fastest of %d: %.2f s (%.2f s)\n", kRepetitions,
                reporter.Seconds("BM_SingleRuns"), reporter.LeastCounter("BM_SingleRuns", "cpu_s"));
    PrintSpeedUp("two workers against 1,000 single runs, on disk", reporter.Ratio("BM_SingleRuns", two), 20);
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
