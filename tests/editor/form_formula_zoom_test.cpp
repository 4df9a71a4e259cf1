// Zoom: the sheet shown magnified, while clicks, drags and rubber bands stay in sheet pixels.
#include "sheet_editing_fixture.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <optional>
#include <vector>

namespace {

// Zooms the editor by keys and wheel and checks the sheet's size, the scrolled part, the mouse
// handling and the drawn pixels. Two coordinate systems meet here: items and expected boxes are in
// sheet pixels, while widget positions and scroll bars are in magnified ones. At and the mouse
// helpers convert from the first to the second with the zoom member, which a test must set itself
// after zooming. ShownArea gives the visible part in magnified pixels, so boxes are multiplied by
// the zoom before they are compared with it.
class EditorZoom : public SheetEditingTest {
public:
    // Mouse positions on the magnified sheet: the middle of sheet pixel (x, y).
    QPoint At(int x, int y) const { return {x * zoom + zoom / 2, y * zoom + zoom / 2}; }
    void PressAt(int x, int y) { QTest::mousePress(&Sheet(), Qt::LeftButton, {}, At(x, y)); }
    void MoveTo(int x, int y) { QTest::mouseMove(&Sheet(), At(x, y)); }
    void ReleaseAt(int x, int y) { QTest::mouseRelease(&Sheet(), Qt::LeftButton, {}, At(x, y)); }

    QScrollArea& ScrollBox() { return *Window().findChild<QScrollArea*>("ScrollBox1"); }
    // The part of the magnified sheet that the scroll bars show.
    QRect ShownArea()
    {
        QScrollArea& box = ScrollBox();
        return {QPoint(box.horizontalScrollBar()->value(), box.verticalScrollBar()->value()), box.viewport()->size()};
    }

