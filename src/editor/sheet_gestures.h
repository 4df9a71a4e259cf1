#pragma once

#include "editor/formula_session.h"

#include <Qt>

#include <optional>

class TWorkSheet;

// The gestures on the sheet, in sheet pixels: the press that selects and drags, the rubber band,
// dragging one item or a group, and moving or resizing the selection by key. The formula changes
// through the session, whose gesture lasts from the press to the release; the band and the
// pointer are shown on the sheet.
class TSheetGestures {
public:
    TSheetGestures(TFormulaSession& session, TWorkSheet& sheet);

    // Where the sheet was last pressed; none before the first press.
    void NotePress(int x, int y) { lastPress_ = TPoint{x, y}; }
    std::optional<TPoint> LastPress() const { return lastPress_; }

    // A press of the select tool: on an item it selects (with Shift it toggles) and drags the
    // selection, elsewhere it spans a rubber band.
    void PressToSelect(Qt::KeyboardModifiers shift, int x, int y);
    // Starts dragging the selection from x, y.
    void StartDrag(int x, int y);
    // The pointer moved to x, y while pressed; with snapping it may jump with the items.
    void Move(int& x, int& y);
    // Ends the gesture, its changes one step; false when none went on.
    bool Release(int x, int y);
    // A step undone or redone ended the gesture.
    void Cancel();
    // The rubber band while it is spanned.
    std::optional<TRect> DraggedBand() const;

    // Moves every selected item by one pixel, or with resize grows or shrinks it (a text changes
    // its font size instead); snapping does not apply. False when nothing is selected.
    bool Nudge(int dx, int dy, bool resize);

private:
    void DragRubberBand(int x, int y);
    void DragSingle(int& x, int& y);
    void DragGroup(int& x, int& y);
    void FollowWithPointer(int& x, int& y, int dx, int dy);
    void SelectInRubberBand(int x, int y);
    void ChangeItemSize(int position, int dx, int dy, bool resize);

    TFormulaSession& session_;
    TmFormula& formula_;
    TWorkSheet& sheet_;
    int pressX_ = 0, pressY_ = 0;
    bool rubberBand_ = false;
    TRect rubberRect_{};
    // the dragged group's bounds, taken when it first moves and moved with it
    std::optional<TRect> groupBounds_;
    std::optional<TPoint> lastPress_;
};
