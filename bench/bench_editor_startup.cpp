// The editor's start-up as a whole process, until its sheet is first painted, against a minimal
// Qt program that shows the same kind of window; and what opening a 10,000-item formula adds.
#include "bench_summary.h"

#include "formula/formula_document.h"
#include "formula/formula_file.h"

#include "process_runs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

const std::string kBin = BIN_DIR;
constexpr int kLargeItemCount = 10000;

// The temporary folder: the editor's settings go there, and the large formula.
const std::filesystem::path& TempFolder()
{
    // Made on the first call and shared by all later ones, so the settings folder and the large
    // formula end up in the same place. mkdtemp overwrites the X's inside the string itself, which
    // is why the pattern is a modifiable std::string and is returned as the folder's name
    // afterwards.
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench_editor_startup.XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        return std::filesystem::path(pattern);
    }();
    return folder;
}

std::filesystem::path LargeFormulaPath() { return TempFolder() / "large.frm"; }

// Texts and Greek letters among the drawn signs, spread well beyond the visible sheet.
void WriteLargeFormula()
{
    // The last text holds the single byte F6: the escape ends there because s is not a hexadecimal
    // digit.
    static constexpr std::array<const char*, 6> kTexts = {"x", "a+b", "sin", "f(x)", "n=1", "\xF6sszeg"};
    TmFormula formula;
    formula.SetFormulaVersion(fv1_1);
    formula.Fonts() = {"Times New Roman", "Symbol"};
    // A fixed seed, so that repeated runs of the same build open the same formula and their times
    // can be compared.
    std::mt19937 random(10000);
    const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    for (int i = 0; i < kLargeItemCount; ++i) {
        // Of the rolls 0 to 99, 0 to 44 give a text, 45 to 54 a symbol and 55 to 99 a kind drawn
        // from fkSqr to fkInt: about 45, 10 and 45 in a hundred.
        const int roll = pick(0, 99);
        const auto kind = static_cast<TFormulaKind>(roll < 45 ? fkText : roll < 55 ? fkSymbol : pick(fkSqr, fkInt));
        auto item = TmFormula::InitNewItem(pick(0, 2000), pick(0, 1500), kind);
        item->Rect.Right = item->Rect.Left + pick(5, 120);
        item->Rect.Bottom = item->Rect.Top + pick(5, 80);
        if (kind == fkText || kind == fkSymbol)
            item->Text = kTexts[static_cast<size_t>(pick(0, kTexts.size() - 1))];
        formula.AddItem(std::move(item));
    }
    std::error_code error;
    if (!WriteFormulaFile(LargeFormulaPath(), formula, {}, error)) {
        std::fprintf(stderr, "%s: %s\n", LargeFormulaPath().c_str(), error.message().c_str());
        std::exit(1);
    }
}

// The caller's environment with the program told to run offscreen, keep its settings in the
// temporary folder and quit after its first paint.
const std::vector<std::string>& ProgramEnvironment()
{
    static const std::vector<std::string> environment = EnvironmentWith({
        {"QT_QPA_PLATFORM", "offscreen"},
        {"XDG_CONFIG_HOME", TempFolder().string()},
        {"FORMULA_EDITOR_QUIT_AFTER_FIRST_PAINT", "1"},
    });
    return environment;
}

// Times in seconds, one entry in each list for every run that succeeded, so both lists have the
// same length.
struct Samples {
    std::vector<double> Wall;
    std::vector<double> Cpu;
};

std::map<std::string, Samples>& AllSamples()
{
    static std::map<std::string, Samples> samples;
    return samples;
}

// Times whole processes by the clock of RunProgram rather than the library's own. A failed run
// ends the loop before anything is stored, so the samples under the key come from successful runs
// only.
void RunEach(benchmark::State& state, const std::string& key, const std::vector<std::string>& args)
{
    for (auto _ : state) {
        const ProcessRun run = RunProgram(args, ProgramEnvironment());
        if (!run.Succeeded()) {
            state.SkipWithError((args[0] + " failed or did not quit after its first paint").c_str());
            break;
        }
        // The benchmarks are registered with UseManualTime, so each iteration has to report its
        // time here.
        state.SetIterationTime(run.WallSeconds);
        AllSamples()[key].Wall.push_back(run.WallSeconds);
        AllSamples()[key].Cpu.push_back(run.CpuSeconds);
    }
}