    // Does not follow the sheet: set it from Sheet().Zoom() before using At. With 3, sheet pixel
    // (25, 25) becomes widget position (76, 76), the middle of its 3 by 3 square.
    int zoom = 1;
};

TEST_F(EditorZoom, TheKeysStepThroughTheZoomsAndTheSheetGrowsWithThem)
{
    StartEditing();
    const QSize normal = Sheet().size();
    // The last 8 is there twice because a further press at the largest zoom must change nothing.
    const int steps[] = {2, 3, 4, 6, 8, 8};
    for (const int expected : steps) {
        Key(Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(Sheet().Zoom(), expected);
    }
    EXPECT_EQ(Sheet().size(), normal * 8);
    Key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Sheet().Zoom(), 6);
    Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Sheet().Zoom(), 1);
    EXPECT_EQ(Sheet().size(), normal);
    Key(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(Sheet().Zoom(), 2);
}

TEST_F(EditorZoom, TheKeysKeepTheSelectionElseTheFrameElseTheFormulaInView)
{
    // Small enough to fit the view at the largest zoom: 30 by 25 sheet pixels become 240 by 200,
    // in a window of 500 by 450.
    constexpr TRect kFrame{5, 5, 35, 30};
    constexpr TRect kFarRoot{300, 260, 325, 280};
    struct Case {
        const char* Name;
        std::vector<std::pair<TFormulaKind, TRect>> Items;
        std::optional<QPoint> Click;  // selects the item there
        TRect KeptInView;
    };
    // The frame comes first in one case and last in another, so its place among the items cannot
    // decide the result. In the last case the left edge times 2 already leaves the range of a
    // 32-bit int, so the box has to be cut to the sheet before it is scaled.
    const Case cases[] = {
        {"the selected item, far from the frame", {{fkBound, kFrame}, {fkSqr, kFarRoot}}, QPoint(310, 270), kFarRoot},
        {"the frame, with nothing selected", {{fkSqr, kFarRoot}, {fkBound, kFrame}}, {}, kFrame},
        {"every item, without a frame",
         {{fkHLine, {10, 10, 30, 20}}, {fkSumma, {15, 25, 35, 35}}},
         {},
         {10, 10, 35, 35}},
        {"the part on the sheet of a box from a file", {{fkHLine, {-2000000000, 10, 30, 30}}}, {}, {0, 10, 30, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormFormula& window = StartEditing([](TEditorSettings& s) {
            // A fixed sheet of 400 by 400 becomes 3200 by 3200 at zoom 8, far larger than the
            // window, so the right scroll position matters.
            s.SheetAutosize = false;
            s.SheetWidth = s.SheetHeight = 400;
        });
        window.resize(500, 450);
        for (const auto& [kind, box] : c.Items)
            AddItem(Formula(), kind, box);
        window.Redraw();
        if (c.Click)
            Click(c.Click->x(), c.Click->y());
        const auto expectInView = [&](Qt::Key key) {
            Key(key, Qt::ControlModifier);
            // Read after the key, since the box must be visible at the new zoom, not at the old
            // one.
            const int z = Sheet().Zoom();
            const TRect& r = c.KeptInView;
            const QRect shown(r.Left * z, r.Top * z, (r.Right - r.Left) * z, (r.Bottom - r.Top) * z);
            EXPECT_TRUE(ShownArea().contains(shown)) << "at zoom " << z;
        };
        for (int step = 0; step < 5; ++step)
            expectInView(Qt::Key_Plus);
        ASSERT_EQ(Sheet().Zoom(), 8);
        // Two steps down give 6 and 4; Ctrl+0 then jumps straight to 1.
        expectInView(Qt::Key_Minus);
        expectInView(Qt::Key_Minus);
        expectInView(Qt::Key_0);
        EXPECT_EQ(Sheet().Zoom(), 1);
    }
}

TEST_F(EditorZoom, ClicksDragsAndRubberBandsWorkInSheetPixels)
{
    StartEditing();
    AddItem(Formula(), fkSqr, {20, 20, 90, 50});
    AddItem(Formula(), fkSumma, {100, 20, 130, 70});
    Window().Redraw();
    Key(Qt::Key_Plus, Qt::ControlModifier);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    zoom = Sheet().Zoom();
    ASSERT_EQ(zoom, 3);

    PressAt(25, 25);
    EXPECT_EQ(Formula().SelIndex(), 1);
    MoveTo(35, 30);
    // The panel shows sheet pixels; the widget position of this move is (106, 91).
    EXPECT_EQ(PanelText("PanelMouse"), "35:30");
    ReleaseAt(35, 30);
    // The drag from (25, 25) to (35, 30) moves the root by 10 and 5 sheet pixels, not by three
    // times as much.
    EXPECT_EQ(Formula().GetItem(0)->Rect, (TRect{30, 25, 100, 55}));

    PressAt(5, 5);
    MoveTo(140, 80);
    ReleaseAt(140, 80);
    EXPECT_EQ(Formula().SelIndex(), 0);
    EXPECT_EQ(Formula().SelectedCount(), 2);
    PressAt(5, 5);
    // One sheet pixel short of the sum's right edge at 130, so the band encloses the root alone.
    MoveTo(129, 80);
    ReleaseAt(129, 80);
    EXPECT_EQ(Formula().SelIndex(), 1);
}

TEST_F(EditorZoom, EverySheetPixelShowsAsASharpSquare)
{
    StartEditing();
    AddItem(Formula(), fkSumma, {10, 10, 40, 60});
    Window().Redraw();
    Key(Qt::Key_Plus, Qt::ControlModifier);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(Sheet().Zoom(), 4);
    const QImage shown = Sheet().grab(QRect(0, 0, 60 * 4, 70 * 4)).toImage();
    const QImage& picture = BitmapImage(Sheet().Picture());
    for (int y = 0; y < 70 * 4; ++y) {
        // Integer division maps widget pixels 0 to 3 to picture pixel 0, 4 to 7 to pixel 1, and so
        // on. Smooth scaling would blend colours at the edges and fail here.
        for (int x = 0; x < 60 * 4; ++x)
            ASSERT_EQ(shown.pixel(x, y), picture.pixel(x / 4, y / 4)) << x << "," << y;
    }
}

TEST_F(EditorZoom, CtrlAndTheWheelKeepThePointUnderThePointer)
{
    StartEditing();
    QWidget* viewport = Window().findChild<QScrollArea*>("ScrollBox1")->viewport();
    const QPoint pointer(120, 90);  // on the sheet at 100 %
    const QPoint pointerInViewport = Sheet().mapTo(viewport, pointer);
    // A wheel notch is 120 units, so 240 means two steps, from 1 through 2 to 3.
    QWheelEvent wheel(pointer, Sheet().mapToGlobal(pointer), {}, {0, 240}, Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Sheet(), &wheel);
    EXPECT_EQ(Sheet().Zoom(), 3);
    // the sheet pixel that was under the pointer is drawn under it still
    EXPECT_LE((Sheet().mapTo(viewport, pointer * 3) - pointerInViewport).manhattanLength(), 3);

    QWheelEvent plain(pointer, Sheet().mapToGlobal(pointer), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Sheet(), &plain);
    EXPECT_EQ(Sheet().Zoom(), 3);
}

}  // namespace
