/*
 * Keeps the undo steps as pairs of whole formula states on a QUndoStack. Record pushes a step for
 * a change already made, Qt may merge it into the one before, and Trim then bounds the memory.
 * Undo and Redo go through Qt to the step, which hands its before or after state to the apply
 * function. Dropping old steps means refilling a new stack, during which replaying_ holds back
 * applying and merging.
 */
#include "editor/undo_history.h"

#include "support/lang_texts.h"

#include <QUndoStack>

QString EditKindText(TEditKind kind)
{
    switch (kind) {
    case TEditKind::Create: return LangText("2170", "létrehozás");
    case TEditKind::Move: return LangText("2171", "áthelyezés");
    case TEditKind::Resize: return LangText("2172", "átméretezés");
    case TEditKind::Type: return LangText("2173", "gépelés");
    case TEditKind::Format: return LangText("2174", "formázás");
    case TEditKind::Cut: return LangText("2175", "kivágás");
    case TEditKind::Paste: return LangText("2176", "beillesztés");
    case TEditKind::Duplicate: return LangText("2177", "duplikálás");
    case TEditKind::Delete: return LangText("2178", "törlés");
    case TEditKind::Restack: return LangText("2179", "sorrend");
    case TEditKind::FitFrame: return LangText("2180", "határoló elem méretezése");
    case TEditKind::Comb: return LangText("2181", "fésülés");
    case TEditKind::Properties: return LangText("2182", "tulajdonságok");
    case TEditKind::TexInput: return LangText("2183", "TeX beírás");
    case TEditKind::TexEdit: return LangText("2123", "TeX szerkesztés");
    case TEditKind::PasteTex: return LangText("2124", "TeX beillesztés");
    }
    return {};
}

class TUndoHistory::Step : public QUndoCommand {
public:
    Step(TUndoHistory& history, TEditKind kind, std::vector<int> mergeKey, TFormulaState before, TFormulaState after)
        : QUndoCommand(EditKindText(kind)),
          history_(history),
          kind_(kind),
          mergeKey_(std::move(mergeKey)),
          before_(std::move(before)),
          after_(std::move(after))
    {
    }

    // The copy starts with pushed_ false, so its push onto the new stack restores nothing.
    std::unique_ptr<Step> Clone() const { return std::make_unique<Step>(history_, kind_, mergeKey_, before_, after_); }
    // A step is charged for its after state alone, because its before state is normally the
    // previous step's after state and shares the snapshot.
    size_t Bytes() const { return after_.Snapshot ? after_.Snapshot->Text.Bytes().size() : 0; }
    size_t BeforeBytes() const { return before_.Snapshot ? before_.Snapshot->Text.Bytes().size() : 0; }

    // The change is made before its step is recorded: the first redo, from the push, has nothing to do.
    void redo() override
    {
        if (pushed_)
            history_.ApplyUnlessReplaying(after_);
        pushed_ = true;
    }
    void undo() override { history_.ApplyUnlessReplaying(before_); }
    // Qt offers a step for merging only when its id equals that of the step below and is not -1,
    // so an empty key rules merging out.
    int id() const override { return mergeKey_.empty() ? -1 : static_cast<int>(kind_); }
    bool mergeWith(const QUndoCommand* other) override
    {
        // The cast holds because only Steps are pushed on this stack.
        const auto* next = static_cast<const Step*>(other);
        if (history_.replaying_ || next->mergeKey_ != mergeKey_)
            return false;
        // Keeping the first before_ and taking the last after_ turns A to B and B to C into A to
        // C, which one undo takes back to A.
        after_ = next->after_;
        return true;
    }

private:
    TUndoHistory& history_;
    TEditKind kind_;
    std::vector<int> mergeKey_;
    TFormulaState before_;
    TFormulaState after_;
    bool pushed_ = false;
};

TUndoHistory::TUndoHistory(Apply apply, Changed changed) : apply_(std::move(apply))
{
    KeepFrom(0);
    // told only of changes after its making: the owner may not hold it yet
    changed_ = std::move(changed);
}

TUndoHistory::~TUndoHistory() = default;

