/*
 * Draws on small TBitmaps through their TCanvas and checks the result pixel by pixel: lines, arcs,
 * fills, hatches, text and bitmap copies, then coordinates at the limits of int and bitmaps of
 * impossible size. Pen, Brush and Font are state of the canvas, set before a drawing call and kept
 * for the calls after it, as is the position that MoveTo and LineTo share. Tests that loop over
 * cases make a new bitmap for each, so neither pixels nor state pass from one to the next.
 * DrawnPixels and Colours turn a bitmap into sets that can be compared whole.
 */
#include "platform/qt_canvas.h"
#include "platform/bitmap.h"
#include "platform/color_rgb.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr ColorValue kRed = 0x0000FF;
using PixelSet = std::set<std::pair<int, int>>;

// A pixel counts as drawn when it differs from the background, so drawing in the background colour
// goes unseen. The background must be the colour the bitmap was filled with before; a new bitmap
// is white.
PixelSet DrawnPixels(const TBitmap& bitmap, ColorValue background = kColorWhite)
{
    PixelSet pixels;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Pixel(x, y) != background)
                pixels.insert({x, y});
    return pixels;
}

// Comparing this set with the exact colours used shows up smoothing, since one blended shade would
// add an element.
std::set<ColorValue> Colours(const TBitmap& bitmap)
{
    std::set<ColorValue> colours;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            colours.insert(bitmap.Pixel(x, y));
    return colours;
}

// Needs at least one point. As LineTo leaves its end pixel out, each corner is drawn by the
// segment that starts there, and the last point stays undrawn.
void Polyline(TCanvas& canvas, const std::vector<TPoint>& points)
{
    canvas.MoveTo(points.front().X, points.front().Y);
    for (size_t i = 1; i < points.size(); ++i)
        canvas.LineTo(points[i].X, points[i].Y);
}

class CanvasTest : public testing::Test {
protected:
    static constexpr int kSize = 48;

    // Must be declared before canvas_, which is initialised from it and refers to its canvas.
    TBitmap bitmap_{kSize, kSize};
    TCanvas& canvas_ = bitmap_.Canvas();
};

