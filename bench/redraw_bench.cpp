// Repainting one small area of a large formula, against drawing only the items in that area;
// and a whole sheet drawn at once.
#include "bench_summary.h"
#include "offscreen_bench_main.h"

#include "formula/formula_document.h"
#include "platform/bitmap.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <random>

namespace {

constexpr TRect kArea{800, 600, 880, 650};
constexpr int32_t kSheetWidth = 1600;
constexpr int32_t kSheetHeight = 1200;
constexpr std::array<const char*, 6> kTexts = {"x", "a+b", "sin", "f(x)", "12.5", "\xF6sszeg"};

bool Meets(const TRect& a, const TRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

std::unique_ptr<TFormulaItem> MakeItem(TFormulaKind kind, TRect rect, const char* text)
{
    auto item = TmFormula::InitNewItem(rect.Left, rect.Top, kind);
    item->Rect = rect;
    item->Text = text;
    return item;
}

// Half texts, half drawn signs, each 5 to 300 by 5 to 200 pixels, over the sheet but never
// over the area.
void AddItemsElsewhere(TmFormula& formula, int count, int32_t width, int32_t height)
{
    std::mt19937 random(1250);
    const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    for (int added = 0; added < count;) {
        const int32_t x = pick(0, width), y = pick(0, height);
        const TRect rect{x, y, x + pick(5, 300), y + pick(5, 200)};
        if (Meets(rect, kArea))
            continue;
        const bool text = pick(0, 1) == 0;
        const auto kind = static_cast<TFormulaKind>(text ? fkText : pick(fkSqr, fkInt));
        formula.AddItem(MakeItem(kind, rect, text ? kTexts[static_cast<size_t>(pick(0, kTexts.size() - 1))] : ""));
        ++added;
    }
}

// A root over a sum, a bracket, a fraction bar and a text, the last two partly outside.
void AddItemsInArea(TmFormula& formula)
{
    formula.AddItem(MakeItem(fkSqr, {805, 605, 860, 635}, ""));
    formula.AddItem(MakeItem(fkSumma, {820, 608, 840, 640}, ""));
    formula.AddItem(MakeItem(fkOpen1, {862, 602, 872, 640}, ""));
    formula.AddItem(MakeItem(fkHLine, {790, 640, 850, 645}, ""));
    formula.AddItem(MakeItem(fkText, {850, 630, 900, 660}, "f(x)"));
}

// The formulas by their number of items elsewhere, built once.
TmFormula& FormulaWith(int itemsElsewhere)
{
    static std::map<int, std::unique_ptr<TmFormula>> formulas;
    std::unique_ptr<TmFormula>& formula = formulas[itemsElsewhere];
    if (!formula) {
        formula = std::make_unique<TmFormula>();
        AddItemsElsewhere(*formula, itemsElsewhere / 2, 4000, 3000);
        AddItemsInArea(*formula);
        AddItemsElsewhere(*formula, itemsElsewhere - itemsElsewhere / 2, 4000, 3000);
    }
    return *formula;
}

void BM_RedrawArea(benchmark::State& state)
{
    const TmFormula& formula = FormulaWith(static_cast<int>(state.range(0)));
    TBitmap sheet(kSheetWidth, kSheetHeight);
    formula.RedrawArea(sheet.Canvas(), kArea);  // builds the index, as the first repaint after a load does
    for (auto _ : state)
        formula.RedrawArea(sheet.Canvas(), kArea);
}

// The least a repaint does: the items that meet the area drawn onto a bitmap of its size.
void BM_DrawItemsInArea(benchmark::State& state)
{
    TmFormula formula;
    AddItemsInArea(formula);
    for (auto _ : state) {
        TBitmap bitmap(kArea.Right - kArea.Left, kArea.Bottom - kArea.Top);
        for (int i = 0; i < formula.ItemCount(); ++i)
            formula.DrawItem(bitmap.Canvas(), kArea, *formula.GetItem(i), false, true);
    }
}

// A move in the editor: the index is rebuilt on the repaint that follows.
void BM_RedrawAfterMove(benchmark::State& state)
{
    TmFormula& formula = FormulaWith(static_cast<int>(state.range(0)));
    TBitmap sheet(kSheetWidth, kSheetHeight);
    TFormulaItem& moved = *formula.GetItem(0);
    const TRect home = moved.Rect;
    for (auto _ : state) {
        formula.SetItemRect(moved, {home.Left + 1, home.Top, home.Right + 1, home.Bottom});
        formula.RedrawArea(sheet.Canvas(), kArea);
        formula.SetItemRect(moved, home);
        formula.RedrawArea(sheet.Canvas(), kArea);
    }
    state.SetItemsProcessed(2 * state.iterations());
}

void BM_DrawAll(benchmark::State& state)
{
    TmFormula formula;
    AddItemsElsewhere(formula, static_cast<int>(state.range(0)), kSheetWidth - 300, kSheetHeight - 200);
    TBitmap sheet(kSheetWidth, kSheetHeight);
    for (auto _ : state)
        formula.DrawUnindexedForComparison(sheet.Canvas(), {0, 0, kSheetWidth, kSheetHeight});
}

BENCHMARK(BM_RedrawArea)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Repetitions(8);
BENCHMARK(BM_DrawItemsInArea)->Unit(benchmark::kMicrosecond)->Repetitions(8);
BENCHMARK(BM_RedrawAfterMove)->Arg(10000)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_DrawAll)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(3);

void PrintSummary(const SummaryReporter& reporter)
{
    std::printf("\narea 80 x 50 meeting 5 items; floor: those 5 drawn onto an 80 x 50 bitmap, %.1f us\n",
                reporter.Seconds("BM_DrawItemsInArea") * 1e6);
    PrintRatio("repaint among 10,000 items", reporter.Ratio("BM_RedrawArea/10000", "BM_DrawItemsInArea"), 1.5);
    PrintRatio("repaint among 100,000 items", reporter.Ratio("BM_RedrawArea/100000", "BM_DrawItemsInArea"), 1.5);
    std::printf("repaint among 100,000 items = %.2f x among 10,000\n",
                reporter.Ratio("BM_RedrawArea/100000", "BM_RedrawArea/10000"));
    std::printf("move and repaint among 10,000 items (index rebuilt) = %.1f us a repaint\n",
                reporter.Seconds("BM_RedrawAfterMove/10000") * 1e6 / 2);
    std::printf("unindexed drawing of 1,000 items on 1600 x 1200 = %.2f ms\n",
                reporter.Seconds("BM_DrawAll/1000") * 1e3);
}

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv, PrintSummary); }
