// Undo and redo through their keys: every kind of change gives back the formula exactly.
#include "formula/formula_snapshot.h"
#include "sheet_editing_fixture.h"

#include <functional>

namespace {

// Drives the editor with simulated mouse and key input and compares the formula's snapshot text
// before a change, after it, after undo and after redo. BuildScene fills the formula directly and
// then resets the history, so step counts start from 0; its items are numbered 0 root, 1 sum, 2
// text and 3 frame, and the tests rely on those numbers and places. Step counts come from the
// session's history, captions and enabling from the menu actions. The later tests cover which
// inputs merge into one step, what undo restores besides the items, the modified mark around a
// save, and the limit on kept steps.
class EditorUndo : public SheetEditingTest {
public:
    std::string Text() { return TakeSnapshot(Formula()).Text.Bytes(); }
    void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Key(Qt::Key_Y, Qt::ControlModifier); }
    int Steps() { return Window().Session().History().Count(); }

    // A root, a sum and a text in a frame, none selected.
    void BuildScene()
    {
        AddItem(Formula(), fkSqr, {20, 20, 90, 50});
        AddItem(Formula(), fkSumma, {100, 20, 130, 70});
        AddItem(Formula(), fkText, {140, 30, 170, 50}, kColorBlack, "x");
        AddItem(Formula(), fkBound, {250, 150, 270, 170});
        // Makes the four items the starting state, so that Undo is disabled and the first change
        // counts as step 1.
        Window().Session().ResetHistory();
        Window().Redraw();
    }
};

