#pragma once

#include "editor/undo_history.h"
#include "formula/formula_document.h"
#include "formula/formula_snapshot.h"
#include "platform/text_lines.h"
#include "signs/sign_library.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The formula being edited, apart from any widget: the document and its signs, the file it
// belongs to, whether that file may be written, and the undo steps, whose clean state is what
// "modified" means. The window listens and shows; it keeps no state of the formula's own.
class TFormulaSession {
public:
    struct Listeners {
        std::function<void()> Replaced;             // another formula took this one's place
        std::function<void()> IdentityChanged;      // the file name or the read-only state
        std::function<void(bool)> ModifiedChanged;  // told only when it turns
        std::function<void()> HistoryChanged;       // what Undo and Redo would do
        // A step undone or redone replaced the formula: the area that can look different, or
        // none when the whole sheet may.
        std::function<void(std::optional<TRect>)> StateRestored;
    };

    // How a replacing formula stands to its file.
    enum class TSavedState {
        Saved,    // it is what the file holds
        Unsaved,  // no file holds it as it is: a recovered copy
    };

    explicit TFormulaSession(bool embedded);
    ~TFormulaSession();

    void SetListeners(Listeners listeners);

    TmFormula& Formula() { return formula_; }
    const TmFormula& Formula() const { return formula_; }
    SignList& Signs() { return signs_; }
    const SignList& Signs() const { return signs_; }
    // Empty for a formula without a file; always empty in embedded mode, where the host holds it.
    const QString& FileName() const { return fileName_; }
    bool ReadOnly() const { return readOnly_; }
    bool Embedded() const { return embedded_; }
    // Changed since it was opened or saved: a step not yet recorded counts too.
    bool IsModified() const;

    // Puts another formula in place of this one, read from text with its sign blocks, or an
    // empty one for no text; the undo steps start afresh. Returns whether the text read whole.
    bool Replace(const TextLines* text, const QString& fileName, bool readOnly, TSavedState saved);
    // The formula was written to fileName.
    void SavedAs(const QString& fileName, bool readOnly);
    // The formula as it is now is the one kept, in its file or by the host.
    void MarkSaved();
    // No kept formula is this one: what is here would be lost on closing.
    void MarkUnsaved();

    // Every change to the formula ends here: it becomes an undo step, merged with the step
    // before when both have the same kind and merge key. Within a gesture the step is recorded
    // when the gesture ends.
    void Changed(TEditKind kind, std::vector<int> mergeKey = {});
    // Records the change of a gesture still going on; undo must not lose it.
    void Commit();
    void BeginGesture() { inGesture_ = true; }
    // The gesture's changes become one step.
    void EndGesture();
    bool InGesture() const { return inGesture_; }
    // Forgets every step: the formula as it is now was opened.
    void ResetHistory();
    // Selecting is no step, so the selection a step restores is the one its input found.
    void NoteSelectionBefore();
    void Undo();
    void Redo();
    const TUndoHistory& History() const { return *history_; }
    // The formula as the newest step left it.
    const std::shared_ptr<const TFormulaSnapshot>& CurrentSnapshot() const { return current_.Snapshot; }

    // The selected positions, valid while the formula's revision stays: moves keep it.
    const std::vector<int>& SelectedMembers();
    // The union of the selected items' boxes.
    TRect SelectionArea();

private:
    struct TPendingStep {
        TEditKind Kind;
        std::vector<int> MergeKey;
    };

    void Restore(const TFormulaState& state);
    void HistoryNotified();
    void NotifyModified();
    void NotifyIdentity() const;

    TmFormula formula_;
    SignList signs_;
    QString fileName_;
    bool readOnly_ = false;
    const bool embedded_;
    Listeners listeners_;

    std::unique_ptr<TUndoHistory> history_;
    TFormulaState current_;
    TSelectionState selectionBefore_;
    std::optional<TPendingStep> pending_;
    bool inGesture_ = false;
    bool modifiedShown_ = false;  // what the listener was last told

    std::vector<int> members_;
    uint64_t membersRevision_ = UINT64_MAX;
};
