/*
 * Checks how a formula becomes a picture: which bounding frame sets the area, how frames are
 * added, fitted and grown, what makes an export fail, and whether repainting a part gives the same
 * pixels as drawing the whole. A frame is an item of kind fkBound in the same list as the others,
 * so list positions matter in several tests. ExportBitmap returns 0 on success and -1 on failure,
 * with the reason in the error code. Exported files go to a temporary folder and are read back
 * with QImage.
 */
#include "common/recording_canvas.h"
#include "formula/export_error.h"
#include "formula/formula_document.h"
#include "formula/picture_export.h"
#include "platform/bitmap.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

// Red is the lowest byte of a ColorValue; the colour test reads it back as QColor(255, 0, 0).
constexpr ColorValue kRed = 0x0000FF;

class ExportTest : public testing::Test {
protected:
    std::filesystem::path Path(const std::string& name) const { return folder_ / name; }

    // InitNewItem is given the top left corner alone, so the full box is set before the item is
    // handed over to the formula.
    void Add(TFormulaKind kind, TRect rect, ColorValue color = 0)
    {
        auto item = TmFormula::InitNewItem(rect.Left, rect.Top, kind);
        item->Rect = rect;
        item->Color = color;
        formula_.AddItem(std::move(item));
    }

    TmFormula formula_;

private:
    // Named after the process, so runs side by side do not meet, and removed anew for each test,
    // since each gets its own fixture. It is not created here: a successful export has to make its
    // own folders, and a missing folder shows that nothing was written.
    std::filesystem::path folder_ = [] {
        auto path = std::filesystem::temp_directory_path() / ("export_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        return path;
    }();
};

TEST_F(ExportTest, NothingIsWrittenWithoutAFrameWithAreaAndTheReasonIsTold)
{
    std::error_code error;
    EXPECT_EQ(formula_.ExportBitmap(Path("empty.bmp"), -1, error), -1);
    EXPECT_EQ(error, ExportError::NoFrame);
    Add(fkSqr, {0, 0, 70, 30});
    EXPECT_EQ(formula_.ExportBitmap(Path("noframe.bmp"), -1, error), -1);
    EXPECT_EQ(error, ExportError::NoFrame);
    Add(fkBound, {0, 0, 0, 0});
    EXPECT_EQ(formula_.ExportBitmap(Path("flat.bmp"), -1, error), -1);
    EXPECT_EQ(error, ExportError::NoFrameArea);
    // Position 1 is the frame, behind the square. Its right edge is left of its left edge, a width
    // of -10.
    formula_.GetItem(1)->Rect = {40, 0, 30, 10};
    EXPECT_EQ(formula_.ExportBitmap(Path("reversed.bmp"), -1, error), -1);
    EXPECT_EQ(error, ExportError::NoFrameArea);
    formula_.GetItem(1)->Rect = {0, 0, 16385, 10};
    EXPECT_EQ(formula_.ExportBitmap(Path("wide.bmp"), -1, error), -1);
    EXPECT_EQ(error, ExportError::FrameTooLarge);
    EXPECT_EQ(error.message(), "the bounding frame is wider or higher than 16384 pixels");
    // The empty name gives the folder itself: a refused export does not even create the place for
    // its file.
    EXPECT_FALSE(std::filesystem::exists(Path("")));
}

// Both edges of the size limit, across and down, for the exact picture and one drawn at a scale.
TEST_F(ExportTest, APictureMayBeSixteenThousandThreeHundredEightyFourPixelsASideAndNoMore)
{
    struct Case {
        const char* Name;
        TRect Frame;
        double Scale;
        bool Written;
    };
    // The limit holds for the pixels written, frame size times scale: 4096 * 4 = 16384 passes,
    // 4097 * 4 = 16388 does not. Frames that start below zero show that the size counts and not
    // the far edge: -8192 to 8192 is 16384 wide. The other side is a single unit, which keeps the
    // pictures small.
    const Case cases[] = {
        {"exactly as wide as the limit", {-8192, 0, 8192, 1}, 1, true},
        {"a pixel wider", {-8192, 0, 8193, 1}, 1, false},
        {"exactly as high as the limit", {0, -8000, 1, 8384}, 1, true},
        {"a pixel higher", {0, -8000, 1, 8385}, 1, false},
        {"four times as wide as the limit's quarter", {0, 0, 4096, 1}, 4, true},
        {"four times a pixel more", {0, 0, 4097, 1}, 4, false},
        {"four times as high as the limit's quarter", {0, 0, 1, 4096}, 4, true},
        {"four times a pixel higher", {0, 0, 1, 4097}, 4, false},
    };
    Add(fkBound, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        formula_.GetItem(0)->Rect = c.Frame;
        std::error_code error;
        const std::optional<std::string> bytes =
            EncodeFramePicture(formula_, {.Format = PictureFormat::Png, .Scale = c.Scale}, error);
        if (!c.Written) {
            EXPECT_FALSE(bytes);
            EXPECT_EQ(error, ExportError::FrameTooLarge);
            continue;
        }
        ASSERT_TRUE(bytes) << error.message();
        const QSize frame(c.Frame.Right - c.Frame.Left, c.Frame.Bottom - c.Frame.Top);
        // Decoding the bytes shows that the picture has its full size, not merely that some bytes
        // came back.
        EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(*bytes)).size(), frame * c.Scale);
    }
}

