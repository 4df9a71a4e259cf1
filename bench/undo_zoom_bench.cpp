// Undoing a step of a 10,000-item formula against loading the same formula text, showing a
// dragged item's repaint at 400 % against the same repaint at 100 % plus scaling its pixels, and
// the same repaint drawn smoothly on a screen of two pixels a point against exact pixels at one.
#include "bench_summary.h"
#include "offscreen_bench_main.h"
#include "silent_dialogs.h"

#include "editor/form_formula.h"
#include "editor/work_sheet.h"
#include "formula/formula_snapshot.h"
#include "platform/qt_canvas.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>

namespace {

// With left edges drawn up to 4000 and top edges up to 3000, about 0.4 × 0.4, or 16 %, of the
// items start on this sheet; the others lie beyond it but still belong to the formula.
constexpr int32_t kSheetWidth = 1600;
constexpr int32_t kSheetHeight = 1200;
constexpr int kItems = 10000;
constexpr int kZoom = 4;
// a dragged root sign's two boxes, one pixel apart
constexpr TRect kDragArea{400, 300, 471, 330};

// A window holding 10,000 items over a plane larger than its sheet, the first one selected.
struct Scene {
    // start and dialogs stand ahead of window because members are destroyed in reverse order: the
    // window goes first, while what it was built with still exists.
    TStartValues start;
    SilentDialogs dialogs;
    std::unique_ptr<TFormFormula> window;

    Scene()
    {
        start.StartingUp = false;
        window = std::make_unique<TFormFormula>(start, dialogs);
        window->Sheet().SetSheetSize(kSheetWidth, kSheetHeight);
        TmFormula& formula = window->Formula();
        // The fixed seed gives the same items on each run with the same standard library, so
        // timings can be compared.
        std::mt19937 random(1250);
        const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        for (int i = 0; i < kItems; ++i) {
            const int32_t x = pick(0, 4000), y = pick(0, 3000);
            const bool text = i % 2 == 0;
            // Odd items draw one of the kinds from fkSqr to fkInt, so fkSqr must not be the larger
            // value and each number between them must be a usable kind.
            auto item = TmFormula::InitNewItem(x, y, text ? fkText : static_cast<TFormulaKind>(pick(fkSqr, fkInt)));
            // Braces evaluate from left to right, so the width is always drawn before the height.
            // In a plain call's parentheses the order would be open, and the scene could differ
            // between compilers.
            item->Rect = {x, y, x + pick(5, 300), y + pick(5, 200)};
            if (text)
                item->Text = "f(x)";
            formula.AddItem(std::move(item));
        }
        // This box ends at 470 where kDragArea ends at 471, so the area also covers the box once
        // it has moved one pixel to the right.
        formula.SetItemRect(0, {kDragArea.Left, kDragArea.Top, kDragArea.Right - 1, kDragArea.Bottom});
        formula.SetSelIndex(1);
        window->Session().ResetHistory();
    }
};

// Built on the first call and then shared by the benchmarks, so one that changes the sheet's
// settings must put them back. Being local to the function, it cannot create widgets before main
// has started.
Scene& TheScene()
{
    static Scene scene;
    return scene;
}

// One nudge recorded, then undone and redone: each applies a whole formula state.
void BM_UndoStep(benchmark::State& state)
{
    TFormFormula& window = *TheScene().window;
    // The nudge stays outside the timed loop. Google Benchmark calls this function more than once,
    // so each call adds another nudge to the shared window.
    window.FormKeyDown(Qt::Key_Right, {});
    for (auto _ : state) {
        // Undo and redo run as a pair, so each iteration ends where it began and any number of
        // iterations can follow. Asking for the picture after each counts its making in the time.
        window.findChild<QAction*>("mmUndo")->trigger();
        window.Sheet().Picture();
        window.findChild<QAction*>("mmRedo")->trigger();
        window.Sheet().Picture();
    }
    state.SetItemsProcessed(2 * state.iterations());
}

void BM_LoadSameText(benchmark::State& state)
{
    const TFormulaSnapshot snapshot = TakeSnapshot(TheScene().window->Formula());
    // The same formula is loaded again and again, so from the second iteration on a load also
    // replaces the items of the one before.
    TmFormula formula;
    for (auto _ : state)
        formula.LoadFromStrings(snapshot.Text);
    state.SetItemsProcessed(state.iterations());
}

// The area repainted and then shown: at the zoom, its pixels drawn as squares.
void RepaintShown(benchmark::State& state, int zoom)
{
    TFormFormula& window = *TheScene().window;
    TWorkSheet& sheet = window.Sheet();
    sheet.SetZoom(zoom);
    // The rectangle to render is in zoomed widget pixels while Invalidate takes sheet pixels. At
    // zoom 4 the 71 by 30 area becomes 284 by 120, starting at (1600, 1200).
    const QRect shown(kDragArea.Left * zoom, kDragArea.Top * zoom, (kDragArea.Right - kDragArea.Left) * zoom,
                      (kDragArea.Bottom - kDragArea.Top) * zoom);
    QImage screen(shown.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        // Invalidating inside the loop makes each iteration repaint the area instead of only
        // showing it again.
        sheet.Invalidate(kDragArea);
        sheet.render(&screen, QPoint(), QRegion(shown));
    }
    sheet.SetZoom(1);
}

void BM_RepaintAt400(benchmark::State& state) { RepaintShown(state, kZoom); }
void BM_RepaintAt100(benchmark::State& state) { RepaintShown(state, 1); }

// The area shown on a screen of ratio pixels a point, as exact pixels or drawn smoothly.
void RepaintOnScreen(benchmark::State& state, bool exact, int ratio)
{
    TWorkSheet& sheet = TheScene().window->Sheet();
    sheet.SetExactPixels(exact);
    const QRect shown(kDragArea.Left, kDragArea.Top, kDragArea.Right - kDragArea.Left,
                      kDragArea.Bottom - kDragArea.Top);
    QImage screen(shown.size() * ratio, QImage::Format_RGB32);
    // The image holds ratio times the points each way, 142 by 60 pixels at ratio 2. Without this
    // call the rendering would fill only its top left quarter.
    screen.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        sheet.Invalidate(kDragArea);
        sheet.render(&screen, QPoint(), QRegion(shown));
    }
    sheet.SetExactPixels(true);
}