void BM_EditorStartup(benchmark::State& state) { RunEach(state, "editor", {kBin + "/formula-editor"}); }

void BM_EditorOpenLarge(benchmark::State& state)
{
    RunEach(state, "large", {kBin + "/formula-editor", LargeFormulaPath().string()});
}

void BM_MinimalQtWindow(benchmark::State& state) { RunEach(state, "minimal", {kBin + "/minimal_qt_window"}); }

// One process a run: start-up is what is measured.
BENCHMARK(BM_EditorStartup)->Iterations(1)->Repetitions(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorOpenLarge)->Iterations(1)->Repetitions(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinimalQtWindow)->Iterations(1)->Repetitions(15)->UseManualTime()->Unit(benchmark::kMillisecond);

// An empty list gives 0, which RatioOf takes as not measured.
double Least(std::vector<double> values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

// Takes its list by value, so sorting leaves the stored samples in their order. With 15 samples it
// returns values[7]; for 1, 2, 4, 9 it returns the mean of the middle two, 3.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

void PrintFigures(const char* what, const Samples& samples)
{
    std::printf("%-34s wall min %6.1f ms, median %6.1f ms; CPU min %6.1f ms, median %6.1f ms\n", what,
                Least(samples.Wall) * 1e3, Median(samples.Wall) * 1e3, Least(samples.Cpu) * 1e3,
                Median(samples.Cpu) * 1e3);
}

// 0 stands for a missing side, which PrintRatio reports as not measured; it also keeps the
// division away from a zero divisor.
double RatioOf(double slow, double fast) { return slow > 0 && fast > 0 ? slow / fast : 0; }

void PrintSummary()
{
    // A benchmark left out by the command line gets an empty entry here. The references stay valid
    // while the next lookups insert, since a std::map does not move its elements.
    const Samples& editor = AllSamples()["editor"];
    const Samples& large = AllSamples()["large"];
    const Samples& minimal = AllSamples()["minimal"];
    std::printf("\n");
    PrintFigures("editor start-up, first sheet paint:", editor);
    PrintFigures("floor, minimal Qt window:", minimal);
    PrintFigures("editor opening 10,000 items:", large);
    PrintRatio("editor start-up by least wall time", RatioOf(Least(editor.Wall), Least(minimal.Wall)), 1.3);
    PrintRatio("editor start-up by median wall time", RatioOf(Median(editor.Wall), Median(minimal.Wall)), 1.3);
    PrintRatio("editor start-up by least CPU time", RatioOf(Least(editor.Cpu), Least(minimal.Cpu)), 1.3);
    // Without this check a missing side would count as 0 ms and the difference would be
    // meaningless.
    if (editor.Wall.empty() || large.Wall.empty()) {
        std::printf("opening 10,000 items: not measured\n");
        return;
    }
    // With least times of 180 ms and 150 ms this is 30 ms and the goal is met; exactly 50 ms
    // misses it. Only this difference decides, the median and CPU figures are printed for
    // information.
    const double added = (Least(large.Wall) - Least(editor.Wall)) * 1e3;
    std::printf(
        "opening 10,000 items adds %.1f ms by least wall time (%.1f ms by median, %.1f ms by least CPU), "
        "goal under 50 ms: %s\n",
        added, (Median(large.Wall) - Median(editor.Wall)) * 1e3, (Least(large.Cpu) - Least(editor.Cpu)) * 1e3,
        added < 50 ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv)
{
    // Comes first so that a bad argument ends the program before a temporary folder is made.
    if (!InitializeInterleaved(argc, argv))
        return 1;
    // Has to precede the benchmarks, as BM_EditorOpenLarge passes this file to the editor.
    WriteLargeFormula();
    // an untimed first run leaves the editor's settings file in place, as every later start finds it
    RunProgram({kBin + "/formula-editor"}, ProgramEnvironment());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    // Last, because the runs above read the formula and keep their settings in this folder.
    std::filesystem::remove_all(TempFolder());
    return 0;
}
