// Edit commands through their shortcuts and menus: select all, the copy buffer, delete, the
// stacking order, fitting the frame and combing.
#include "sheet_editing_fixture.h"

#include <optional>

namespace {

using EditorCommands = SheetEditingTest;

// A disabled item swallows its shortcut, so each shortcut must see the state of the moment
// it is pressed, without any menu having been opened.
TEST_F(EditorCommands, ShortcutsActOnTheStateOfTheMomentWithoutOpeningAMenu)
{
    const QString name = File("a.frm");
    WriteSimpleFormulaFile(name);
    start_.StartFile = name;
    TFormFormula& window = StartEditing();
    // Empties the sheet, so that export and save have nothing to work on; neither key may then
    // bring up a file dialog.
    window.mmNewClick();
    Key(Qt::Key_E, Qt::ControlModifier);
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Formula().ItemCount(), 0);
    EXPECT_TRUE(dialogs_.FileDialogs().empty());

    ASSERT_EQ(window.LoadFormulaFile(name), TLoadResult::Loaded);
    // The formula has a file name and no changes, so Ctrl+S must not ask where to save.
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs_.FileDialogs().empty());
    Place("tbSumma", 100, 100);
    ASSERT_TRUE(window.Session().IsModified());
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window.Session().IsModified());
    TmFormula saved;
    // Read back from the disk, since the session's state alone would not prove that the file was
    // written. It holds the line it had before and the sign just placed.
    ASSERT_GT(saved.LoadFromStrings(TextLines::FromBytes(FileBytes(name).toStdString())), 0);
    EXPECT_EQ(saved.ItemCount(), 2);

    Key(Qt::Key_A, Qt::ControlModifier);
    // The selection index is 0 for a group, -1 for no selection and otherwise the item's position
    // counted from 1.
    EXPECT_EQ(Formula().SelIndex(), 0);
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Formula().ItemCount(), 4);
}

TEST_F(EditorCommands, CopyPasteCutAndDuplicateThroughTheirKeys)
{
    TFormFormula& window = StartEditing();
    AddItem(Formula(), fkSqr, {10, 10, 40, 30});
    AddItem(Formula(), fkSumma, {50, 10, 80, 60});
    window.Redraw();
    Click(20, 20);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(window.Session().IsModified());
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    // Each paste lies 5 pixels beyond the one before: the box that starts at 10 comes back at 15,
    // then at 20. Pasting twice therefore does not hide one copy behind the other.
    EXPECT_EQ(Boxes(), (std::vector<TRect>{{10, 10, 40, 30}, {50, 10, 80, 60}, {15, 15, 45, 35}, {20, 20, 50, 40}}));
    EXPECT_TRUE(window.Session().IsModified());
    EXPECT_EQ(Formula().SelIndex(), 4);

    // Clears the mark the pastes left, so that the change seen afterwards can only be the cut's.
    // The cut takes the second paste, which was still selected.
    window.Session().MarkSaved();
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Formula().ItemCount(), 3);
    EXPECT_EQ(Formula().SelIndex(), -1);
    EXPECT_TRUE(window.Session().IsModified());

    // The point lies in the second item's box (50,10-80,60) and outside the others, so the
    // duplicate is of that item, 5 pixels on, at (55,15-85,65).
    Click(60, 50);
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Boxes().back(), (TRect{55, 15, 85, 65}));
    EXPECT_EQ(Formula().SelIndex(), 4);
    EXPECT_EQ(PanelText("PanelBounds"), " (55,15-85,65) [30 X 50]  : szummajel");

    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Formula().SelectedCount(), 4);
    // For a group the panel shows the box round all its items: from (10,10) to (85,65), hence 75
    // by 55.
    EXPECT_EQ(PanelText("PanelBounds"), " (10,10-85,65) [75 X 55]  : 4 kijelölt elem");
}

// Each copy lies 5 pixels further right and down: the second reaches over the frame's margin, so
// the frame grows in the step of the copy, as much as a fitted frame's margin asks.
TEST_F(EditorCommands, ACopyOverTheFramesEdgeGrowsTheFrameInTheSameStep)
{
    struct Case {
        const char* Name;
        bool Framed;
        Qt::Key Copy;
        int Copies;
        std::optional<TRect> Frame;
    };
    // The first copy ends at (45,35); with the margin of 5 that makes (50,40), just what the frame
    // already has. The second ends at (50,40) and needs (55,45).
    const Case cases[] = {
        {"a paste inside the frame", true, Qt::Key_V, 1, TRect{0, 0, 50, 40}},
        {"a paste over its edge", true, Qt::Key_V, 2, TRect{0, 0, 55, 45}},
        {"a duplicate over its edge", true, Qt::Key_D, 2, TRect{0, 0, 55, 45}},
        {"pastes without a frame", false, Qt::Key_V, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormFormula& window = StartEditing();
        if (c.Framed)
            AddItem(Formula(), fkBound, {0, 0, 50, 40});
        AddItem(Formula(), fkSqr, {10, 10, 40, 30});
        // The items were added directly, so the history starts from here and undo can reach
        // nothing but the copies.
        window.Session().ResetHistory();
        window.Redraw();
        Click(20, 20);
        Key(Qt::Key_C, Qt::ControlModifier);
        for (int i = 0; i < c.Copies; ++i)
            Key(c.Copy, Qt::ControlModifier);
        // The frame is looked for at position 0; an empty sheet or another kind of item there
        // means there is no frame.
        const auto frame = [this]() -> std::optional<TRect> {
            if (Formula().ItemCount() == 0 || Formula().GetItem(0)->Kind != fkBound)
                return std::nullopt;
            return Formula().GetItem(0)->Rect;
        };
        EXPECT_EQ(frame(), c.Frame);
        const int items = Formula().ItemCount();
        // One undo must take back both the last copy and the growth it caused. The frame returns
        // to (0,0-50,40), as the first copy had not moved it.
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Formula().ItemCount(), items - 1);
        EXPECT_EQ(frame(), c.Framed ? std::optional<TRect>(TRect{0, 0, 50, 40}) : std::nullopt);
        window_.reset();
    }
}