TEST_F(ExportTest, AFailedWriteTellsTheSystemsReason)
{
    Add(fkBound, {0, 0, 20, 10});
    // A folder that has the file's name keeps the file from being opened for writing. Its parent
    // is created with it, so a missing folder cannot be the reason.
    std::filesystem::create_directories(Path("taken.bmp"));
    std::error_code error;
    EXPECT_EQ(formula_.ExportBitmap(Path("taken.bmp"), 0, error), -1);
    EXPECT_EQ(error, std::errc::is_a_directory);
}

TEST_F(ExportTest, TheFirstFrameSetsTheAreaAndNoFrameMarkOrGridIsDrawn)
{
    // This frame makes the picture 80 by 50 and puts the sheet's (0, 0) on pixel (20, 10), so the
    // line's box starts at pixel 5 across and 10 down.
    Add(fkBound, {-20, -10, 60, 40});
    Add(fkBound, {0, 0, 10, 10});
    Add(fkHLine, {-15, 0, 50, 5});
    // The selection and the grid are switched on so that the exact count of black pixels below
    // would catch either being drawn.
    formula_.GetItem(2)->Selected = true;
    formula_.SetGridVisible(true);
    formula_.SetColorBk(0xFFFFFF);
    ASSERT_EQ(formula_.ExportBitmap(Path("sub/dir/frame.bmp"), 0), 0);
    const QImage image(QString::fromStdString(Path("sub/dir/frame.bmp")));
    ASSERT_EQ(image.size(), QSize(80, 50));
    EXPECT_EQ(image.depth(), 1);
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != Qt::white) {
                ++black;
                EXPECT_TRUE(y == 11 || y == 12) << x << "," << y;  // only the line's two rows
            }
        }
    }
    EXPECT_EQ(black, 2 * 65);  // x 6 to 68, and the round ends of the wide pen one further each way
}

TEST_F(ExportTest, AutomaticModeChoosesColourOnlyForSeveralColours)
{
    Add(fkBound, {0, 0, 40, 40});
    Add(fkHLine, {0, 0, 40, 5});
    Add(fkVLine, {0, 0, 5, 40});
    // With -1 the export decides for itself: three items of one colour give one bit a pixel, and a
    // single red line among them is enough for colour.
    ASSERT_EQ(formula_.ExportBitmap(Path("mono.bmp"), -1), 0);
    EXPECT_EQ(QImage(QString::fromStdString(Path("mono.bmp"))).depth(), 1);
    formula_.GetItem(2)->Color = kRed;
    ASSERT_EQ(formula_.ExportBitmap(Path("colour.png"), -1), 0);
    const QImage colour(QString::fromStdString(Path("colour.png")));
    EXPECT_EQ(colour.pixelColor(2, 20), QColor(255, 0, 0));
    EXPECT_EQ(QImage(QString::fromStdString(Path("colour.png"))).format() == QImage::Format_Mono, false);
}

