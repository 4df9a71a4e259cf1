// Dragging on the sheet through the window's own mouse-move handler, against repainting the
// areas that the moves change and nothing else: one item, and a group of 100, among 10,000
// and 100,000 items elsewhere.
#include "bench_summary.h"
#include "offscreen_bench_main.h"
#include "silent_dialogs.h"

#include "editor/form_formula.h"
#include "editor/work_sheet.h"

#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int32_t kSheetWidth = 1600;
constexpr int32_t kSheetHeight = 1200;
constexpr int kGroupSize = 100;
// the dragged items lie in this band, the others anywhere else on a larger plane
constexpr TRect kDragBand{0, 0, 1500, 200};

bool Meets(const TRect& a, const TRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// A window whose formula holds the dragged items first, then `elsewhere` items apart from them.
struct DragScene {
    TStartValues start;
    SilentDialogs dialogs;
    std::unique_ptr<TFormFormula> window;
    std::vector<TRect> dragged;

    DragScene(int draggedCount, int elsewhere)
    {
        start.StartingUp = false;
        window = std::make_unique<TFormFormula>(start, dialogs);
        window->Sheet().SetSheetSize(kSheetWidth, kSheetHeight);
        TmFormula& formula = window->Formula();
        std::mt19937 random(1250);
        const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        for (int i = 0; i < draggedCount; ++i) {
            const int32_t x = 20 + (i % 25) * 58, y = 20 + (i / 25) * 40;
            auto item = TmFormula::InitNewItem(x, y, i % 2 ? fkSumma : fkSqr);
            item->Rect = {x, y, x + 40, y + 30};
            dragged.push_back(item->Rect);
            formula.AddItem(std::move(item));
        }
        for (int added = 0; added < elsewhere;) {
            const int32_t x = pick(0, 4000), y = pick(0, 3000);
            const TRect rect{x, y, x + pick(5, 300), y + pick(5, 200)};
            if (Meets(rect, kDragBand))
                continue;
            auto item = TmFormula::InitNewItem(x, y, static_cast<TFormulaKind>(pick(fkSqr, fkInt)));
            item->Rect = rect;
            formula.AddItem(std::move(item));
            ++added;
        }
        if (draggedCount == 1) {
            formula.SetSelIndex(1);
        } else {
            for (int i = 0; i < draggedCount; ++i)
                formula.SetSelected(i, true);
            formula.SetSelIndex(0);
        }
        window->imgWorkMouseDown(Qt::LeftButton, {}, 25, 25);
    }
};

// Built once per shape; the windows go before the application does.
std::map<std::pair<int, int>, std::unique_ptr<DragScene>>& Scenes()
{
    static std::map<std::pair<int, int>, std::unique_ptr<DragScene>> scenes;
    return scenes;
}

DragScene& SceneWith(int draggedCount, int elsewhere)
{
    auto& scene = Scenes()[{draggedCount, elsewhere}];
    if (!scene)
        scene = std::make_unique<DragScene>(draggedCount, elsewhere);
    return *scene;
}

// Moves right and back by one pixel: each move repaints the union of an item's two boxes.
void DragBackAndForth(benchmark::State& state, int draggedCount)
{
    DragScene& scene = SceneWith(draggedCount, static_cast<int>(state.range(0)));
    int64_t moves = 0;
    TWorkSheet& sheet = scene.window->Sheet();
    for (auto _ : state) {
        // each move shown before the next, as the sheet draws what changed when it is painted
        scene.window->imgWorkMouseMove(26, 25);
        sheet.Picture();
        scene.window->imgWorkMouseMove(25, 25);
        sheet.Picture();
        // the pointer placed by the drag reports its moves; they wait outside the timing
        if (++moves % 64 == 0) {
            state.PauseTiming();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(2 * state.iterations());
}

void BM_DragOne(benchmark::State& state) { DragBackAndForth(state, 1); }
void BM_DragGroup(benchmark::State& state) { DragBackAndForth(state, kGroupSize); }

// The floor: the repaints that the same moves need, of the same unions, and nothing else.
void RepaintUnions(benchmark::State& state, int draggedCount)
{
    DragScene& scene = SceneWith(draggedCount, static_cast<int>(state.range(0)));
    TmFormula& formula = scene.window->Formula();
    TBitmap sheet(kSheetWidth, kSheetHeight);
    TCanvas& canvas = sheet.Canvas();
    std::vector<TRect> unions;
    for (int i = 0; i < draggedCount; ++i)
        unions.push_back(UnionRect(formula.GetItem(i)->Rect, OffsetRect(formula.GetItem(i)->Rect, 1, 0)));
    for (auto _ : state) {
        for (int twice = 0; twice < 2; ++twice) {
            for (const TRect& area : unions)
                formula.RedrawArea(canvas, area);
        }
    }
    state.SetItemsProcessed(2 * state.iterations());
}

void BM_RepaintOneUnion(benchmark::State& state) { RepaintUnions(state, 1); }
void BM_RepaintGroupUnions(benchmark::State& state) { RepaintUnions(state, kGroupSize); }

BENCHMARK(BM_DragOne)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_RepaintOneUnion)->Arg(10000)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_DragGroup)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_RepaintGroupUnions)->Arg(10000)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void PrintSummary(const SummaryReporter& reporter)
{
    std::printf("\none item: %.1f us a move; floor, its union repainted: %.1f us\n",
                reporter.Seconds("BM_DragOne/10000") * 1e6 / 2, reporter.Seconds("BM_RepaintOneUnion/10000") * 1e6 / 2);
    PrintRatio("drag one item among 10,000", reporter.Ratio("BM_DragOne/10000", "BM_RepaintOneUnion/10000"), 1.5);
    std::printf("drag one item among 100,000 = %.2f x among 10,000\n",
                reporter.Ratio("BM_DragOne/100000", "BM_DragOne/10000"));
    std::printf("group of %d: %.1f us a move; floor, their unions repainted: %.1f us\n", kGroupSize,
                reporter.Seconds("BM_DragGroup/10000") * 1e6 / 2,
                reporter.Seconds("BM_RepaintGroupUnions/10000") * 1e6 / 2);
    PrintRatio("drag a group among 10,000", reporter.Ratio("BM_DragGroup/10000", "BM_RepaintGroupUnions/10000"), 1.5);
    std::printf("drag a group among 100,000 = %.2f x among 10,000\n",
                reporter.Ratio("BM_DragGroup/100000", "BM_DragGroup/10000"));
}

}  // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks<QApplication>(argc, argv, PrintSummary, [] { Scenes().clear(); });
}