void TUndoHistory::Record(TEditKind kind, const std::vector<int>& mergeKey, TFormulaState before, TFormulaState after)
{
    // The stack owns the step and deletes it if it was merged; steps undone before this push are
    // dropped.
    stack_->push(new Step(*this, kind, mergeKey, std::move(before), std::move(after)));
    Trim();
}

void TUndoHistory::Clear()
{
    stack_->clear();
    Notify();
}

void TUndoHistory::Undo() { stack_->undo(); }
void TUndoHistory::Redo() { stack_->redo(); }
bool TUndoHistory::CanUndo() const { return stack_->canUndo(); }
bool TUndoHistory::CanRedo() const { return stack_->canRedo(); }
QString TUndoHistory::UndoText() const { return stack_->undoText(); }
QString TUndoHistory::RedoText() const { return stack_->redoText(); }
int TUndoHistory::Count() const { return stack_->count(); }
void TUndoHistory::SetClean() { stack_->setClean(); }
void TUndoHistory::ForgetClean() { stack_->resetClean(); }
bool TUndoHistory::IsClean() const { return stack_->isClean(); }

size_t TUndoHistory::Bytes() const
{
    // States of 10, 20 and 30 bytes joined by two steps count as 10 + 20 + 30 = 60: the oldest
    // before state, then each after state.
    size_t total = stack_->count() > 0 ? StepAt(0).BeforeBytes() : 0;
    for (int i = 0; i < stack_->count(); ++i)
        total += StepAt(i).Bytes();
    return total;
}

void TUndoHistory::ApplyUnlessReplaying(const TFormulaState& state) const
{
    // apply_ runs inside Qt's undo or redo, so it must not record, undo or redo in turn.
    if (!replaying_)
        apply_(state);
}

const TUndoHistory::Step& TUndoHistory::StepAt(int index) const
{
    return *static_cast<const Step*>(stack_->command(index));
}

// Counts from the newest step back, with the state before the oldest one kept; the newest
// step stays whatever its size.
void TUndoHistory::Trim()
{
    size_t total = 0;
    for (int i = stack_->count() - 1; i >= 0; --i) {
        total += StepAt(i).Bytes();
        // With states of 30 MiB each, the newest step takes 60 and stays; the one before it would
        // bring the total to 90, over the 64 allowed, so only the newest is kept.
        if (i < stack_->count() - 1 && total + StepAt(i).BeforeBytes() > kMaxBytes) {
            KeepFrom(i + 1);
            return;
        }
    }
}

// Qt's stack cannot let its oldest steps go, so the steps kept move to a new one. Trimming
// follows a push, so every step is done and the present state is the newest.
void TUndoHistory::KeepFrom(int first)
{
    auto fresh = std::make_unique<QUndoStack>();
    // Qt accepts a limit only while the stack is empty, so this comes before the pushes.
    fresh->setUndoLimit(kMaxSteps);
    // The saved position shifts with the dropped steps: clean index 5 with first 3 becomes 2,
    // while index 1 becomes -2, a state no longer reachable.
    const int clean = stack_ ? stack_->cleanIndex() - first : 0;
    // Without this, neighbours with the same kind and key would be offered for merging again, and
    // steps that had stayed apart could become one.
    replaying_ = true;
    if (clean == 0)
        fresh->setClean();
    for (int i = first; stack_ && i < stack_->count(); ++i) {
        fresh->push(StepAt(i).Clone().release());
        if (fresh->index() == clean)
            fresh->setClean();
    }
    // A new stack counts its starting point as clean, which would pass off the oldest state kept
    // as the saved one.
    if (clean < 0)
        fresh->resetClean();
    replaying_ = false;
    stack_ = std::move(fresh);
    Watch();
}

void TUndoHistory::Watch()
{
    // The connections belong to the stack itself, so they go with it and each new stack must be
    // watched again.
    QObject::connect(stack_.get(), &QUndoStack::indexChanged, stack_.get(), [this] { Notify(); });
    QObject::connect(stack_.get(), &QUndoStack::cleanChanged, stack_.get(), [this] { Notify(); });
    Notify();
}

void TUndoHistory::Notify() const
{
    if (changed_)
        changed_();
}