TEST_F(EditorUndo, EveryKindOfChangeIsUndoneAndRedoneExactly)
{
    struct Case {
        const char* Name;
        std::function<void(EditorUndo&)> Prepare;  // selecting is no step
        std::function<void(EditorUndo&)> Change;
        const char* UndoCaption;
    };
    // The places are those of BuildScene: (30, 30) hits the root, (110, 30) the sum and (150, 40)
    // the text. The band from (10, 10) to (135, 75) encloses the root and the sum but not the
    // text, which reaches to x = 170.
    const Case cases[] = {
        {"creating", [](EditorUndo&) {},
         [](EditorUndo& t) {
             t.ChooseTool("tbInt");
             t.Press(200, 100);
             t.Move(210, 120);
             t.Release(210, 120);
         },
         "&Visszavonás: létrehozás"},
        {"a drag", [](EditorUndo&) {},
         [](EditorUndo& t) {
             t.Press(30, 30);
             // Ten moves, x from 31 to 58, must add up to one step together with the press and the
             // release.
             for (int x = 31; x < 60; x += 3)
                 t.Move(x, 40);
             t.Release(60, 40);
         },
         "&Visszavonás: áthelyezés"},
        {"nudging", [](EditorUndo& t) { t.Click(30, 30); }, [](EditorUndo& t) { t.Key(Qt::Key_Right); },
         "&Visszavonás: áthelyezés"},
        {"resizing with keys", [](EditorUndo& t) { t.Click(30, 30); },
         [](EditorUndo& t) { t.Key(Qt::Key_Up, Qt::ControlModifier); }, "&Visszavonás: átméretezés"},
        {"typing", [](EditorUndo& t) { t.Click(150, 40); }, [](EditorUndo& t) { t.Type("ab"); },
         "&Visszavonás: gépelés"},
        {"bold", [](EditorUndo& t) { t.Click(150, 40); }, [](EditorUndo& t) { t.Key(Qt::Key_B, Qt::ControlModifier); },
         "&Visszavonás: formázás"},
        {"cutting", [](EditorUndo& t) { t.Drag(10, 10, 135, 75); },
         [](EditorUndo& t) { t.Key(Qt::Key_X, Qt::ControlModifier); }, "&Visszavonás: kivágás"},
        {"pasting",
         [](EditorUndo& t) {
             // Copying belongs to the preparation because it must add no step; the check for a
             // disabled Undo would fail if it did.
             t.Click(30, 30);
             t.Key(Qt::Key_C, Qt::ControlModifier);
         },
         [](EditorUndo& t) { t.Key(Qt::Key_V, Qt::ControlModifier); }, "&Visszavonás: beillesztés"},
        {"duplicating", [](EditorUndo& t) { t.Click(110, 30, Qt::ShiftModifier); },
         [](EditorUndo& t) { t.Key(Qt::Key_D, Qt::ControlModifier); }, "&Visszavonás: duplikálás"},
        {"deleting", [](EditorUndo& t) { t.Click(110, 30); }, [](EditorUndo& t) { t.Key(Qt::Key_Delete); },
         "&Visszavonás: törlés"},
        {"restacking", [](EditorUndo& t) { t.Click(110, 30); }, [](EditorUndo& t) { t.ChooseMenuItem("mmSendToBack"); },
         "&Visszavonás: sorrend"},
        {"fitting the frame", [](EditorUndo&) {}, [](EditorUndo& t) { t.ChooseMenuItem("mmSetFrameSize"); },
         "&Visszavonás: határoló elem méretezése"},
        {"combing", [](EditorUndo&) {}, [](EditorUndo& t) { t.ChooseMenuItem("mmRender"); }, "&Visszavonás: fésülés"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartEditing([](TEditorSettings& s) { s.ConfirmDel = false; });
        BuildScene();
        c.Prepare(*this);
        const std::string before = Text();
        EXPECT_FALSE(Action("mmUndo")->isEnabled());
        c.Change(*this);
        const std::string after = Text();
        // A change that did nothing would let the undo check pass without proving anything, so the
        // test stops here.
        ASSERT_NE(after, before);
        EXPECT_EQ(Steps(), 1);
        EXPECT_EQ(Action("mmUndo")->text(), QString::fromUtf8(c.UndoCaption));
        Undo();
        EXPECT_EQ(Text(), before);
        // Undoing the only step leads back to the state at ResetHistory, which counts as
        // unmodified.
        EXPECT_FALSE(Window().Session().IsModified());
        EXPECT_EQ(Action("mmRedo")->text().startsWith("&Ismét: "), true);
        Redo();
        EXPECT_EQ(Text(), after);
        EXPECT_TRUE(Window().Session().IsModified());
        // Were Shift ignored, this key would undo and the text would fall back to the one before
        // the change.
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // the other redo key: nothing left
        EXPECT_EQ(Text(), after);
        window_.reset();
    }
}

TEST_F(EditorUndo, HeldKeysAndRunsOfTypingAreOneStepEach)
{
    StartEditing();
    BuildScene();
    Click(30, 30);
    // Repeats of one arrow key on an unchanged selection merge; the opposite arrow below starts a
    // new step.
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Right);
    EXPECT_EQ(Steps(), 1);
    Key(Qt::Key_Left);
    EXPECT_EQ(Steps(), 2);
    Click(110, 30, Qt::ShiftModifier);  // another selection: another step
    Key(Qt::Key_Left);
    EXPECT_EQ(Steps(), 3);

    Click(150, 40);
    Type("abc");
    // Backspace joins the run of typing: "xabc" becomes "xab" within step 4.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Steps(), 4);
    // Placing the text is step 5 and typing into it step 6: the two do not merge.
    const int text = Place("tbText", 200, 150);
    Type("y");
    EXPECT_EQ(Steps(), 6);
    EXPECT_EQ(Formula().GetItem(text)->Text, "y");
    // The first undo takes back the "y", the second the placed item, which leaves the four items
    // of the scene.
    Undo();
    Undo();
    EXPECT_EQ(Formula().ItemCount(), 4);
    EXPECT_EQ(Formula().GetItem(2)->Text, "xab");
    Undo();
    EXPECT_EQ(Formula().GetItem(2)->Text, "x");
}

