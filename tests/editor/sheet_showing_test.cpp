// The sheet on a sharp screen: drawn smoothly at the screen's resolution, or as its exact pixels
// magnified, as the View menu says; marks, grid and rubber band one screen pixel wide.
#include "sheet_editing_fixture.h"

#include <QImage>
#include <QRegion>

#include <set>

namespace {

constexpr ColorValue kRed = 0x0000FF;
constexpr int kRatio = 2;

class SheetShowing : public SheetEditingTest {
protected:
    // The sheet as a screen of kRatio pixels a point shows it.
    QImage Shown(const QRect& area)
    {
        QImage image(area.size() * kRatio, QImage::Format_RGB32);
        image.setDevicePixelRatio(kRatio);
        Sheet().render(&image, QPoint(), QRegion(area));
        image.setDevicePixelRatio(1);
        return image;
    }

    // A text and a root sign, the grid in lines, grid and marks red, the text selected.
    void StartWithFormula(bool grid)
    {
        StartEditing([grid](TEditorSettings& s) {
            s.GridVisible = grid;
            s.GridMode = gridLine;
            s.GridX = 40;
            s.GridY = 40;
        });
        Formula().SetColorGrid(kRed);
        TFormulaItem& text = AddItem(Formula(), fkText, {20, 20, 90, 50}, kColorBlack, "Wx");
        text.FontSize = 20;
        AddItem(Formula(), fkSqr, {100, 20, 160, 60});
        Formula().SetSelIndex(1);
        Window().Redraw();
    }

    // How many rows (or columns) of a device area hold at least a few red pixels.
    static int RedLines(const QImage& image, const QRect& area, bool rows)
    {
        int lines = 0;
        for (int i = 0; i < (rows ? area.height() : area.width()); ++i) {
            int red = 0;
            for (int j = 0; j < (rows ? area.width() : area.height()); ++j) {
                const QPoint p =
                    rows ? QPoint(area.left() + j, area.top() + i) : QPoint(area.left() + i, area.top() + j);
                red += image.pixel(p) == qRgb(255, 0, 0);
            }
            lines += red >= 4;
        }
        return lines;
    }
};

TEST_F(SheetShowing, ExactPixelsIsAViewMenuChoiceRememberedAcrossStarts)
{
    StartEditing();
    QAction* item = Action("mmViewExactPixels");
    EXPECT_TRUE(item->isChecked()) << "a screen of one pixel a point starts with exact pixels";
    EXPECT_TRUE(Sheet().ExactPixels());
    ChooseMenuItem("mmViewExactPixels");
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(Sheet().ExactPixels());
    ASSERT_TRUE(Window().close());
    EXPECT_EQ(UserKey().ReadInteger("Exact_Pixels"), 0);

    Start();
    EXPECT_FALSE(Action("mmViewExactPixels")->isChecked());
    EXPECT_FALSE(Sheet().ExactPixels());
    ChooseMenuItem("mmViewExactPixels");
    EXPECT_TRUE(Sheet().ExactPixels());
}

TEST_F(SheetShowing, ExactPixelsShowAsSquaresWhileTheSmoothDrawingHasEdgesBetweenColours)
{
    StartWithFormula(false);
    const QRect area(0, 0, 170, 70);
    const QImage exact = Shown(area);
    const QImage& picture = BitmapImage(Sheet().Picture());
    std::set<QRgb> formulaColours;
    for (int y = 0; y < exact.height(); ++y) {
        for (int x = 0; x < exact.width(); ++x) {
            ASSERT_EQ(exact.pixel(x, y), picture.pixel(x / kRatio, y / kRatio)) << x << "," << y;
            formulaColours.insert(picture.pixel(x / kRatio, y / kRatio));
        }
    }

    ChooseMenuItem("mmViewExactPixels");
    const QImage smooth = Shown(area);
    int between = 0;  // pixels of a colour the exact drawing never uses: smoothed edges
    for (int y = 0; y < smooth.height(); ++y) {
        for (int x = 0; x < smooth.width(); ++x)
            between += !formulaColours.contains(smooth.pixel(x, y));
    }
    EXPECT_GT(between, 40);
    // the text is drawn, not left out: its ink lies where the exact text's does
    int inked = 0;
    for (int y = 2 * 20; y < 2 * 50; ++y) {
        for (int x = 2 * 20; x < 2 * 90; ++x)
            inked += qGray(smooth.pixel(x, y)) < 100;
    }
    EXPECT_GT(inked, 50);
}

// Each line of the grid, of a selection mark and of the rubber band covers one screen pixel,
// the lower or right one of the two a sheet pixel gives.
TEST_F(SheetShowing, MarksGridAndRubberBandStayOneScreenPixelWide)
{
    StartWithFormula(true);
    ChooseMenuItem("mmViewExactPixels");
    ASSERT_FALSE(Sheet().ExactPixels());
    const QImage shown = Shown(QRect(0, 0, 170, 200));
    // the grid's column at x = 40 and its row at y = 160, below the items; the mark's top side
    EXPECT_EQ(RedLines(shown, QRect(2 * 40 - 2, 2 * 100, 6, 2 * 60), false), 1);
    EXPECT_EQ(RedLines(shown, QRect(2 * 5, 2 * 160 - 2, 2 * 30, 6), true), 1);
    EXPECT_EQ(RedLines(shown, QRect(2 * 22, 2 * 20 - 2, 2 * 60, 6), true), 1);

    Press(50, 110);
    Move(130, 190);
    const QImage band = Shown(QRect(0, 0, 170, 200));
    EXPECT_EQ(RedLines(band, QRect(2 * 60, 2 * 110 - 2, 2 * 60, 6), true), 1) << "the band's top side";
    Release(130, 190);
}

}  // namespace
