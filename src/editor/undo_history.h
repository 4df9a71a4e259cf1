#pragma once

#include "formula/formula_snapshot.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class QUndoStack;

// What a change is, as the Undo and Redo items name it.
enum class TEditKind {
    Create,
    Move,
    Resize,
    Type,
    Format,
    Cut,
    Paste,
    Duplicate,
    Delete,
    Restack,
    FitFrame,
    Comb,
    Properties,
    TexInput,
    TexEdit,
    PasteTex,
};

QString EditKindText(TEditKind kind);

// The formula at one moment: shared, since one step's after is the next one's before.
struct TFormulaState {
    std::shared_ptr<const TFormulaSnapshot> Snapshot;
    TSelectionState Selection;
};

// The steps that undo and redo walk, on Qt's undo stack. A step is recorded after its change
// was made; undoing and redoing hand the state to restore to the apply function. Steps of the
// same kind with the same merge key follow each other into one (a run of typing, a held key).
// At most kMaxSteps steps and about kMaxBytes of formula texts are kept, the oldest going first.
class TUndoHistory {
public:
    static constexpr int kMaxSteps = 200;
    static constexpr size_t kMaxBytes = size_t{64} << 20;
    // a kind whose steps never merge
    static inline const std::vector<int> kNoMerge{};

    using Apply = std::function<void(const TFormulaState&)>;
    using Changed = std::function<void()>;

    TUndoHistory(Apply apply, Changed changed);
    ~TUndoHistory();

    void Record(TEditKind kind, const std::vector<int>& mergeKey, TFormulaState before, TFormulaState after);
    void Clear();
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    QString UndoText() const;
    QString RedoText() const;
    int Count() const;
    // The state last saved or opened; the stack tells whether it is the present one.
    void SetClean();
    // No state is the one saved: a formula recovered after a crash was never saved as it is.
    void ForgetClean();
    bool IsClean() const;
    size_t Bytes() const;

private:
    class Step;
    friend class Step;

    void ApplyUnlessReplaying(const TFormulaState& state) const;
    const Step& StepAt(int index) const;
    void Trim();
    void KeepFrom(int first);
    void Watch();
    void Notify() const;

    Apply apply_;
    Changed changed_;
    std::unique_ptr<QUndoStack> stack_;
    bool replaying_ = false;  // steps are being put on a new stack; nothing is applied or merged
};
