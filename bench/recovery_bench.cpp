// A recovery copy of a 100,000-item formula: how long the interface thread is held when the copy
// is asked for (the goal: under 5 ms), against the whole write that its own thread then does.
#include "bench_summary.h"
#include "offscreen_bench_main.h"
#include "silent_dialogs.h"

#include "editor/form_formula.h"
#include "editor/recovery_file.h"
#include "editor/recovery_folder.h"
#include "editor/recovery_writer.h"
#include "editor/work_sheet.h"
#include "formula/formula_signs.h"

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <random>

namespace {

constexpr int kItems = 100000;
constexpr double kGoalSeconds = 0.005;

// The started window holding 100,000 items, the first one selected, with its copies in a
// folder of its own.
struct Scene {
    QTemporaryDir state;
    TStartValues start;
    SilentDialogs dialogs;
    std::unique_ptr<TFormFormula> window;

    Scene()
    {
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(state.path()));
        window = std::make_unique<TFormFormula>(start, dialogs);
        window->show();
        if (!QTest::qWaitFor([this] { return !start.StartingUp; }))
            std::fputs("the window did not start\n", stderr);
        TmFormula& formula = window->Formula();
        std::mt19937 random(1250);
        const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        for (int i = 0; i < kItems; ++i) {
            const int32_t x = pick(0, 4000), y = pick(0, 3000);
            auto item = TmFormula::InitNewItem(x, y, i % 2 == 0 ? fkText : fkSqr);
            item->Rect = {x, y, x + pick(5, 300), y + pick(5, 200)};
            if (i % 2 == 0)
                item->Text = "f(x)";
            formula.AddItem(std::move(item));
        }
        formula.SetSelIndex(1);
        window->Session().ResetHistory();
    }
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A nudge makes a new state to keep, then the window loses the focus, which asks for the copy:
// only the asking is timed, by the clock and by the interface thread's own processor time; the
// writing goes on meanwhile on the writer's thread.
void BM_AskForCopy(benchmark::State& state)
{
    TFormFormula& window = *TheScene().window;
    double processor = 0;
    for (auto _ : state) {
        window.FormKeyDown(Qt::Key_Right, {});
        const auto begin = std::chrono::steady_clock::now();
        const double processorBegin = ThreadSeconds();
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&window, &deactivate);
        processor += ThreadSeconds() - processorBegin;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    state.counters["thread_cpu_s"] = processor / static_cast<double>(state.iterations());
}

// The whole write of the same copy, as its thread does it.
void BM_WriteCopy(benchmark::State& state)
{
    TFormFormula& window = *TheScene().window;
    const auto snapshot = std::make_shared<const TFormulaSnapshot>(TakeSnapshot(window.Formula()));
    const std::string head = RecoveryHeadText({OwnProcessStamp(), "bench", "", 0, 0});
    TRecoveryWriter writer(RecoveryFolder() / "bench.frm-recovery", [](std::error_code) {});
    for (auto _ : state) {
        writer.Write(head, snapshot);
        writer.Wait();
    }
}

BENCHMARK(BM_AskForCopy)->Unit(benchmark::kMicrosecond)->UseManualTime()->Repetitions(5)->Iterations(20);
BENCHMARK(BM_WriteCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

void PrintSummary(const SummaryReporter& reporter)
{
    const double asking = reporter.Seconds("BM_AskForCopy");
    const double processor = reporter.LeastCounter("BM_AskForCopy", "thread_cpu_s");
    const double writing = reporter.Seconds("BM_WriteCopy");
    std::printf(
        "\nrecovery copy of %d items: the interface thread held %.3f ms (%.3f ms of its processor time), "
        "goal under %.0f ms: %s; the write on its own thread: %.1f ms\n",
        kItems, asking * 1e3, processor * 1e3, kGoalSeconds * 1e3,
        asking > 0 && asking < kGoalSeconds ? "met" : "MISSED", writing * 1e3);
}

}  // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks<QApplication>(argc, argv, PrintSummary, [] { TheScene().window.reset(); });
}