TEST_F(ExportTest, FramesAreFittedAroundTheOtherItemsWithAMargin)
{
    // With no items to fit around, the frame gets a default box of 100 by 50; true means that one
    // was added.
    EXPECT_TRUE(formula_.EnsureFrame());
    EXPECT_EQ(formula_.GetItem(0)->Rect, (TRect{0, 0, 100, 50}));
    formula_.Clear();
    Add(fkSqr, {10, 20, 80, 50});
    Add(fkBound, {0, 0, 1, 1});
    Add(fkText, {-5, 60, 30, 80});
    Add(fkBound, {0, 0, 1, 1});
    // The two items that are not frames cover {-5, 20, 80, 80}, and a margin of 5 makes it {-10,
    // 15, 85, 85}. Of the two frames the later one is fitted; the first keeps its box.
    formula_.SetSizeOfFrame();
    EXPECT_EQ(formula_.GetItem(1)->Rect, (TRect{0, 0, 1, 1}));
    EXPECT_EQ(formula_.GetItem(3)->Rect, (TRect{-10, 15, 85, 85}));
    EXPECT_FALSE(formula_.EnsureFrame());
}

// The frame pictures show grows to hold the selection, the margin of a fitted frame around it;
// items left out of the selection and other frames do not count, and a frame never shrinks.
TEST_F(ExportTest, TheFirstFrameGrowsToHoldTheSelectedItemsWithTheMargin)
{
    const TRect frame{0, 0, 100, 50};
    struct Case {
        const char* Name;
        TRect Selected;
        TRect Grown;
    };
    // The selected box is widened by 5 on each side and joined with the frame. In the second case
    // {45, 15, 125, 65} and {0, 0, 100, 50} give {0, 0, 125, 65}. In the last the item lies
    // inside, but 2 - 5 = -3 pushes the left edge out.
    const Case cases[] = {
        {"inside with the margin", {5, 5, 95, 45}, frame},
        {"over the right and bottom", {50, 20, 120, 60}, {0, 0, 125, 65}},
        {"over the left and top", {-20, -10, 30, 30}, {-25, -15, 100, 50}},
        {"inside but within the margin", {2, 10, 40, 30}, {-3, 0, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        formula_.Clear();
        Add(fkBound, frame);
        Add(fkText, {300, 300, 400, 400});
        Add(fkSqr, c.Selected);
        Add(fkBound, {500, 500, 600, 600});
        formula_.SetSelected(2, true);
        // The other frame is selected along with the square, yet must not pull the first one out
        // to 605.
        formula_.SetSelected(3, true);
        formula_.SetSelIndex(0);
        EXPECT_EQ(formula_.GrowFrameToSelection(), c.Grown != frame);
        EXPECT_EQ(formula_.GetItem(0)->Rect, c.Grown);
        EXPECT_EQ(formula_.GetItem(3)->Rect, (TRect{500, 500, 600, 600}));
    }
    // Without a frame there is nothing to grow, and none is added.
    formula_.Clear();
    Add(fkSqr, {50, 20, 120, 60});
    formula_.SetSelIndex(1);
    EXPECT_FALSE(formula_.GrowFrameToSelection());
    EXPECT_FALSE(formula_.HasFrame());
}

// Beneath the items, an added frame takes no click meant for them; the selection stays on its item.
TEST_F(ExportTest, AnAddedFrameGoesBeneathTheItemsAndTheSelectionStays)
{
    Add(fkSqr, {10, 20, 80, 50});
    Add(fkText, {90, 20, 120, 50});
    formula_.SetSelIndex(2);
    // The items cover {10, 20, 120, 50}, so the frame becomes {5, 15, 125, 55}. Put in at position
    // 0, it moves the others up by one, and SelIndex goes from 2 to 3 to stay on the text.
    ASSERT_TRUE(formula_.EnsureFrame());
    EXPECT_EQ(formula_.GetItem(0)->Kind, fkBound);
    EXPECT_EQ(formula_.GetItem(0)->Rect, (TRect{5, 15, 125, 55}));
    EXPECT_EQ(formula_.SelIndex(), 3);
    EXPECT_EQ(formula_.Current(), formula_.GetItem(2));
    // (40, 30) lies in both the square and the frame, and the item on top is found; (7, 17) lies
    // in the margin, where the frame is alone.
    EXPECT_EQ(formula_.HitTest(40, 30), 1);
    EXPECT_EQ(formula_.HitTest(7, 17), 0);
}

// Draws a random scene and compares a repaint of every area with the whole sheet's picture.
TEST(RedrawAreaTest, ARepaintOfAnyAreaEqualsThatAreaOfTheWholeSheet)
{
    TmFormula formula;
    formula.SetGridVisible(true);
    formula.SetGridx(7);
    formula.SetGridy(9);
    formula.SetColorBk(0xF0F0F0);
    // The fixed seed gives the same scene in each run. About one item in five is selected, so
    // selection marks are compared along with the items and the grid.
    std::mt19937 random(42);
    const TFormulaKind kinds[] = {fkSqr, fkSumma, fkOpen2, fkClose2, fkHLine, fkVLine, fkBound};
    for (int i = 0; i < 40; ++i) {
        const int32_t x = static_cast<int32_t>(random() % 260), y = static_cast<int32_t>(random() % 180);
        auto item = TmFormula::InitNewItem(x, y, kinds[random() % std::size(kinds)]);
        item->Selected = random() % 5 == 0;
        item->Color = static_cast<ColorValue>(random() % 0x1000000);
        formula.AddItem(std::move(item));
    }
    TBitmap sheet(320, 240);
    formula.DrawUnindexedForComparison(sheet.Canvas(), {0, 0, 320, 240});
    for (const TRect area : {TRect{15, 25, 45, 55}, TRect{0, 0, 320, 240}, TRect{101, 33, 240, 150},
                             TRect{3, 200, 300, 239}, TRect{250, 1, 319, 90}}) {
        // Each area gets a fresh bitmap, so pixels left by an earlier repaint cannot stand in for
        // missing ones.
        TBitmap repainted(320, 240);
        formula.RedrawArea(repainted.Canvas(), area);
        for (int32_t y = area.Top; y < area.Bottom; ++y) {
            for (int32_t x = area.Left; x < area.Right; ++x)
                ASSERT_EQ(repainted.Pixel(x, y), sheet.Pixel(x, y)) << x << "," << y;
        }
    }
}

TEST(RedrawAreaTest, OnlyItemsThatMeetTheAreaAreDrawn)
{
    TmFormula formula;
    auto inside = TmFormula::InitNewItem(10, 10, fkHLine);
    auto outside = TmFormula::InitNewItem(200, 200, fkHLine);
    formula.AddItem(std::move(inside));
    formula.AddItem(std::move(outside));
    TBitmap canvas(10, 10);
    RecordingCanvas recorder;
    // The first line meets this area and the second, at (200, 200), lies far outside. The recorder
    // gets one Draw, placed at the area's own corner (0, 0).
    formula.RedrawArea(recorder, {0, 0, 70, 20});
    ASSERT_EQ(recorder.Calls.size(), 1u);
    EXPECT_EQ(recorder.Calls[0].Op, CanvasCall::Draw);
    EXPECT_EQ(recorder.Calls[0].Points[0], (TPoint{0, 0}));
}

}  // namespace
