/*
 * Draws formula items on a recording canvas and compares the recorded calls, so points, pens, arcs
 * and text are checked without any pixels. The usual path runs from ItemOf, which makes an item
 * with an exact box, through Draw, which paints it with a new document, to LineWidths and Arcs,
 * which pick out what a test compares. Tests that need a preset pen, a font list, a selection or a
 * grid set up document and canvas themselves, and clear the recorded calls between two drawings.
 * Expected lists are in call order, so a changed drawing order fails even where the picture would
 * stay the same.
 */
#include "common/recording_canvas.h"
#include "formula/formula_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// The box is set after InitNewItem, so whatever size a new item of this kind starts with, the test
// gets exactly the rectangle it asked for.
TFormulaItem ItemOf(TFormulaKind kind, TRect rect)
{
    TFormulaItem item;
    TmFormula::InitNewItem(item, rect.Left, rect.Top, kind);
    item.Rect = rect;
    return item;
}

// A new document and canvas per call keep fonts, colours and pen state from leaking between cases.
// The item is drawn unselected, and the default origin leaves its box in canvas coordinates.
RecordingCanvas Draw(TFormulaItem item, bool standardPen = true, TRect origin = {})
{
    TmFormula formula;
    RecordingCanvas canvas;
    formula.DrawItem(canvas, origin, item, false, standardPen);
    return canvas;
}

// One width per LineTo in call order. A MoveTo adds none, so the list is shorter than the stroke
// points by the number of separate polylines.
std::vector<int32_t> LineWidths(const RecordingCanvas& canvas)
{
    std::vector<int32_t> widths;
    for (const CanvasCall& call : canvas.CallsOf(CanvasCall::LineTo))
        widths.push_back(call.Pen.Width);
    return widths;
}

// The strokes hold the points of moves and lines together, the widths belong to the lines alone.
// The summa has 11 points and 9 widths, which makes two polylines: the outline and the thicker
// second pass.
struct StrokeCase {
    const char* name;
    TFormulaKind kind;
    TRect rect;
    std::vector<TPoint> strokes;
    std::vector<int32_t> widths;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StrokeCase. Failures then show the case's name instead of a dump of its bytes.
void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.name; }

class StrokeRuleTest : public testing::TestWithParam<StrokeCase> {};

TEST_P(StrokeRuleTest, DrawsTheRuleStrokesWithTheirWidths)
{
    const StrokeCase& c = GetParam();
    const RecordingCanvas canvas = Draw(ItemOf(c.kind, c.rect));
    EXPECT_EQ(canvas.StrokePoints(), c.strokes);
    EXPECT_EQ(LineWidths(canvas), c.widths);
}

// The line pairs sit on both sides of a threshold: thickness 5 gives pen width 2, thickness 4
// gives 1, and both run through 5 / 2 = 4 / 2 = 2. The closing curly bracket mirrors the opening
// one in its 40 wide box: x 28, 19 and 10 become 12, 21 and 30. Case names end up in the test
// names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StrokeRuleTest,
    testing::Values(
        StrokeCase{"root70x30",
                   fkSqr,
                   {0, 0, 70, 30},
                   {{1, 15}, {4, 15}, {9, 28}, {13, 3}, {13, 2}, {68, 2}, {68, 10}},
                   {1, 2, 1, 1, 1, 1}},
        StrokeCase{"root20x30",
                   fkSqr,
                   {0, 0, 20, 30},
                   {{1, 15}, {2, 15}, {4, 28}, {4, 3}, {4, 2}, {18, 2}, {18, 10}},
                   {1, 2, 1, 1, 1, 1}},
        StrokeCase{"summa30x50",
                   fkSumma,
                   {0, 0, 30, 50},
                   {{28, 5}, {28, 2}, {4, 2}, {4, 2}, {16, 25}, {2, 48}, {28, 48}, {28, 45}, {5, 3}, {17, 25}, {3, 47}},
                   {1, 1, 1, 1, 1, 1, 1, 2, 2}},
        StrokeCase{"squareOpen15x40",
                   fkOpen2,
                   {0, 0, 15, 40},
                   {{8, 2}, {1, 2}, {1, 38}, {8, 38}, {2, 2}, {2, 38}},
                   {1, 1, 1, 1}},
        StrokeCase{"squareCloseWide",
                   fkClose2,
                   {0, 0, 30, 40},
                   {{18, 2}, {28, 2}, {28, 38}, {18, 38}, {27, 2}, {27, 38}},
                   {1, 1, 1, 1}},
        StrokeCase{"hline50x5", fkHLine, {0, 0, 50, 5}, {{1, 2}, {49, 2}}, {2}},
        StrokeCase{"hline50x4", fkHLine, {0, 0, 50, 4}, {{1, 2}, {49, 2}}, {1}},
        StrokeCase{"vline5x50", fkVLine, {0, 0, 5, 50}, {{2, 2}, {2, 48}}, {2}},
        StrokeCase{"vline4x50", fkVLine, {0, 0, 4, 50}, {{2, 2}, {2, 48}}, {1}},
        StrokeCase{"frame", fkBound, {0, 0, 100, 50}, {{1, 1}, {98, 1}, {98, 48}, {1, 48}, {1, 1}}, {1, 1, 1, 1}},
        StrokeCase{"curlyOpenStraight40x40",
                   fkOpen3,
                   {0, 0, 40, 40},
                   {{28, 1}, {19, 3}, {19, 18}, {10, 20}, {28, 39}, {19, 37}, {19, 22}, {10, 20}},
                   {1, 1, 1, 1, 1, 1}},
        StrokeCase{"curlyCloseStraight40x40",
                   fkClose3,
                   {0, 0, 40, 40},
                   {{12, 1}, {21, 3}, {21, 18}, {30, 20}, {12, 39}, {21, 37}, {21, 22}, {30, 20}},
                   {1, 1, 1, 1, 1, 1}}),
    [](const testing::TestParamInfo<StrokeCase>& info) { return std::string(info.param.name); });

