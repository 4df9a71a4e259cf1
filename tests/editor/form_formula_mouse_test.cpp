// Mouse editing on the sheet, driven with mouse events: creating with the tools, selecting,
// the rubber band, dragging and the pop-up menu.
#include "sheet_editing_fixture.h"

#include <QCursor>

#include <set>
#include <string>

namespace {

using EditorMouse = SheetEditingTest;

// Plays mouse presses, moves and releases on the sheet and checks what they create, select and
// move, and what the status bar and the pop-up then show. Place, or ChooseTool and a press,
// creates an item through a tool; AddItem puts one straight into the formula and is followed by
// Redraw. The selection number is -1 for none, 0 for a group and otherwise the item's position
// counted from 1.
TEST_F(EditorMouse, EveryToolCreatesItsItemAtThePressAndReturnsToSelecting)
{
    struct Case {
        const char* Tool;
        TFormulaKind Kind;
        TRect Box;  // of a press at (50, 40)
    };
    // The press gives the top left corner and the tool the size: a root sign is 70 by 30, so it
    // ends at (120,70). An empty text still gets a box, 6 by 20.
    const Case cases[] = {
        {"tbSqr", fkSqr, {50, 40, 120, 70}},       {"tbSumma", fkSumma, {50, 40, 80, 90}},
        {"tbInt", fkInt, {50, 40, 70, 100}},       {"tbOpen1", fkOpen1, {50, 40, 60, 70}},
        {"tbClose1", fkClose1, {50, 40, 60, 70}},  {"tbOpen2", fkOpen2, {50, 40, 65, 80}},
        {"tbClose2", fkClose2, {50, 40, 65, 80}},  {"tbOpen3", fkOpen3, {50, 40, 90, 160}},
        {"tbClose3", fkClose3, {50, 40, 90, 160}}, {"tbHLine", fkHLine, {50, 40, 100, 45}},
        {"tbVLine", fkVLine, {50, 40, 55, 90}},    {"tbText", fkText, {50, 40, 56, 60}},
        {"tbSymbol", fkSymbol, {50, 40, 56, 60}},  {"tbBound", fkBound, {50, 40, 150, 90}},
    };
    TFormFormula& window = StartEditing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tool);
        // Clearing makes the new item number 1 and lets the frame tool be chosen with nothing to
        // surround, which gives it 100 by 50.
        window.Formula().Clear();
        window.Session().MarkSaved();
        ChooseTool(c.Tool);
        EXPECT_EQ(window.Tool(), c.Kind);
        Press(50, 40);
        ASSERT_EQ(Formula().ItemCount(), 1);
        const TFormulaItem& item = *Formula().GetItem(0);
        EXPECT_EQ(item.Kind, c.Kind);
        EXPECT_EQ(item.Rect, c.Box);
        EXPECT_EQ(Formula().SelIndex(), 1);
        EXPECT_EQ(Formula().Current(), &item);
        EXPECT_TRUE(window.Session().IsModified());
        EXPECT_EQ(window.Tool(), -1);
        EXPECT_TRUE(window.findChild<QToolButton*>("tbSelect")->isChecked());
        // A formula takes one frame, so its tool is off as soon as it holds one.
        EXPECT_EQ(ToolEnabled("tbBound"), c.Kind != fkBound);
        // the new item follows the mouse at once
        Move(53, 47);
        Release(53, 47);
        EXPECT_EQ(Formula().GetItem(0)->Rect, OffsetRect(c.Box, 3, 7));
    }
}

TEST_F(EditorMouse, TheFrameToolFitsTheFrameAroundTheOtherItems)
{
    StartEditing();
    Place("tbSqr", 20, 20);
    Place("tbSumma", 100, 30);
    Place("tbHLine", 40, 120);
    ChooseTool("tbBound");
    Click(300, 300);
    ASSERT_EQ(Formula().ItemCount(), 4);
    // The others span (20,20)-(130,125) and the frame lies 5 outside them, giving
    // (15,15)-(135,130). The place of the click has no part in it.
    EXPECT_EQ(Formula().GetItem(3)->Rect, (TRect{15, 15, 135, 130}));
    EXPECT_FALSE(ToolEnabled("tbBound"));
}