TEST_F(EditorUndo, UndoGivesBackTheSelectionAndTheSignsDrawings)
{
    InstallLibrary();
    StartEditing();
    const int sign = Place("tbUser", 40, 40);
    // Noted now to compare after the undo; an empty drawing would make that comparison prove
    // nothing, hence the check for more than 0.
    const int drawnRegions = Formula().GetItem(sign)->Sign->GetCount();
    ASSERT_GT(drawnRegions, 0);
    Window().Signs().clear();  // the library let go: the step still has the drawing
    Click(300, 300);
    Click(45, 45, Qt::ShiftModifier);  // a group of one
    Key(Qt::Key_Down);
    Undo();
    // SelIndex is 0 for a group, even a group of one, while item 0 selected alone gives 1. Undo
    // must bring back the same sort of selection, not merely the same item.
    EXPECT_EQ(Formula().SelIndex(), 0);
    EXPECT_EQ(Formula().SelectedCount(), 1);
    EXPECT_EQ(Formula().Current(), Formula().GetItem(sign));
    ASSERT_TRUE(Formula().GetItem(sign)->Sign);
    EXPECT_EQ(Formula().GetItem(sign)->Sign->GetCount(), drawnRegions);
}

TEST_F(EditorUndo, TheModifiedMarkFollowsTheSavedState)
{
    const QString name = File("saved.frm");
    WriteSimpleFormulaFile(name);
    start_.StartFile = name;
    TFormFormula& window = StartEditing();
    EXPECT_FALSE(window.Session().IsModified());
    Place("tbSumma", 100, 100);
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window.Session().IsModified());
    Key(Qt::Key_Right);
    EXPECT_TRUE(window.Session().IsModified());
    Undo();
    EXPECT_FALSE(window.Session().IsModified());
    // This goes back past the save, to the formula as it was opened. The file now holds the placed
    // sum, so the older state counts as modified.
    Undo();
    EXPECT_TRUE(window.Session().IsModified());
    Redo();
    EXPECT_FALSE(window.Session().IsModified());
    EXPECT_EQ(PanelText("PanelModified"), "");
}

TEST_F(EditorUndo, NewAndOpenStartAFreshHistory)
{
    const QString name = File("other.frm");
    WriteSimpleFormulaFile(name);
    TFormFormula& window = StartEditing();
    Place("tbSumma", 100, 100);
    ASSERT_TRUE(Action("mmUndo")->isEnabled());
    // The answer is queued before the key, since the question about the unsaved change comes up
    // while the key is handled.
    dialogs_.AnswerMessage(kResultNo);
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(Action("mmUndo")->isEnabled());
    EXPECT_EQ(Action("mmUndo")->text(), "&Visszavonás");

    Place("tbSumma", 100, 100);
    dialogs_.AnswerMessage(kResultNo);
    dialogs_.ChooseFile(name);
    Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(window.Formula().ItemCount(), 1);
    EXPECT_EQ(Steps(), 0);
    // With no steps left the key must do nothing, so the one item from the file stays.
    Undo();
    EXPECT_EQ(window.Formula().ItemCount(), 1);
}

TEST_F(EditorUndo, AtMostTwoHundredStepsAreKept)
{
    StartEditing();
    BuildScene();
    Click(30, 30);
    // Right and left alternate because repeats of one direction would merge into a single step.
    // The 205 steps start and end with a move to the right.
    for (int i = 0; i < 205; ++i)
        Key(i % 2 ? Qt::Key_Left : Qt::Key_Right);
    EXPECT_EQ(Steps(), TUndoHistory::kMaxSteps);
    // Only 200 of these undos find a step. The five dropped moves were right, left, right, left,
    // right, a net shift of +1, so Left ends at 21 instead of 20.
    for (int i = 0; i < 205; ++i)
        Undo();
    // the oldest five went: the root stands one pixel right of where it started
    EXPECT_EQ(Formula().GetItem(0)->Rect, (TRect{21, 20, 91, 50}));
}

}  // namespace
