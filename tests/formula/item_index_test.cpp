#include "formula/item_index.h"
#include "common/recording_canvas.h"
#include "formula/formula_document.h"
#include "platform/bitmap.h"
#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <random>
#include <vector>

namespace {

// The geometric definition: the overlap of the two, computed wide, has area.
bool ShareAPixel(const TRect& a, const TRect& b)
{
    const int64_t left = std::max<int64_t>(a.Left, b.Left), right = std::min<int64_t>(a.Right, b.Right);
    const int64_t top = std::max<int64_t>(a.Top, b.Top), bottom = std::min<int64_t>(a.Bottom, b.Bottom);
    return left < right && top < bottom && a.Left < a.Right && a.Top < a.Bottom;
}

std::vector<int> MeetingByLookingAtAll(const std::vector<TRect>& rects, const TRect& area)
{
    std::vector<int> found;
    for (size_t i = 0; i < rects.size(); ++i) {
        if (ShareAPixel(rects[i], area))
            found.push_back(static_cast<int>(i));
    }
    return found;
}

// Rectangles of every shape the index treats apart: small ones, ones over many cells, ones
// too big for the cells, ones without area, and ones at the ends of the coordinate range.
TRect RandomRect(std::mt19937& random)
{
    const auto pick = [&random](int64_t from, int64_t to) {
        return static_cast<int32_t>(std::uniform_int_distribution<int64_t>(from, to)(random));
    };
    const int32_t x = pick(-3000, 3000), y = pick(-3000, 3000);
    switch (random() % 6) {
    case 0: return {x, y, x + pick(1, 40), y + pick(1, 40)};
    case 1: return {x, y, x + pick(60, 700), y + pick(1, 300)};
    case 2: return {x, y, x + pick(500, 6000), y + pick(500, 6000)};
    case 3: return {x, y, x - pick(0, 50), y + pick(-50, 50)};
    case 4:
        return {pick(INT32_MIN, INT32_MIN + 200), pick(INT32_MIN, 0), pick(INT32_MAX - 200, INT32_MAX),
                pick(0, INT32_MAX)};
    default: {
        const int32_t far = pick(INT32_MAX - 300, INT32_MAX - 100);
        return {far, -far, far + pick(1, 100), -far + pick(1, 100)};
    }
    }
}

TEST(ItemIndexTest, FindsExactlyTheRectanglesThatShareAPixelWithTheArea)
{
    std::mt19937 random(7);
    for (int scene = 0; scene < 20; ++scene) {
        std::vector<TRect> rects(static_cast<size_t>(random() % 300));
        std::generate(rects.begin(), rects.end(), [&] { return RandomRect(random); });
        TItemIndex index;
        index.Build(rects);
        for (int query = 0; query < 200; ++query) {
            const TRect area = RandomRect(random);
            ASSERT_EQ(index.Meeting(area), MeetingByLookingAtAll(rects, area))
                << "scene " << scene << " area " << area.Left << "," << area.Top << "," << area.Right << ","
                << area.Bottom;
        }
    }
}

// A drag moves a few rectangles many times and a rubber band many once: both without a rebuild
// until so many have moved that one pays.
TEST(ItemIndexTest, MovedRectanglesAreFoundAtTheirNewPlaceOnly)
{
    std::mt19937 random(11);
    std::vector<TRect> rects(1200);
    std::generate(rects.begin(), rects.end(), [&] { return RandomRect(random); });
    TItemIndex index;
    index.Build(rects);
    for (int move = 0; move < 900; ++move) {
        // the first moves keep to a few rectangles, the later ones spread over many
        const auto position = static_cast<size_t>(move < 300 ? random() % 5 : random() % rects.size());
        rects[position] = RandomRect(random);
        index.Move(static_cast<int>(position), rects[position]);
        const TRect area = RandomRect(random);
        ASSERT_EQ(index.Meeting(area), MeetingByLookingAtAll(rects, area)) << "move " << move;
    }
}

TEST(ItemIndexTest, EdgesAndCellBordersDecideExactly)
{
    constexpr int32_t cell = 1 << TItemIndex::kCellShift;
    const std::vector<TRect> rects = {
        {2 * cell, 0, 3 * cell, cell},                 // 0: one cell, apart from 2's
        {-cell - 1, -cell - 1, -cell, -cell},          // 1: one pixel just before a cell border
        {0, 0, cell, cell},                            // 2
        {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},  // 3: every pixel an area can hold
        {INT32_MAX - 1, 0, INT32_MAX, 1},              // 4: the last column
        {100, 100, 100, 200},                          // 5: no width
        {300, 0, 90, 64},                              // 6: turned round
    };
    struct Case {
        TRect Area;
        std::vector<int> Found;
    };
    const Case cases[] = {
        {{cell, 0, 2 * cell, cell}, {3}},  // touches 2 and 0 with its edges only
        {{cell - 1, cell - 1, cell, cell}, {2, 3}},
        {{-cell - 1, -cell - 1, -cell, -cell}, {1, 3}},
        {{-cell, -cell, 0, 0}, {3}},
        {{0, 0, 3 * cell, cell}, {0, 2, 3}},  // list order, not the order of the cells
        {{INT32_MAX - 1, 0, INT32_MAX, 1}, {3, 4}},
        {{99, 150, 101, 201}, {3}},
        {{0, 0, 0, 0}, {}},
        {{50, 50, 10, 60}, {}},
    };
    TItemIndex index;
    index.Build(rects);
    for (const Case& c : cases) {
        EXPECT_EQ(index.Meeting(c.Area), c.Found)
            << c.Area.Left << "," << c.Area.Top << "," << c.Area.Right << "," << c.Area.Bottom;
    }
}

constexpr int32_t kSheetWidth = 200;
constexpr int32_t kSheetHeight = 150;
constexpr int32_t kTile = 25;

void Add(TmFormula& formula, TFormulaKind kind, TRect rect, ColorValue color)
{
    auto item = TmFormula::InitNewItem(rect.Left, rect.Top, kind);
    item->Rect = rect;
    item->Color = color;
    formula.AddItem(std::move(item));
}

// Items apart from each other, two of them crossing, one over every cell of its rows; the
// index is built by a first repaint.
void BuildScene(TmFormula& formula)
{
    formula.SetColorBk(kColorWhite);
    Add(formula, fkHLine, {10, 10, 60, 15}, 0x0000FF);
    Add(formula, fkVLine, {30, 0, 35, 60}, 0xFF0000);
    Add(formula, fkSumma, {100, 50, 130, 100}, 0x008000);
    Add(formula, fkHLine, {-100000, 120, 100000, 125}, 0x808000);
    Add(formula, fkBound, {0, 0, 1, 1}, kColorYellow);
    TBitmap sheet(kSheetWidth, kSheetHeight);
    formula.RedrawArea(sheet.Canvas(), {0, 0, kSheetWidth, kSheetHeight});
}

// Small tiles, so that an item missed at its new place shows.
void ExpectTilesMatchTheWholeSheet(const TmFormula& formula)
{
    TBitmap whole(kSheetWidth, kSheetHeight);
    formula.DrawUnindexedForComparison(whole.Canvas(), {0, 0, kSheetWidth, kSheetHeight});
    TBitmap tiled(kSheetWidth, kSheetHeight);
    for (int32_t y = 0; y < kSheetHeight; y += kTile) {
        for (int32_t x = 0; x < kSheetWidth; x += kTile)
            formula.RedrawArea(tiled.Canvas(), {x, y, x + kTile, y + kTile});
    }
    for (int32_t y = 0; y < kSheetHeight; ++y) {
        for (int32_t x = 0; x < kSheetWidth; ++x)
            ASSERT_EQ(tiled.Pixel(x, y), whole.Pixel(x, y)) << x << "," << y;
    }
}

TextLines TextWithOneItem(int32_t x, int32_t y, TFormulaKind kind)
{
    TmFormula other;
    other.AddItem(TmFormula::InitNewItem(x, y, kind));
    TextLines lines;
    other.SaveToStrings(lines);
    return lines;
}

TEST(RedrawAreaIndexTest, RepaintsFollowEveryChangeOfTheItems)
{
    const std::vector<std::pair<const char*, std::function<void(TmFormula&)>>> changes = {
        {"SetItemRect",
         [](TmFormula& f) {
             f.SetItemRect(*f.GetItem(0), {140, 130, 190, 135});
         }},
        {"ItemsChanged",
         [](TmFormula& f) {
             f.GetItem(2)->Rect = {10, 70, 40, 120};
             f.ItemsChanged();
         }},
        {"AddItem", [](TmFormula& f) { f.AddItem(TmFormula::InitNewItem(150, 20, fkSqr)); }},
        {"DeleteItem", [](TmFormula& f) { f.DeleteItem(1); }},
        {"Clear", [](TmFormula& f) { f.Clear(); }},
        {"BringToFront", [](TmFormula& f) { f.BringToFront(0); }},
        {"SendToBack", [](TmFormula& f) { f.SendToBack(2); }},
        {"ReadFromStrings", [](TmFormula& f) { f.ReadFromStrings(TextWithOneItem(150, 10, fkVLine)); }},
        {"LoadFromStrings", [](TmFormula& f) { f.LoadFromStrings(TextWithOneItem(160, 80, fkOpen2)); }},
        {"SetSizeOfFrame", [](TmFormula& f) { f.SetSizeOfFrame(); }},
        {"SetItemRect by position, back and forth",
         [](TmFormula& f) {
             TBitmap scratch(10, 10);
             for (int step = 0; step < 40; ++step) {
                 f.SetItemRect(1, {4 * step, 3 * step, 4 * step + 30, 3 * step + 20});
                 f.RedrawArea(scratch.Canvas(), {0, 0, 10, 10});
             }
             f.SetItemRect(2, {-50, -50, 5, 5});
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        TmFormula formula;
        BuildScene(formula);
        change(formula);
        ExpectTilesMatchTheWholeSheet(formula);
    }
}

TEST(RedrawAreaIndexTest, AnAreaWithoutSizeDrawsNothing)
{
    TmFormula formula;
    formula.AddItem(TmFormula::InitNewItem(10, 10, fkHLine));
    RecordingCanvas recorder;
    for (const TRect area : {TRect{10, 10, 10, 20}, TRect{30, 30, 20, 40}, TRect{0, 0, 0, 0}})
        formula.RedrawArea(recorder, area);
    EXPECT_TRUE(recorder.Calls.empty());
}

}  // namespace
