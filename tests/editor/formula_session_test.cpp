// The session's modified state comes from its undo steps alone: what is told, and when.
#include "editor/formula_session.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Exercises the session without a window: the tests edit its formula directly, report each edit
// with Changed, and then undo, redo, save or replace. AddLine only alters the formula, so the
// session learns of the new line from the Changed or ResetHistory that follows. Recording supplies
// listeners that write into a Told, which lets the tests check how often and in what order the
// session reports, besides the state it returns.
void AddLine(TmFormula& formula, int32_t left)
{
    auto item = TmFormula::InitNewItem(left, 10, fkHLine);
    item->Rect = {left, 10, left + 40, 20};
    formula.AddItem(std::move(item));
}

struct Told {
    // Keeps the reported values in order, so a needless repeat would show up as two equal
    // neighbours.
    std::vector<bool> Modified;
    int Identity = 0;
    int Replaced = 0;
};

TFormulaSession::Listeners Recording(Told& told)
{
    // The order of the lambdas decides which event each one hears. They hold a reference to told,
    // so it must exist whenever the session reports.
    return {[&told] { ++told.Replaced; }, [&told] { ++told.Identity; },
            [&told](bool modified) { told.Modified.push_back(modified); }, [] {}, [](std::optional<TRect>) {}};
}

TEST(FormulaSession, ModifiedFollowsTheStepsBackToTheSavedStateAndIsToldOnlyWhenItTurns)
{
    TFormulaSession session(false);
    Told told;
    session.SetListeners(Recording(told));
    AddLine(session.Formula(), 10);
    session.Changed(TEditKind::Create);
    AddLine(session.Formula(), 60);
    session.Changed(TEditKind::Create);
    EXPECT_TRUE(session.IsModified());
    session.Undo();
    session.Undo();
    EXPECT_FALSE(session.IsModified()) << "undone back to the state opened";
    session.Redo();
    session.MarkSaved();
    EXPECT_FALSE(session.IsModified());
    session.Undo();
    EXPECT_TRUE(session.IsModified()) << "the saved state is the one redone";
    // The first false comes from SetListeners and the first true from the first Changed. The
    // second Changed and the first Undo report nothing, because the state stays modified. Then
    // follow the second Undo, Redo, MarkSaved and the last Undo.
    EXPECT_EQ(told.Modified, (std::vector<bool>{false, true, false, true, false, true}));
}

TEST(FormulaSession, AGestureIsModifiedAtOnceAndOneStepWhenItEnds)
{
    TFormulaSession session(false);
    AddLine(session.Formula(), 10);
    session.ResetHistory();
    session.BeginGesture();
    for (const int left : {12, 14, 16}) {
        session.Formula().SetItemRect(0, {left, 10, left + 40, 20});
        session.Changed(TEditKind::Move);
        EXPECT_TRUE(session.IsModified()) << "a drag shows its change before it is recorded";
    }
    EXPECT_EQ(session.History().Count(), 0);
    // Only here do the three moves become a step, so one undo leads from 16 straight back to 10,
    // not to 14.
    session.EndGesture();
    EXPECT_EQ(session.History().Count(), 1);
    session.Undo();
    EXPECT_EQ(session.Formula().GetItem(0)->Rect.Left, 10);
}

TEST(FormulaSession, ReplacingTellsTheNewIdentityAndARecoveredFormulaIsUnsaved)
{
    struct Case {
        const char* Name;
        bool Embedded;
        TFormulaSession::TSavedState Saved;
        QString FileName;
        bool Modified;
    };
    const Case cases[] = {
        {"a file opened", false, TFormulaSession::TSavedState::Saved, "a.frm", false},
        {"a copy recovered", false, TFormulaSession::TSavedState::Unsaved, "a.frm", true},
        {"the host's formula has no file", true, TFormulaSession::TSavedState::Saved, QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormulaSession session(c.Embedded);
        Told told;
        session.SetListeners(Recording(told));
        // Gives the session an item and a step first, so that the empty formula and history below
        // are the work of Replace.
        AddLine(session.Formula(), 10);
        session.Changed(TEditKind::Create);
        session.Replace(nullptr, "a.frm", true, c.Saved);
        EXPECT_EQ(session.Formula().ItemCount(), 0);
        EXPECT_EQ(session.FileName(), c.FileName);
        EXPECT_TRUE(session.ReadOnly());
        EXPECT_EQ(session.IsModified(), c.Modified);
        EXPECT_EQ(session.History().Count(), 0) << "the steps start afresh";
        EXPECT_EQ(told.Replaced, 1);
        EXPECT_EQ(told.Identity, 2);  // at listening, and on replacing
    }
}

}  // namespace