// The ellipse's box and the two points whose rays from its centre bound the arc; these need not
// lie on the ellipse. The defaulted comparison lets whole vectors be compared in one expectation.
struct ArcCall {
    TRect box;
    TPoint from;
    TPoint to;
    friend bool operator==(const ArcCall&, const ArcCall&) = default;
};

std::vector<ArcCall> Arcs(const RecordingCanvas& canvas)
{
    std::vector<ArcCall> arcs;
    for (const CanvasCall& call : canvas.CallsOf(CanvasCall::Arc)) {
        // An arc is recorded with four points: two opposite corners of the box, then the start and
        // the end.
        const auto& p = call.Points;
        arcs.push_back({{p[0].X, p[0].Y, p[1].X, p[1].Y}, p[2], p[3]});
    }
    return arcs;
}

// Each bracket is drawn twice with the box moved by one pixel, which thickens the curve sideways.
// Open and close use the same two ray points in swapped order, and that order selects the left or
// the right half of the ellipse.
TEST(ArcRuleTest, RoundBracketsAreTwoHalfEllipsesAPixelApart)
{
    EXPECT_EQ(Arcs(Draw(ItemOf(fkOpen1, {0, 0, 10, 30}))),
              (std::vector<ArcCall>{{{0, 0, 10, 30}, {5, 0}, {5, 30}}, {{1, 0, 11, 30}, {5, 0}, {5, 30}}}));
    EXPECT_EQ(Arcs(Draw(ItemOf(fkClose1, {0, 0, 10, 30}))),
              (std::vector<ArcCall>{{{-1, 0, 9, 30}, {5, 30}, {5, 0}}, {{-2, 0, 8, 30}, {5, 30}, {5, 0}}}));
}

// At 40 by 40 the same kind is made of straight strokes; at 40 by 120 arcs take over. Each quarter
// arc ends where a stem stroke begins: the first box spans y 1 to 15, so its left middle is (19,
// 8), the first stem point. The tip lies at y 60, half of 120.
TEST(ArcRuleTest, LargeCurlyBracketUsesQuarterArcsAroundItsStem)
{
    const RecordingCanvas open = Draw(ItemOf(fkOpen3, {0, 0, 40, 120}));
    EXPECT_EQ(Arcs(open), (std::vector<ArcCall>{
                              {{19, 1, 37, 15}, {28, 1}, {19, 8}},
                              {{1, 46, 19, 60}, {10, 60}, {19, 53}},
                              {{1, 60, 19, 74}, {19, 67}, {10, 60}},
                              {{19, 105, 37, 119}, {19, 112}, {28, 119}},
                          }));
    EXPECT_EQ(open.StrokePoints(), (std::vector<TPoint>{{19, 8}, {19, 53}, {19, 67}, {19, 112}}));
    EXPECT_EQ(LineWidths(open), (std::vector<int32_t>{2, 2}));

    // The mirror image in the 40 wide box: the edges 19 and 37 become 21 and 3. Start and end swap
    // as well, because mirroring turns the direction round.
    const RecordingCanvas close = Draw(ItemOf(fkClose3, {0, 0, 40, 120}));
    EXPECT_EQ(Arcs(close), (std::vector<ArcCall>{
                               {{3, 1, 21, 15}, {21, 8}, {12, 1}},
                               {{21, 46, 39, 60}, {21, 53}, {30, 60}},
                               {{21, 60, 39, 74}, {30, 60}, {21, 67}},
                               {{3, 105, 21, 119}, {12, 119}, {21, 112}},
                           }));
}