TEST(Canvas, LineToLeavesTheEndPixelOutAndMovesThePen)
{
    struct Case {
        const char* Name;
        std::vector<TPoint> Points;
        PixelSet Expected;
    };
    // In "corner" the second segment draws (3, 0), which the first left out; this also shows that
    // LineTo moved the pen there. A line to its own start has only an end pixel, so nothing is
    // drawn.
    const Case cases[] = {
        {"right", {{0, 0}, {5, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"left", {{5, 2}, {0, 2}}, {{5, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 2}}},
        {"down", {{3, 1}, {3, 5}}, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
        {"up", {{3, 5}, {3, 1}}, {{3, 5}, {3, 4}, {3, 3}, {3, 2}}},
        {"diagonal", {{1, 1}, {4, 4}}, {{1, 1}, {2, 2}, {3, 3}}},
        {"diagonal back", {{4, 4}, {1, 1}}, {{4, 4}, {3, 3}, {2, 2}}},
        {"corner", {{0, 0}, {3, 0}, {3, 2}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}},
        {"to itself", {{7, 7}, {7, 7}}, {}},
    };
    for (const Case& c : cases) {
        TBitmap bitmap(10, 10);
        Polyline(bitmap.Canvas(), c.Points);
        EXPECT_EQ(DrawnPixels(bitmap), c.Expected) << c.Name;
    }
}

TEST_F(CanvasTest, WidePensCoverTheirWidthAcross)
{
    for (int width : {2, 3, 5}) {
        TBitmap bitmap(40, 40);
        TCanvas& canvas = bitmap.Canvas();
        canvas.Pen.Width = width;
        canvas.MoveTo(5, 20);
        canvas.LineTo(30, 20);
        // Counts down column 15, well away from the line's ends at 5 and 30, so the shape of the
        // ends cannot change the result.
        int across = 0;
        for (int y = 0; y < 40; ++y)
            across += bitmap.Pixel(15, y) != kColorWhite;
        EXPECT_EQ(across, width) << "width " << width;
    }
}

TEST_F(CanvasTest, NothingIsAntialiased)
{
    // Slanted lines, a curve and a polygon with sloping sides are where smoothing would leave
    // shades between red and white.
    canvas_.Pen = {psSolid, 3, kRed};
    Polyline(canvas_, {{2, 3}, {40, 17}, {9, 44}});
    canvas_.Pen.Width = 1;
    canvas_.Arc({5, 5, 40, 30}, {0, 0}, {40, 40});
    canvas_.Brush = {bsSolid, kRed};
    const TPoint triangle[] = {{20, 20}, {47, 25}, {30, 47}};
    canvas_.FillPolygon(triangle);
    EXPECT_EQ(Colours(bitmap_), (std::set<ColorValue>{kRed, kColorWhite}));
}

TEST_F(CanvasTest, StyledPensLeaveGapsAndTheClearPenDrawsNothing)
{
    struct Case {
        int32_t Style;
        size_t Drawn;  // of the 42 pixels of the line
    };
    // The line covers x 2 to 43, as its end at 44 is left out. The dotted pen draws half of those
    // 42 pixels, and the dashed pen leaves out six.
    const Case cases[] = {{psSolid, 42}, {psInsideFrame, 42}, {psDot, 21}, {psDash, 36}, {psClear, 0}};
    for (const Case& c : cases) {
        TBitmap bitmap(kSize, kSize);
        TCanvas& canvas = bitmap.Canvas();
        canvas.Pen.Style = c.Style;
        canvas.MoveTo(2, 10);
        canvas.LineTo(44, 10);
        size_t drawn = 0;
        for (int x = 0; x < kSize; ++x)
            drawn += bitmap.Pixel(x, 10) != kColorWhite;
        EXPECT_EQ(drawn, c.Drawn) << "style " << c.Style;
    }
}

TEST_F(CanvasTest, ArcRunsCounterClockwiseBetweenTheRays)
{
    struct Case {
        const char* Name;
        // The points give only the direction of a ray from the centre and need not lie on the
        // ellipse. Exchanging them gives the other part of it, as the two halves show.
        TPoint From, To;
        int MinX, MaxX, MinY, MaxY;  // the box the drawn pixels must fill exactly
    };
    // a 21 x 21 box: the ellipse runs through pixels 0 to 20, its centre is (10, 10)
    const Case cases[] = {
        {"left half", {10, 0}, {10, 20}, 0, 10, 0, 20},
        {"right half", {10, 20}, {10, 0}, 10, 20, 0, 20},
        {"upper left quarter", {10, 0}, {0, 10}, 0, 10, 0, 10},
        {"lower right quarter", {10, 20}, {20, 10}, 10, 20, 10, 20},
        {"whole ellipse from equal rays", {15, 5}, {20, 0}, 0, 20, 0, 20},
    };
    for (const Case& c : cases) {
        TBitmap bitmap(30, 30);
        bitmap.Canvas().Arc({0, 0, 21, 21}, c.From, c.To);
        // Starting from the opposite extremes makes an arc without pixels fail, since no expected
        // box has these values.
        int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
        for (auto [x, y] : DrawnPixels(bitmap)) {
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
        EXPECT_EQ(minX, c.MinX) << c.Name;
        EXPECT_EQ(maxX, c.MaxX) << c.Name;
        EXPECT_EQ(minY, c.MinY) << c.Name;
        EXPECT_EQ(maxY, c.MaxY) << c.Name;
    }
}

TEST_F(CanvasTest, ArcFindsItsEndsOnAFlatEllipseThroughTheRays)
{
    // The rays through the corners of a 41 x 21 box meet the ellipse at 45 degrees of its
    // circle: the arc between them spans x 20 -/+ 14 and rises no lower than y 10 - 7.
    canvas_.Arc({0, 0, 41, 21}, {40, 0}, {0, 0});
    // The half axes are 20 and 10, so 45 degrees of the circle is 14.1 across and 7.1 up. Taking
    // the ray's own angle of 26.6 degrees instead would end the arc at about x 38 and y 5.5,
    // outside the limits below, which allow one pixel of rounding in x.
    const PixelSet drawn = DrawnPixels(bitmap_);
    ASSERT_FALSE(drawn.empty());
    for (auto [x, y] : drawn) {
        EXPECT_GE(x, 5);
        EXPECT_LE(x, 35);
        EXPECT_LE(y, 3);
    }
}

TEST_F(CanvasTest, PolygonsFillByTheAlternateRuleWithoutOutline)
{
    // a five-pointed star drawn in one stroke: its centre is crossed twice, so stays empty
    std::vector<TPoint> star;
    // Each step turns by 144 degrees, so it passes over one tip of the star. The first tip is at
    // (24, 2); the sine is subtracted because y grows downwards.
    for (int k = 0; k < 5; ++k) {
        const double angle = std::numbers::pi / 2 + k * 4 * std::numbers::pi / 5;
        star.push_back({static_cast<int32_t>(std::lround(24 + 22 * std::cos(angle))),
                        static_cast<int32_t>(std::lround(24 - 22 * std::sin(angle)))});
    }
    canvas_.Brush = {bsSolid, kRed};
    canvas_.Pen.Color = kColorBlack;
    canvas_.FillPolygon(star);
    // Filling by nonzero winding would paint this pixel, as the outline goes round it twice in the
    // same direction.
    EXPECT_EQ(bitmap_.Pixel(24, 24), kColorWhite);
    EXPECT_EQ(bitmap_.Pixel(24, 6), kRed);  // in the top point
    // The black pen set above must leave no trace: FillPolygon uses the brush alone.
    EXPECT_EQ(Colours(bitmap_), (std::set<ColorValue>{kRed, kColorWhite}));
}

TEST_F(CanvasTest, FillRectCoversLeftToRightExclusive)
{
    canvas_.Brush = {bsSolid, kRed};
    // Right and bottom are exclusive: x 2 to 6 and y 3 to 8 make 5 by 6 pixels.
    canvas_.FillRect({2, 3, 7, 9});
    PixelSet expected;
    for (int y = 3; y < 9; ++y)
        for (int x = 2; x < 7; ++x)
            expected.insert({x, y});
    EXPECT_EQ(DrawnPixels(bitmap_), expected);

    // A clear brush must leave the earlier pixels as they are, neither filling nor erasing, so the
    // expected set stays the same.
    canvas_.Brush.Style = bsClear;
    canvas_.FillRect({0, 0, kSize, kSize});
    EXPECT_EQ(DrawnPixels(bitmap_), expected);
}

TEST_F(CanvasTest, HatchBrushesRunTheirWay)
{
    struct Case {
        int32_t Style;
        int StepX, StepY;  // every hatch pixel continues at this offset
    };
    const Case cases[] = {
        {bsHorizontal, 1, 0},
        {bsVertical, 0, 1},
        {bsFDiagonal, 1, 1},
        {bsBDiagonal, -1, 1},
    };
    for (const Case& c : cases) {
        TBitmap bitmap(kSize, kSize);
        bitmap.Canvas().Brush = {c.Style, kColorBlack};
        bitmap.Canvas().FillRect({0, 0, kSize, kSize});
        int drawn = 0;
        // The margin of 8 keeps the neighbour at StepX, StepY inside the bitmap and away from its
        // edges.
        for (int y = 8; y < 40; ++y) {
            for (int x = 8; x < 40; ++x) {
                if (bitmap.Pixel(x, y) == kColorWhite)
                    continue;
                ++drawn;
                EXPECT_NE(bitmap.Pixel(x + c.StepX, y + c.StepY), kColorWhite) << "style " << c.Style;
            }
        }
        EXPECT_GT(drawn, 0) << "style " << c.Style;
        // A solid fill would pass every neighbour check above, so fewer than half of the 32 by 32
        // pixels may be drawn.
        EXPECT_LT(drawn, 32 * 32 / 2) << "style " << c.Style;
    }
}

TEST_F(CanvasTest, SystemColoursAreResolvedWhenDrawn)
{
    canvas_.SetPixel(3, 4, SystemColor(13));
    // The bitmap holds the resolved RGB value, not the system colour that was passed in. Comparing
    // with ColorValueToRgb keeps the test free of any fixed colour.
    EXPECT_EQ(bitmap_.Pixel(3, 4), ColorValueToRgb(SystemColor(13)));
}

TEST_F(CanvasTest, TextSitsBelowAndRightOfItsCornerOnATransparentBackground)
{
    canvas_.Brush = {bsSolid, kColorYellow};
    canvas_.FillRect({0, 0, kSize, kSize});
    canvas_.Font.Size = 14;
    canvas_.Font.Color = kRed;
    canvas_.TextOut(6, 8, "Hg");
    // Measured while the font used for TextOut is still set, since TextMetrics goes by the
    // canvas's current font.
    const TTextMetrics metrics = canvas_.TextMetrics("Hg");
    const PixelSet drawn = DrawnPixels(bitmap_, kColorYellow);
    ASSERT_FALSE(drawn.empty());
    for (auto [x, y] : drawn) {
        EXPECT_GE(x, 6);
        // the last glyph's ink may reach a pixel past the advance
        EXPECT_LT(x, 6 + metrics.Advance + 2);
        EXPECT_GE(y, 8);
        EXPECT_LT(y, 8 + metrics.Height());
    }
    // A third colour would mean smoothed glyphs or a differently coloured box behind the text.
    EXPECT_EQ(Colours(bitmap_), (std::set<ColorValue>{kRed, kColorYellow}));
}

TEST_F(CanvasTest, FontsAreSizedInPointsAtNinetySixDotsPerInch)
{
    TFont font;
    font.Size = 12;
    font.Bold = true;
    const QFont qfont = ToQFont(font);
    // A point is 1/72 inch, so 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels.
    EXPECT_EQ(qfont.pixelSize(), 16);
    EXPECT_TRUE(qfont.bold());
    EXPECT_FALSE(qfont.italic());
    // The strategy is a set of flags, so only this bit is compared and others may be set beside
    // it.
    EXPECT_EQ(qfont.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);

    canvas_.Font.Size = 10;
    const TTextMetrics small = canvas_.TextMetrics("Wide text");
    canvas_.Font.Size = 20;
    const TTextMetrics large = canvas_.TextMetrics("Wide text");
    // Only growth is asked for, as the exact widths depend on the font that the system supplies.
    EXPECT_GT(small.Advance, 0);
    EXPECT_GT(large.Advance, small.Advance);
    EXPECT_GT(large.Height(), small.Height());
}

// A size of 0 is the platform's default text size: 8 points, the size of the window's own texts.
TEST_F(CanvasTest, FontSizeZeroIsTheDefaultSizeOfEightPoints)
{
    TFont font;
    font.Size = 0;
    // 8 * 96 / 72 is 10.67, which rounds to 11 pixels.
    EXPECT_EQ(ToQFont(font).pixelSize(), 11);

    canvas_.Font.Size = 8;
    const TTextMetrics eight = canvas_.TextMetrics("Wide text");
    canvas_.Font.Size = 0;
    EXPECT_EQ(canvas_.TextMetrics("Wide text"), eight);
    canvas_.TextOut(0, 0, "Wide text");
    // Equal metrics do not show that anything is painted, so the text must also leave ink on the
    // bitmap.
    EXPECT_GT(DrawnPixels(bitmap_, kColorWhite).size(), 20u);
}

TEST_F(CanvasTest, TextBytesAreCodePage1250OrTheSymbolEncodingOrTeXsPositions)
{
    EXPECT_EQ(ToDrawnText("abg", "Symbol"), QString::fromUtf8("αβγ"));
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the
    // "b" would become part of \x80. The "A" in the cmsy10 text below is kept apart for the same
    // reason.
    EXPECT_EQ(ToDrawnText("a\x80"
                          "b",
                          "Symbol"),
              QString::fromUtf8("αβ"));  // no glyph, left out
    EXPECT_EQ(ToDrawnText("abg", "Times New Roman"), QString("abg"));
    // In code page 1250 the byte 8A is Š and F5 is ő.
    EXPECT_EQ(ToDrawnText("\x8A\xF5", "Arial"), QString::fromUtf8("Šő"));
    // minus, diamond and calligraphic A in cmsy10; a byte that holds no position is left out
    EXPECT_EQ(ToDrawnText("\xA1\xA6"
                          "A\xF5",
                          "cmsy10"),
              QString::fromUtf8("\u00A1\u00A6A"));
    // ToDrawnText already turns the Symbol bytes into Unicode letters, and the QFont that goes
    // with them asks for another family.
    EXPECT_TRUE(ToQFont(TFont{.Name = "Symbol"}).family() != "Symbol");
}

TEST_F(CanvasTest, DrawCopiesABitmapAndClipsIt)
{
    TBitmap source(3, 2);
    source.Canvas().Brush = {bsSolid, kRed};
    source.Canvas().FillRect({0, 0, 3, 2});
    canvas_.Draw(5, 6, source);
    // Only the source's last pixel, (2, 1), lands on the bitmap, at (0, 0).
    canvas_.Draw(-2, -1, source);
    // Nothing of this copy is visible, and adding the source's width to INT_MAX would overflow an
    // int.
    canvas_.Draw(INT_MAX, INT_MIN, source);
    EXPECT_EQ(DrawnPixels(bitmap_), (PixelSet{{5, 6}, {6, 6}, {7, 6}, {5, 7}, {6, 7}, {7, 7}, {0, 0}}));
}

// Each call reaching far beyond the bitmap draws on it the part its geometry puts there: a row,
// a wide diagonal band, a fill of the whole; arcs and texts whose ink lies far off draw nothing.
TEST(Canvas, ExtremeCoordinatesAreClippedNotOverflowed)
{
    constexpr int kSize = 48;
    // Builds the expected set from a condition on the coordinates, over the bitmap's own pixels
    // only.
    const auto pixelsWhere = [](const std::function<bool(int x, int y)>& inside) {
        PixelSet pixels;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (inside(x, y))
                    pixels.insert({x, y});
        return pixels;
    };
    const PixelSet none;
    const PixelSet all = pixelsWhere([](int, int) { return true; });
    // The bitmap lies wholly inside: the upper edge passes about 2^30 above it, and the edge
    // between the other two corners is just as far out of reach.
    const TPoint triangle[] = {{INT_MIN, INT_MIN}, {INT_MAX, 0}, {0, INT_MAX}};
    struct Step {
        const char* Name;
        std::function<void(TCanvas&)> Draw;
        PixelSet Drawn;
    };
    // Many of these spans are 2^32 - 1 long, more than an int can hold, so widths and differences
    // have to be worked out in a wider type or clipped first.
    const Step steps[] = {
        {"a line along a row",
         [](TCanvas& c) {
             c.MoveTo(INT_MIN, 20);
             c.LineTo(INT_MAX, 20);
         },
         pixelsWhere([](int, int y) { return y == 20; })},
        {"a wide line along the diagonal",
         [](TCanvas& c) {
             c.Pen.Width = 7;
             c.MoveTo(INT_MIN, INT_MIN);
             c.LineTo(INT_MAX, INT_MAX);
         },
         pixelsWhere([](int x, int y) { return std::abs(x - y) <= 4; })},  // 7 across is 4.95 along a row
        {"a wide arc round the range",
         [](TCanvas& c) {
             c.Pen.Width = 7;
             // The ellipse is centred near the origin with half axes of about 2^31, so the bitmap
             // lies deep in its interior, where an outline puts no pixel.
             c.Arc({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, INT_MIN}, {INT_MIN, 0});
         },
         none},
        {"a half arc round the range",
         [](TCanvas& c) {
             c.Arc({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, INT_MIN}, {0, INT_MAX});
         },
         none},
        {"a triangle around the bitmap",
         [&triangle](TCanvas& c) {
             c.Brush = {bsSolid, kRed};
             c.FillPolygon(triangle);
         },
         all},
        {"a rectangle of the range",
         [](TCanvas& c) {
             c.Brush = {bsSolid, kRed};
             c.FillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
         },
         all},
        {"texts at the range's corners",
         [](TCanvas& c) {
             c.TextOut(INT_MAX, INT_MAX, "x");
             c.TextOut(INT_MIN, INT_MIN, "x");
         },
         none},
        {"a text of the largest size, its letter far below its top",
         [](TCanvas& c) {
             // INT_MIN has no positive counterpart in an int, so simply negating this size would
             // overflow.
             c.Font.Size = INT_MIN;
             c.TextOut(0, 0, "x");
         },
         none},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        TBitmap bitmap(kSize, kSize);
        step.Draw(bitmap.Canvas());
        EXPECT_EQ(DrawnPixels(bitmap), step.Drawn);
        // The steps that cover the whole bitmap both fill with red, so no white or other shade may
        // be left.
        if (step.Drawn == all) {
            EXPECT_EQ(Colours(bitmap), std::set<ColorValue>{kRed});
        }
    }
}

TEST(EmptyBitmap, DrawsNothingAndCannotBeSaved)
{
    // A zero or negative side, a side of 40000 and an area of 400 million pixels all end in the
    // same 0 by 0 bitmap.
    for (auto [width, height] : {std::pair{0, 10}, {-5, 10}, {40000, 1}, {20000, 20000}}) {
        TBitmap bitmap(width, height);
        EXPECT_EQ(bitmap.Width(), 0);
        EXPECT_EQ(bitmap.Height(), 0);
        // An empty bitmap still hands out a canvas, and each call on it must return without
        // drawing, so callers need not check the size first.
        TCanvas& canvas = bitmap.Canvas();
        canvas.MoveTo(0, 0);
        canvas.LineTo(5, 5);
        canvas.Arc({0, 0, 5, 5}, {0, 0}, {0, 0});
        canvas.FillRect({0, 0, 5, 5});
        canvas.TextOut(0, 0, "x");
        // Reading outside a bitmap gives black, whereas the pixels of a new bitmap are white.
        EXPECT_EQ(bitmap.Pixel(0, 0), kColorBlack);
        std::error_code error;
        // Encoding must return no bytes and also set the error, so a caller can report why nothing
        // was saved.
        EXPECT_FALSE(bitmap.Encode(RasterFileFormat::Bmp, BitmapFileFormat::Color, nullptr, error));
        EXPECT_TRUE(error);
    }
}

}  // namespace
