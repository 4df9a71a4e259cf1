/*
 * Records the edits of a formula as undo steps and tells listeners when its state, name or
 * modified flag turns. An edit goes through Changed, which notes a pending step, to Commit, which
 * gives the history the state before and a fresh snapshot after. Undo and Redo commit first, then
 * the history calls back into Restore, which writes the stored state into the formula. current_
 * must match the newest step at each of these points, because it is the "before" half of the next
 * one.
 */
#include "editor/formula_session.h"

#include "formula/formula_signs.h"

TFormulaSession::TFormulaSession(bool embedded) : embedded_(embedded)
{
    history_ = std::make_unique<TUndoHistory>([this](const TFormulaState& state) { Restore(state); },
                                              [this] { HistoryNotified(); });
    ResetHistory();
}

TFormulaSession::~TFormulaSession()
{
    // the history still reports its clearing as it goes
    listeners_ = {};
    history_.reset();
}

// The listener learns the present state at once, as it would have from every change.
void TFormulaSession::SetListeners(Listeners listeners)
{
    listeners_ = std::move(listeners);
    modifiedShown_ = IsModified();
    if (listeners_.ModifiedChanged)
        listeners_.ModifiedChanged(modifiedShown_);
    if (listeners_.HistoryChanged)
        listeners_.HistoryChanged();
    NotifyIdentity();
}

bool TFormulaSession::IsModified() const { return pending_.has_value() || !history_->IsClean(); }

bool TFormulaSession::Replace(const TextLines* text, const QString& fileName, bool readOnly, TSavedState saved)
{
    bool whole = true;
    if (text)
        LoadFormulaText(formula_, *text, signs_, &whole);
    else
        formula_.Clear();
    fileName_ = embedded_ ? QString() : fileName;
    readOnly_ = readOnly;
    inGesture_ = false;
    ResetHistory();
    // ResetHistory has just marked the new state clean, so the mark must be taken away after it;
    // in the other order a recovered copy would count as saved.
    if (saved == TSavedState::Unsaved)
        history_->ForgetClean();
    NotifyModified();
    if (listeners_.Replaced)
        listeners_.Replaced();
    NotifyIdentity();
    return whole;
}

void TFormulaSession::SavedAs(const QString& fileName, bool readOnly)
{
    fileName_ = fileName;
    readOnly_ = readOnly;
    NotifyIdentity();
}

void TFormulaSession::MarkSaved()
{
    history_->SetClean();
    NotifyModified();
}

void TFormulaSession::MarkUnsaved()
{
    history_->ForgetClean();
    NotifyModified();
}

void TFormulaSession::Changed(TEditKind kind, std::vector<int> mergeKey)
{
    // The first change fixes the kind and merge key. If a drag calls this three times, the second
    // and third calls leave them alone and Commit runs once, in EndGesture.
    if (!pending_)
        pending_ = TPendingStep{kind, std::move(mergeKey)};
    // a drag is one step however many moves it makes: it is recorded on the release
    if (!inGesture_)
        Commit();
    NotifyModified();
}

void TFormulaSession::Commit()
{
    if (!pending_)
        return;
    TFormulaState after{std::make_shared<const TFormulaSnapshot>(TakeSnapshot(formula_)), SelectionStateOf(formula_)};
    // The step is taken out and pending_ emptied before Record, so a notification raised from
    // there does not find IsModified true merely because of the step being recorded.
    const TPendingStep step = std::move(*pending_);
    pending_.reset();
    // The snapshot comes from the last step but the selection from selectionBefore_, since the
    // user may have selected other items in between.
    history_->Record(step.Kind, step.MergeKey, {current_.Snapshot, selectionBefore_}, after);
    current_ = std::move(after);
    selectionBefore_ = current_.Selection;
}

void TFormulaSession::EndGesture()
{
    inGesture_ = false;
    Commit();
}

void TFormulaSession::ResetHistory()
{
    pending_.reset();
    current_ = {std::make_shared<const TFormulaSnapshot>(TakeSnapshot(formula_)), SelectionStateOf(formula_)};
    selectionBefore_ = current_.Selection;
    history_->Clear();
    history_->SetClean();
}

void TFormulaSession::NoteSelectionBefore()
{
    // With a step pending the formula is already altered, and its selection is no longer the one
    // the edit started from.
    if (!pending_)
        selectionBefore_ = SelectionStateOf(formula_);
}

void TFormulaSession::Undo()
{
    Commit();
    history_->Undo();
}

void TFormulaSession::Redo()
{
    Commit();
    history_->Redo();
}

// Only what can look different is reported: the items that differ and the selection marks.
void TFormulaSession::Restore(const TFormulaState& state)
{
    inGesture_ = false;
    // Both the difference and the old marks are measured before RestoreSnapshot overwrites the
    // formula they are read from.
    const std::optional<TRect> changed = ChangedArea(*current_.Snapshot, *state.Snapshot);
    const TRect marksBefore = SelectionArea();
    RestoreSnapshot(formula_, *state.Snapshot);
    RestoreSelectionState(formula_, state.Selection);
    current_ = state;
    selectionBefore_ = state.Selection;
    std::optional<TRect> area;
    if (changed)
        area = UnionRect(UnionRect(*changed, marksBefore), SelectionArea());
    if (listeners_.StateRestored)
        listeners_.StateRestored(area);
}

const std::vector<int>& TFormulaSession::SelectedMembers()
{
    if (membersRevision_ != formula_.Revision()) {
        members_ = formula_.SelectedPositions();
        membersRevision_ = formula_.Revision();
    }
    return members_;
}

TRect TFormulaSession::SelectionArea()
{
    TRect area{};
    for (const int position : SelectedMembers())
        area = UnionRect(area, formula_.GetItem(position)->Rect);
    return area;
}

void TFormulaSession::HistoryNotified()
{
    if (listeners_.HistoryChanged)
        listeners_.HistoryChanged();
    NotifyModified();
}

void TFormulaSession::NotifyModified()
{
    // While the destructor resets the history, unique_ptr is already null, and IsModified would
    // dereference it.
    if (!history_ || IsModified() == modifiedShown_)
        return;
    modifiedShown_ = !modifiedShown_;
    if (listeners_.ModifiedChanged)
        listeners_.ModifiedChanged(modifiedShown_);
}

void TFormulaSession::NotifyIdentity() const
{
    if (listeners_.IdentityChanged)
        listeners_.IdentityChanged();
}