TEST(ArcRuleTest, IntegralHasTwoHooksAroundItsStem)
{
    // The hooks are 10 wide and 30 high. The upper one starts on the ray to its box corner (20, 1)
    // and ends at the left middle, y 1 + 30 / 2 = 16, where the stem begins; the lower one meets
    // the stem at y 44.
    const RecordingCanvas canvas = Draw(ItemOf(fkInt, {0, 0, 20, 60}));
    EXPECT_EQ(Arcs(canvas),
              (std::vector<ArcCall>{{{10, 1, 20, 31}, {20, 1}, {10, 16}}, {{0, 29, 10, 59}, {0, 59}, {10, 44}}}));
    EXPECT_EQ(canvas.StrokePoints(), (std::vector<TPoint>{{10, 16}, {10, 44}}));
}

TEST(PenRuleTest, WithoutTheStandardPenTheCanvasPenStaysExceptForFixedWidths)
{
    TmFormula formula;
    RecordingCanvas canvas;
    // Style and width both differ from what the standard pen would give, so a drawing that
    // replaces the pen shows up in the recorded calls.
    canvas.Pen.Style = psDash;
    canvas.Pen.Width = 3;
    TFormulaItem summa = ItemOf(fkSumma, {0, 0, 30, 50});
    formula.DrawItem(canvas, {}, summa, false, false);
    for (const CanvasCall& call : canvas.CallsOf(CanvasCall::LineTo)) {
        EXPECT_EQ(call.Pen.Style, psDash);
        EXPECT_EQ(call.Pen.Width, 3);
    }
    // The recorder keeps adding calls, so the summa's lines would otherwise be counted with the
    // root's. Only the calls are cleared, the canvas pen carries over.
    canvas.Calls.clear();
    TFormulaItem root = ItemOf(fkSqr, {0, 0, 70, 30});
    formula.DrawItem(canvas, {}, root, false, false);
    // The root sets its own widths even over a canvas pen of 3, since its check needs one thicker
    // stroke; the dash style is kept.
    EXPECT_EQ(LineWidths(canvas), (std::vector<int32_t>{1, 2, 1, 1, 1, 1}));
    EXPECT_EQ(canvas.CallsOf(CanvasCall::LineTo)[0].Pen.Style, psDash);
}

TEST(PenRuleTest, SignsDrawInTheItemColourAndTheOriginShiftsTheBox)
{
    TFormulaItem line = ItemOf(fkHLine, {100, 40, 150, 45});
    line.Color = 0x0000FF;
    // Less the origin's corner (90, 30) the box becomes {10, 10, 60, 15}. The line then runs from
    // 10 + 1 to 60 - 1 at y 10 + 5 / 2 = 12.
    const RecordingCanvas canvas = Draw(std::move(line), true, {90, 30, 200, 200});
    EXPECT_EQ(canvas.StrokePoints(), (std::vector<TPoint>{{11, 12}, {59, 12}}));
    EXPECT_EQ(canvas.CallsOf(CanvasCall::LineTo)[0].Pen.Color, 0x0000FF);
}

TEST(UserSignRuleTest, RegionsAreScaledIntoTheBoxLessATenthMargin)
{
    TFormulaItem item = ItemOf(fkUser, {0, 0, 100, 50});
    item.Sign = std::make_unique<TLibItem>();
    item.Sign->Width = 100;
    item.Sign->Height = 100;
    TLibRegion region;
    // The margins are 100 / 10 = 10 and 50 / 10 = 5 on each side, leaving 80 by 40 for the design
    // area. The corner (100, 100) thus lands on (10 + 80, 5 + 40) = (90, 45).
    region.Points = {{0, 0, pkLine}, {100, 100, pkLine}};
    region.Pen.Width = 4;
    item.Sign->AddRegion(region);
    const RecordingCanvas canvas = Draw(std::move(item));
    EXPECT_EQ(canvas.StrokePoints(), (std::vector<TPoint>{{10, 5}, {90, 45}}));
    EXPECT_EQ(LineWidths(canvas), (std::vector<int32_t>{2}));  // 4 * min(80, 40) / 100, rounded
}