void BM_RepaintSmoothAtRatio2(benchmark::State& state) { RepaintOnScreen(state, false, 2); }
void BM_RepaintExactAtRatio1(benchmark::State& state) { RepaintOnScreen(state, true, 1); }

void BM_ScaleAreaPixels(benchmark::State& state)
{
    const QImage& picture = BitmapImage(TheScene().window->Sheet().Picture());
    const QRect area(kDragArea.Left, kDragArea.Top, kDragArea.Right - kDragArea.Left, kDragArea.Bottom - kDragArea.Top);
    for (auto _ : state) {
        // FastTransformation repeats pixels without blending, which matches the squares the zoomed
        // sheet shows.
        QImage scaled = picture.copy(area).scaled(area.size() * kZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        benchmark::DoNotOptimize(scaled);
    }
}

BENCHMARK(BM_UndoStep)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_LoadSameText)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_RepaintAt400)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_RepaintAt100)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_ScaleAreaPixels)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_RepaintSmoothAtRatio2)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_RepaintExactAtRatio1)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void PrintSummary(const SummaryReporter& reporter)
{
    // One iteration is an undo and a redo, so half its time is one step: 12 ms an iteration gives
    // 6 ms.
    const double undo = reporter.Seconds("BM_UndoStep") / 2;
    const double load = reporter.Seconds("BM_LoadSameText");
    std::printf("\nundo of a step among %d items: %.2f ms; floor, loading the same text: %.2f ms\n", kItems, undo * 1e3,
                load * 1e3);
    // A floor of zero gives the ratio 0 instead of a division by zero.
    PrintRatio("undo a step", load > 0 ? undo / load : 0, 2.0);
    const double zoomed = reporter.Seconds("BM_RepaintAt400");
    const double floor = reporter.Seconds("BM_RepaintAt100") + reporter.Seconds("BM_ScaleAreaPixels");
    std::printf("repaint shown at 400 %%: %.1f us; floor, at 100 %% plus scaling the area: %.1f us\n", zoomed * 1e6,
                floor * 1e6);
    PrintRatio("repaint at 400 %", floor > 0 ? zoomed / floor : 0, 2.0);
    std::printf("repaint drawn smoothly at ratio 2: %.1f us; exact pixels at ratio 1: %.1f us\n",
                reporter.Seconds("BM_RepaintSmoothAtRatio2") * 1e6, reporter.Seconds("BM_RepaintExactAtRatio1") * 1e6);
    PrintRatio("smooth repaint at ratio 2", reporter.Ratio("BM_RepaintSmoothAtRatio2", "BM_RepaintExactAtRatio1"), 2.0);
}

}  // namespace

int main(int argc, char** argv)
{
    // The scene is static and outlives main, but widgets must be gone before the QApplication is,
    // so the window is given up here by hand.
    return RunOffscreenBenchmarks<QApplication>(argc, argv, PrintSummary, [] { TheScene().window.reset(); });
}
