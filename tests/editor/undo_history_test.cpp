// The undo history's bounds: the oldest steps go first when the texts outgrow the budget.
#include "editor/undo_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A state whose text is about `megabytes` MiB, marked by its first line.
TFormulaState StateOf(int mark, size_t megabytes)
{
    auto snapshot = std::make_shared<TFormulaSnapshot>();
    snapshot->Text.push_back(std::to_string(mark));
    // A shift by 20 multiplies by 1048576, so 10 gives 10485760 characters, and 0 gives an empty
    // line for tests where size does not matter.
    snapshot->Text.push_back(std::string(megabytes << 20, 'x'));
    return {snapshot, {}};
}

// Of twelve steps the last five stay, 8 to 12. Undo applies the state before a step, so the texts
// run from 11 down to 7, and the redo then applies the state after step 8.
TEST(UndoHistory, TheOldestStepsGoWhenTheTextsOutgrowTheBudget)
{
    std::vector<std::string> applied;
    TUndoHistory history([&](const TFormulaState& state) { applied.emplace_back(state.Snapshot->Text[0]); }, [] {});
    // each step's text is shared with the next, as the window records them
    TFormulaState before = StateOf(0, 10);
    for (int step = 1; step <= 12; ++step) {
        TFormulaState after = StateOf(step, 10);
        history.Record(TEditKind::Move, TUndoHistory::kNoMerge, before, after);
        before = after;
    }
    EXPECT_LE(history.Bytes(), TUndoHistory::kMaxBytes);
    EXPECT_EQ(history.Count(), 5);
    while (history.CanUndo())
        history.Undo();
    EXPECT_EQ(applied, (std::vector<std::string>{"11", "10", "9", "8", "7"}));
    history.Redo();
    EXPECT_EQ(applied.back(), "8");
}

// Each StateOf call builds its own text, so a step here holds two texts of 20 MiB and trimming
// sets in by the third step.
TEST(UndoHistory, TheSavedStateSurvivesTrimmingOrIsForgotten)
{
    TUndoHistory history([](const TFormulaState&) {}, [] {});
    history.Record(TEditKind::Move, TUndoHistory::kNoMerge, StateOf(0, 20), StateOf(1, 20));
    history.Record(TEditKind::Move, TUndoHistory::kNoMerge, StateOf(1, 20), StateOf(2, 20));
    history.SetClean();
    history.Record(TEditKind::Move, TUndoHistory::kNoMerge, StateOf(2, 20), StateOf(3, 20));
    ASSERT_LT(history.Count(), 3);
    // Undoing the step from 2 to 3 returns to state 2, the one marked clean.
    history.Undo();
    EXPECT_TRUE(history.IsClean());
    // Four more large steps push the saved state out of reach, after which no undo may report a
    // clean document.
    for (int step = 4; step < 8; ++step)
        history.Record(TEditKind::Move, TUndoHistory::kNoMerge, StateOf(step - 1, 20), StateOf(step, 20));
    while (history.CanUndo()) {
        history.Undo();
        EXPECT_FALSE(history.IsClean());
    }
}

// Merging needs both the same kind and the same key. The two Type steps with key 3 become one step
// from 0 to 2; key 4 starts a new step, and Resize does too although its key is also 4. Undoing
// the three steps gives 3, 2 and 0.
TEST(UndoHistory, StepsWithTheSameKeyMergeIntoOne)
{
    std::vector<std::string> applied;
    TUndoHistory history([&](const TFormulaState& state) { applied.emplace_back(state.Snapshot->Text[0]); }, [] {});
    history.Record(TEditKind::Type, {3}, StateOf(0, 0), StateOf(1, 0));
    history.Record(TEditKind::Type, {3}, StateOf(1, 0), StateOf(2, 0));
    history.Record(TEditKind::Type, {4}, StateOf(2, 0), StateOf(3, 0));
    history.Record(TEditKind::Resize, {4}, StateOf(3, 0), StateOf(4, 0));
    EXPECT_EQ(history.Count(), 3);
    history.Undo();
    history.Undo();
    history.Undo();
    EXPECT_EQ(applied, (std::vector<std::string>{"3", "2", "0"}));
}

}  // namespace