TEST(UserSignRuleTest, EachRegionIsDrawnOnceAndASignWithoutDesignAreaNotAtAll)
{
    // Design size and expected number of strokes. One side of zero or less is enough to suppress
    // the whole sign, as there is no ratio to scale by.
    const std::pair<TSize, size_t> cases[] = {{{4, 4}, 3}, {{0, 0}, 0}, {{0, 4}, 0}, {{4, 0}, 0}, {{-4, -4}, 0}};
    for (const auto& [size, strokes] : cases) {
        TFormulaItem item = ItemOf(fkUser, {0, 0, 50, 50});
        item.Sign = std::make_unique<TLibItem>();
        item.Sign->Width = size.Width;
        item.Sign->Height = size.Height;
        for (int32_t x : {1, 2, 3}) {
            TLibRegion region;
            region.Points = {{x, 0, pkLine}, {x, 1, pkLine}};
            item.Sign->AddRegion(region);
        }
        const RecordingCanvas canvas = Draw(std::move(item));
        EXPECT_EQ(canvas.CallsOf(CanvasCall::MoveTo).size(), strokes) << size.Width << " x " << size.Height;
        // Each region is one move and one line. Counting all calls also catches drawing of any
        // other sort, which the count of moves would miss.
        EXPECT_EQ(canvas.Calls.size(), 2 * strokes) << size.Width << " x " << size.Height;
    }
}

TEST(TextRuleTest, TextIsWrittenInsideTheBoxInItsFontOrTheFallback)
{
    TmFormula formula;
    formula.Fonts().push_back("Arial");
    RecordingCanvas canvas;
    TFormulaItem text = ItemOf(fkText, {20, 30, 44, 51});
    text.Text = "x+1";
    // Index 2 reaches the name pushed above, which is the last in the list.
    text.FontIndex = 2;
    text.FontSize = 12;
    text.Bold = true;
    text.Color = 0x00FF00;
    formula.DrawItem(canvas, {}, text, false, true);
    const CanvasCall out = canvas.CallsOf(CanvasCall::TextOut).at(0);
    // The text starts 2 pixels inside the box's top left corner (20, 30).
    EXPECT_EQ(out.Points[0], (TPoint{22, 32}));
    EXPECT_EQ(out.Text, "x+1");
    EXPECT_EQ(out.Font, (TFont{"Arial", 12, true, false, 0x00FF00}));

    // Past the end of the font list, so the fallback name has to be used.
    text.FontIndex = 7;
    canvas.Calls.clear();
    formula.DrawItem(canvas, {}, text, false, true);
    EXPECT_EQ(canvas.CallsOf(CanvasCall::TextOut).at(0).Font.Name, "Times New Roman");
}

TEST(SelectionMarkTest, SelectedItemsGetADottedGridColouredFrameEvenWhenNotDrawn)
{
    TmFormula formula;
    formula.SetColorGrid(0x123456);
    RecordingCanvas canvas;
    // A reserved kind draws nothing of its own, so every recorded stroke belongs to the selection
    // mark. The mark runs on the box's outermost pixels, 30 - 1 = 29 and 20 - 1 = 19, unlike the
    // fkBound frame, which lies one pixel further in.
    TFormulaItem reserved = ItemOf(fkReserved11, {10, 10, 30, 20});
    formula.DrawItem(canvas, {}, reserved, true, true);
    EXPECT_EQ(canvas.StrokePoints(), (std::vector<TPoint>{{10, 10}, {29, 10}, {29, 19}, {10, 19}, {10, 10}}));
    for (const CanvasCall& call : canvas.CallsOf(CanvasCall::LineTo)) {
        EXPECT_EQ(call.Pen.Style, psDot);
        EXPECT_EQ(call.Pen.Color, 0x123456);
    }
}