TEST_F(EditorMouse, TheUserSignToolPlacesTheFirstSignOfTheLibrary)
{
    // The library is installed before the editor starts, because its signs have to be loaded by
    // the time the tool is used.
    InstallLibrary();
    TFormFormula& window = StartEditing();
    ASSERT_FALSE(window.Signs().empty());
    const TLibItem& first = window.Signs().front();
    Place("tbUser", 30, 40);
    ASSERT_EQ(Formula().ItemCount(), 1);
    const TFormulaItem& item = *Formula().GetItem(0);
    EXPECT_EQ(item.Kind, fkUser);
    ASSERT_TRUE(item.Sign);
    EXPECT_EQ(item.Sign->Name, first.Name);
    EXPECT_EQ(item.Sign->GetCount(), first.GetCount());
    EXPECT_EQ(item.Rect, (TRect{30, 40, 30 + first.Width, 40 + first.Height}));
    EXPECT_EQ(window.ActiveSign().Name, first.Name);
}

TEST_F(EditorMouse, TheUserSignToolWithoutSignsSaysSoAndCreatesNothing)
{
    InstallLibrary();
    TFormFormula& window = StartEditing();
    ChooseTool("tbUser");
    // The signs are taken away after the tool was chosen, so the press finds the list empty.
    window.Signs().clear();
    dialogs_.AnswerMessage(kResultOk);
    Click(30, 40);
    EXPECT_EQ(Formula().ItemCount(), 0);
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_EQ(dialogs_.Messages()[0].Text, "Nincs betöltött elemkönyvtár!");
    EXPECT_EQ(dialogs_.Messages()[0].Flags, kMsgIconError);
    EXPECT_EQ(window.Tool(), -1);
    EXPECT_TRUE(window.findChild<QToolButton*>("tbSelect")->isChecked());
}

TEST_F(EditorMouse, ClicksSelectAndShiftClicksMakeAGroup)
{
    StartEditing();
    Place("tbSqr", 10, 10);     // (10,10)-(80,40)
    Place("tbSumma", 100, 10);  // (100,10)-(130,60)
    // A placed item stays selected, so a click on empty sheet comes first to start from no
    // selection.
    Click(200, 200);
    EXPECT_EQ(Formula().SelIndex(), -1);
    EXPECT_EQ(PanelText("PanelBounds"), "");

    Click(20, 20);
    EXPECT_EQ(Formula().SelIndex(), 1);
    Click(110, 20, Qt::ShiftModifier);
    EXPECT_EQ(Formula().SelIndex(), 0);
    EXPECT_EQ(Formula().SelectedCount(), 2);
    // a click on a member without Shift keeps the group, so that a drag moves all of it
    Click(20, 20);
    EXPECT_EQ(Formula().SelIndex(), 0);
    EXPECT_EQ(Formula().SelectedCount(), 2);

    // Shift takes a member out of the group again. Once both are out the selection is still a
    // group, of 0 items, and its number is 0, not -1.
    Click(20, 20, Qt::ShiftModifier);
    Click(110, 20, Qt::ShiftModifier);
    EXPECT_EQ(Formula().SelIndex(), 0);
    EXPECT_EQ(Formula().SelectedCount(), 0);
    EXPECT_EQ(PanelText("PanelBounds"), " (0,0-0,0) [0 X 0]  : 0 kijelölt elem");
}