TEST_F(EditorCommands, DeleteAsksWhenConfirmationIsOnAndRemovesTheSelection)
{
    struct Case {
        const char* Name;
        bool Confirm;
        std::vector<int> Answers;
        std::vector<TRect> Left;
    };
    const Case cases[] = {
        {"confirmed", true, {kResultYes}, {{200, 10, 230, 60}}},
        {"declined", true, {kResultNo}, {{10, 10, 40, 30}, {50, 10, 80, 60}, {200, 10, 230, 60}}},
        {"without asking", false, {}, {{200, 10, 230, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormFormula& window = StartEditing([&c](TEditorSettings& s) { s.ConfirmDel = c.Confirm; });
        AddItem(Formula(), fkSqr, {10, 10, 40, 30});
        AddItem(Formula(), fkSumma, {50, 10, 80, 60});
        AddItem(Formula(), fkSumma, {200, 10, 230, 60});
        window.Redraw();
        // The drag encloses the first two boxes, which end at (80,60), and stops well short of the
        // third at 200, the one that must be left.
        Drag(5, 5, 100, 100);
        // Queued before the key is pressed, because the question comes up while Delete is being
        // handled.
        for (const int answer : c.Answers)
            dialogs_.AnswerMessage(answer);
        Key(Qt::Key_Delete);
        EXPECT_EQ(Boxes(), c.Left);
        EXPECT_EQ(window.Session().IsModified(), c.Answers != std::vector<int>{kResultNo});
        if (c.Confirm) {
            // One question for the whole selection, not one for each item.
            ASSERT_EQ(dialogs_.Messages().size(), 1u);
            EXPECT_EQ(dialogs_.Messages()[0].Text, "Valóban törölni akarja a kijelölt eleme(ke)t?");
            EXPECT_EQ(dialogs_.Messages()[0].Flags, kMsgIconWarning | kMsgYesNo);
        }
        window_.reset();
    }
}

TEST_F(EditorCommands, StackingMovesTheSingleSelectionOnly)
{
    TFormFormula& window = StartEditing();
    AddItem(Formula(), fkSqr, {10, 10, 40, 30});
    AddItem(Formula(), fkSumma, {50, 10, 80, 60});
    AddItem(Formula(), fkInt, {100, 10, 120, 70});
    window.Redraw();
    Click(60, 20);
    ChooseMenuItem("mmBringToFront");
    // The order of the items is the stacking order: the last position is the front, position 0 the
    // back.
    EXPECT_EQ(Formula().GetItem(2)->Kind, fkSumma);
    EXPECT_TRUE(window.Session().IsModified());
    ChooseMenuItem("mmSendToBack");
    EXPECT_EQ(Formula().GetItem(0)->Kind, fkSumma);
    // a group of one, made with Shift, is not a single selection
    Click(300, 300);
    // Had the command worked on this group, the integral would now be at position 0 instead of the
    // sum sign.
    Click(110, 20, Qt::ShiftModifier);
    ChooseMenuItem("mmSendToBack");
    EXPECT_EQ(Formula().GetItem(0)->Kind, fkSumma);
}

TEST_F(EditorCommands, FittingTheFrameAndCombingMoveTheFormula)
{
    TFormFormula& window = StartEditing();
    AddItem(Formula(), fkBound, {0, 0, 10, 10});
    AddItem(Formula(), fkSqr, {40, 25, 110, 55});
    AddItem(Formula(), fkSumma, {120, 60, 150, 110});
    window.Redraw();
    ChooseMenuItem("mmSetFrameSize");
    // The items reach from (40,25) to (150,110); a margin of 5 on each side gives (35,20-155,115),
    // whatever the frame measured before.
    EXPECT_EQ(Formula().GetItem(0)->Rect, (TRect{35, 20, 155, 115}));
    EXPECT_TRUE(window.Session().IsModified());
    ChooseMenuItem("mmRender");
    // Everything moves by the same (-35,-20), which brings the frame's corner to the origin. The
    // distances between the items stay as they were: (40,25) becomes (5,5) and (120,60) becomes
    // (85,40).
    EXPECT_EQ(Boxes(), (std::vector<TRect>{{0, 0, 120, 95}, {5, 5, 75, 35}, {85, 40, 115, 90}}));
    window.Session().MarkSaved();
    // A formula that already lies at the origin has nowhere to move, so combing it again must not
    // count as a change.
    ChooseMenuItem("mmRender");
    EXPECT_FALSE(window.Session().IsModified());
}

}  // namespace