TEST(GridTest, DotsStepFromTheAreaCornerLessTheOffset)
{
    TmFormula formula;
    formula.SetColorGrid(0x010203);
    RecordingCanvas canvas;
    formula.DrawGrid(canvas, 5, 5, {0, 0, 30, 30});
    std::vector<TPoint> inside;
    for (const CanvasCall& call : canvas.CallsOf(CanvasCall::SetPixel)) {
        EXPECT_EQ(call.Color, 0x010203);
        const TPoint p = call.Points[0];
        // Dots outside the area are allowed and ignored, such as a column at 0 - 5 = -5 from which
        // the steps of 10 reach 5, 15 and 25.
        if (p.X >= 0 && p.Y >= 0 && p.X < 30 && p.Y < 30)
            inside.push_back(p);
    }
    // Built column by column, since the comparison depends on the order in which the dots are set.
    std::vector<TPoint> expected;
    for (int32_t x = 5; x < 30; x += 10) {
        for (int32_t y = 5; y < 30; y += 10)
            expected.push_back({x, y});
    }
    EXPECT_EQ(inside, expected);
}

TEST(GridTest, LinesRunAcrossTheWholeArea)
{
    TmFormula formula;
    formula.SetGridMode(gridLine);
    formula.SetGridx(20);
    formula.SetGridy(25);
    RecordingCanvas canvas;
    // Vertical lines come first, then horizontal ones, and each set goes one step past the area: x
    // 60 for a width of 40, y 75 for a height of 50.
    formula.DrawGrid(canvas, 0, 0, {0, 0, 40, 50});
    EXPECT_EQ(canvas.StrokePoints(), (std::vector<TPoint>{{0, 0},
                                                          {0, 50},
                                                          {20, 0},
                                                          {20, 50},
                                                          {40, 0},
                                                          {40, 50},
                                                          {60, 0},
                                                          {60, 50},
                                                          {0, 0},
                                                          {40, 0},
                                                          {0, 25},
                                                          {40, 25},
                                                          {0, 50},
                                                          {40, 50},
                                                          {0, 75},
                                                          {40, 75}}));
}

// A box over the whole coordinate range, seen from either far corner, reaches beyond what 32
// bits hold. Every kind draws within its box cut to the range, a pen's width aside, selected or
// not; the signs and the frame reach out to the range's far end instead of wrapping round.
TEST(ExtremeBoxTest, BoxesAtTheEdgesOfTheCoordinateRangeDrawOutToTheRangesEndAndNoFurther)
{
    struct Corner {
        const char* Name;
        TRect Origin;
        int32_t Low, High;  // every coordinate drawn lies between
        int32_t FarEnd;
    };
    // Seen from INT32_MAX, the box's right edge is INT32_MAX - INT32_MAX = 0 and its left edge
    // falls below the range, so it is cut to INT32_MIN. From INT32_MIN the left edge is 0 and the
    // right one, 2^32 - 1, is cut to INT32_MAX. The 2 and -2 leave room for the pen's width.
    const Corner corners[] = {
        {"box up and left", {INT32_MAX, INT32_MAX, 0, 0}, INT32_MIN, 2, INT32_MIN},
        {"box down and right", {INT32_MIN, INT32_MIN, 0, 0}, -2, INT32_MAX, INT32_MAX},
    };
    for (const Corner& corner : corners) {
        for (int k = 0; k <= fkSelect; ++k) {
            const auto kind = static_cast<TFormulaKind>(k);
            for (const bool selected : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << corner.Name << ", kind " << int{kind} << (selected ? ", selected" : ""));
                TFormulaItem item = ItemOf(kind, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
                if (kind == fkUser) {
                    item.Sign = std::make_unique<TLibItem>();
                    TLibRegion region;
                    region.Points = {{INT32_MIN, 0, pkLine}, {INT32_MAX, 1, pkLine}};
                    item.Sign->AddRegion(region);
                }
                TmFormula formula;
                RecordingCanvas canvas;
                formula.DrawItem(canvas, corner.Origin, item, selected, true);
                bool farEndReached = false;
                for (const CanvasCall& call : canvas.Calls) {
                    for (const TPoint point : call.Points) {
                        EXPECT_GE(std::min(point.X, point.Y), corner.Low);
                        EXPECT_LE(std::max(point.X, point.Y), corner.High);
                        farEndReached = farEndReached || point.X == corner.FarEnd || point.Y == corner.FarEnd;
                    }
                }
                const bool stroked = kind <= fkInt || kind == fkBound;
                // A selected item's frame could reach the far end in place of its sign, so only
                // the unselected drawing proves anything about the sign.
                if (stroked && !selected) {
                    EXPECT_TRUE(farEndReached);
                }
                // Checked in both directions: kinds without strokes or text must stay silent until
                // selected, and all others must draw something even in this box.
                EXPECT_EQ(canvas.Calls.empty(), !stroked && kind != fkText && kind != fkSymbol && !selected);
            }
        }
    }
}

}  // namespace