TEST_F(EditorMouse, TheRubberBandSelectsWhatLiesWhollyInsideItEitherWay)
{
    StartEditing();
    AddItem(Formula(), fkHLine, {20, 20, 60, 40});
    AddItem(Formula(), fkHLine, {90, 90, 120, 110});
    AddItem(Formula(), fkHLine, {30, 50, 70, 60});
    Window().Redraw();
    struct Case {
        const char* Name;
        QPoint From, To;
        int SelIndex, Selected;
    };
    // Bands are given by two opposite corners in either order. The one to (100,100) holds the
    // first and third lines but cuts the second, which reaches to (120,110). The one to (65,45)
    // cuts the third, which reaches to 70. A band without height selects nothing.
    const Case cases[] = {
        {"down right", {10, 10}, {100, 100}, 0, 2},        {"up left", {85, 85}, {10, 10}, 0, 2},
        {"around one", {10, 10}, {65, 45}, 1, 1},          {"purely horizontal", {10, 10}, {200, 10}, -1, 0},
        {"around nothing", {150, 150}, {200, 200}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Press(c.From.x(), c.From.y());
        Move(c.To.x(), c.To.y());
        if (c.From.y() != c.To.y()) {
            EXPECT_TRUE(PanelText("PanelBounds").endsWith("] : csoport kijelölés ..."))
                << PanelText("PanelBounds").toStdString();
        }
        Release(c.To.x(), c.To.y());
        EXPECT_EQ(Formula().SelIndex(), c.SelIndex);
        EXPECT_EQ(Formula().SelectedCount(), c.Selected);
        // IsSelected counts from 0, so this is the second line, which no band holds whole.
        EXPECT_FALSE(Formula().IsSelected(1));
    }
}

TEST_F(EditorMouse, DraggingMovesTheItemAndShowsThePointer)
{
    StartEditing();
    const int sqr = Place("tbSqr", 20, 20);
    Window().Session().MarkSaved();
    Press(30, 25);
    Move(33, 27);
    EXPECT_EQ(PanelText("PanelMouse"), "33:27");
    Move(45, 40);
    Release(45, 40);
    EXPECT_EQ(Formula().GetItem(sqr)->Rect, (TRect{35, 35, 105, 65}));
    EXPECT_TRUE(Window().Session().IsModified());
}

TEST_F(EditorMouse, WithSnappingItemsMoveInGridStepsAndThePointerJumpsWithThem)
{
    StartEditing([](TEditorSettings& s) { s.SnapToGrid = true; });
    AddItem(Formula(), fkSqr, {20, 20, 50, 40});
    Window().Redraw();
    Press(30, 30);
    // Three to the right would put the left edge at 23, which rounds back to 20; five puts it at
    // 25, which rounds up to 30.
    Move(33, 30);
    EXPECT_EQ(Formula().GetItem(0)->Rect, (TRect{20, 20, 50, 40}));
    Move(35, 30);
    EXPECT_EQ(Formula().GetItem(0)->Rect, (TRect{30, 20, 60, 40}));
    // The item went 10 though the mouse went 5, so the pointer is set to 30 + 10 and keeps its
    // hold on the same spot of the item. QCursor works in screen coordinates, hence the mapping.
    EXPECT_EQ(QCursor::pos(), Sheet().mapToGlobal(QPoint(40, 30)));
    EXPECT_EQ(PanelText("PanelMouse"), "40:30");
    Release(40, 30);
}

TEST_F(EditorMouse, AGroupMovesTogetherAndSnapsAsAWhole)
{
    StartEditing([](TEditorSettings& s) { s.SnapToGrid = true; });
    AddItem(Formula(), fkSqr, {20, 20, 50, 40});
    // Its top at 33 lies off the grid and must stay there, since the group is snapped by its own
    // edges, here 20 and 20.
    AddItem(Formula(), fkSumma, {60, 33, 90, 83});
    AddItem(Formula(), fkHLine, {200, 200, 250, 205});
    Window().Redraw();
    Drag(10, 10, 100, 100);
    ASSERT_EQ(Formula().SelectedCount(), 2);
    Press(25, 25);
    Move(32, 25);  // the group's left edge is snapped; every member moves by the same 10
    Release(32, 25);
    EXPECT_EQ(Boxes(), (std::vector<TRect>{{30, 20, 60, 40}, {70, 33, 100, 83}, {200, 200, 250, 205}}));
    EXPECT_EQ(PanelText("PanelBounds"), " (30,20-100,83) [70 X 63]  : 2 kijelölt elem");
}

// The pop-up takes the button's release; the drag must not outlive it with no button held.
TEST_F(EditorMouse, ARightClickDuringADragEndsTheDragWhereItIs)
{
    StartEditing();
    const int sqr = Place("tbSqr", 20, 20);
    Press(30, 25);
    Move(40, 30);
    const TRect dropped = Formula().GetItem(sqr)->Rect;
    // A drag under way is not yet in the history. The right press ends it with the item at (30,25)
    // and adds its step, and the later move finds nothing to drag.
    const int steps = Window().Session().History().Count();
    Press(40, 30, {}, Qt::RightButton);
    ASSERT_TRUE(MenuNamed("PopupMenu1")->isVisible());
    MenuNamed("PopupMenu1")->hide();
    Move(80, 70);
    EXPECT_EQ(Formula().GetItem(sqr)->Rect, dropped);
    EXPECT_EQ(Window().Session().History().Count(), steps + 1) << "the move so far is a step of its own";
}

// The status bar shows what it can of a long text and leaves the window as wide as it is.
TEST_F(EditorMouse, StatusTextsNeverWidenTheWindow)
{
    TFormFormula& window = StartEditing();
    window.resize(352, window.height());
    QCoreApplication::processEvents();
    // The window must really take this width, or the later comparisons would prove nothing.
    ASSERT_EQ(window.width(), 352);
    Press(10, 10);
    Move(150, 120);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.width(), 352) << "while a rubber band is drawn";
    EXPECT_TRUE(window.RubberBandDragged());
    Release(150, 120);
    Place("tbText", 20, 30);
    Type(QString(120, 'w'));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.width(), 352) << "after a long text was typed";
    // The layout's minimum is checked too, since a larger one would widen the window at a later
    // layout.
    EXPECT_LE(window.minimumSizeHint().width(), 352);
}

TEST_F(EditorMouse, ThePopupIsPreparedForWhatLiesUnderThePointer)
{
    StartEditing();
    AddItem(Formula(), fkSqr, {20, 20, 90, 50});
    AddItem(Formula(), fkSumma, {100, 20, 130, 70});
    Window().Redraw();
    struct Case {
        const char* Name;
        QPoint At;
        bool Copied;
        std::set<std::string> Enabled;
        TPropertyTarget Target;
    };
    // The cases build on one another. The first press selects the root sign, the second case
    // copies it and so enables Paste, and in the third the press on the other item leaves the root
    // selected and offers the options.
    const Case cases[] = {
        {"an unselected item while nothing is selected",
         {30, 30},
         false,
         {"pmSelectAll", "pmCut", "pmCopy", "pmDuplicate", "pmDelete", "pmBringToFront", "pmSendToBack"},
         TPropertyTarget::SelectedItems},
        {"empty sheet with one item selected", {300, 200}, true, {"pmSelectAll", "pmPaste"}, TPropertyTarget::Options},
        {"the other item while one is selected",
         {110, 30},
         false,
         {"pmSelectAll", "pmPaste"},
         TPropertyTarget::Options},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Copied)
            Formula().CopySelection(false);
        Press(c.At.x(), c.At.y(), {}, Qt::RightButton);
        EXPECT_TRUE(MenuNamed("PopupMenu1")->isVisible());
        for (QAction* item : MenuNamed("PopupMenu1")->actions()) {
            if (!item->isSeparator() && item != Action("pmProperty")) {
                // Compares both ways: an item left out of the set has to be disabled.
                EXPECT_EQ(item->isEnabled(), c.Enabled.contains(item->objectName().toStdString()))
                    << item->objectName().toStdString();
            }
        }
        EXPECT_TRUE(Action("pmProperty")->isEnabled());
        EXPECT_EQ(Window().PropertyTarget(), c.Target);
        MenuNamed("PopupMenu1")->hide();
        Release(c.At.x(), c.At.y(), Qt::RightButton);
    }
    EXPECT_EQ(Formula().SelIndex(), 1);
    EXPECT_EQ(Action("pmCut")->text(), "&Kivágás");
    EXPECT_EQ(Action("pmProperty")->text(), "&Tulajdonságok");
}

TEST_F(EditorMouse, ThePopupsItemsRunTheirCommands)
{
    StartEditing();
    AddItem(Formula(), fkSqr, {20, 20, 90, 50});
    Window().Redraw();
    Press(30, 30, {}, Qt::RightButton);
    // The right press has already selected the item, so the command has something to copy; the
    // copy lands 5 right and 5 down.
    Action("pmDuplicate")->trigger();
    MenuNamed("PopupMenu1")->hide();
    EXPECT_EQ(Boxes(), (std::vector<TRect>{{20, 20, 90, 50}, {25, 25, 95, 55}}));
}

}  // namespace
