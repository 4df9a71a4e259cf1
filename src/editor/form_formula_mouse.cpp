// Mouse editing on the work sheet: selecting, the rubber band, dragging, creating items with
// the tools and the sheet's pop-up menu.
#include "editor/form_formula.h"

#include "editor/messages.h"
#include "editor/tool_palette.h"
#include "editor/work_sheet.h"
#include "support/lang_texts.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>

#include <algorithm>

namespace {

// The rectangle spanned by two corners, whichever way the mouse went.
TRect Spanned(int x1, int y1, int x2, int y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

bool Lies(const TRect& inner, const TRect& outer)
{
    return !IsEmptyRect(inner) && outer.Left <= inner.Left && inner.Right <= outer.Right && outer.Top <= inner.Top &&
           inner.Bottom <= outer.Bottom;
}

}  // namespace

void TFormFormula::imgWorkMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    session_.NoteSelectionBefore();
    lastPress_ = TPoint{x, y};
    if (button == Qt::RightButton) {
        // the pop-up takes the release of a button held meanwhile: a drag ends here, as on its release
        imgWorkMouseUp(x, y);
        OpenPopup(x, y);
        return;
    }
    if (tool_ == TToolPalette::kSelectTool)
        PressToSelect(shift, x, y);
    else
        PressToCreate(shift, x, y);
    // a group is dragged by its bounds, which must be those of its members as they are now
    if (formula_.SelIndex() == 0)
        formula_.SelectionBounds(groupRect_);
}

void TFormFormula::OpenPopup(int x, int y)
{
    const int h = formula_.HitTest(x, y);
    bool onSelected = h >= 0 && formula_.IsSelected(h);
    // a press on an item with nothing selected selects it, for the commands to act on
    if (formula_.SelectedCount() == 0 && h >= 0) {
        formula_.SetSelIndex(h + 1);
        Redraw();
        onSelected = true;
    }
    UpdatePopup(onSelected);
    propertyTarget_ = onSelected ? TPropertyTarget::SelectedItems : TPropertyTarget::Options;
    session_.NoteSelectionBefore();
    popupMenu_->popup(sheet_->GlobalPointOf(x, y));
}

void TFormFormula::PressToSelect(Qt::KeyboardModifiers shift, int x, int y)
{
    const int h = formula_.HitTest(x, y);
    if (h >= 0) {
        rubberBand_ = false;
        const TFormulaItem& item = *formula_.GetItem(h);
        if (shift & Qt::ShiftModifier) {
            formula_.SetSelected(h, !item.Selected);
            formula_.SetSelIndex(0);
        } else if (!item.Selected) {
            if (formula_.SelIndex() >= 0)
                formula_.DeselectAll();
            formula_.SetSelIndex(h + 1);
        }
        formula_.MakeCurrent(h);
    } else {
        formula_.DeselectAll();
        rubberBand_ = true;
        rubberRect_ = {};
    }
    session_.BeginGesture();
    pressX_ = x;
    pressY_ = y;
}

void TFormFormula::PressToCreate(Qt::KeyboardModifiers shift, int x, int y)
{
    if (shift & Qt::ShiftModifier)
        formula_.SetSelIndex(0);
    else
        formula_.DeselectAll();
    std::unique_ptr<TFormulaItem> created = CreateToolItem(x, y, tool_);
    if (!created)
        return;
    const bool frame = created->Kind == fkBound;
    formula_.AddItem(std::move(created));
    const int position = formula_.ItemCount() - 1;
    // the new item can be dragged at once; creating and dragging it are one step
    session_.BeginGesture();
    pressX_ = x;
    pressY_ = y;
    FormulaChanged(TEditKind::Create);
    // fitting the new frame is part of the creation's step
    if (frame) {
        SetSizeOfFrame();
        Redraw();
    }
    formula_.SetSelected(position, true);
    if (formula_.SelIndex() != 0)
        formula_.SetSelIndex(formula_.ItemCount());
    formula_.MakeCurrent(position);
    sheet_->Invalidate(formula_.GetItem(position)->Rect);
    UpdateToolButtons();
}

std::unique_ptr<TFormulaItem> TFormFormula::CreateToolItem(int x, int y, int tool)
{
    ResetTool();
    if (tool != fkUser)
        return TmFormula::InitNewItem(x, y, static_cast<TFormulaKind>(tool));
    if (signs_.empty()) {
        ShowMessage(dialogs_, MessageKind::Error, LangText("110", "Nincs betöltött elemkönyvtár!"),
                    LangText("101", "Figyelem!"));
        return nullptr;
    }
    auto item = std::make_unique<TFormulaItem>();
    TmFormula::InitItemDefaults(*item);
    item->Color = 0;
    item->Kind = fkUser;
    item->Sign = std::make_unique<TLibItem>(signs_.front());
    item->Rect = {x, y, SaturateToInt32(int64_t{x} + item->Sign->Width), SaturateToInt32(int64_t{y} + item->Sign->Height)};
    SetActiveSign(item->Sign->Name);
    return item;
}

void TFormFormula::SetActiveSign(std::string_view name)
{
    if (const TLibItem* sign = FindSign(signs_, name))
        activeSign_ = *sign;
}

void TFormFormula::imgWorkMouseMove(int x, int y)
{
    if (session_.InGesture()) {
        // the report of the pointer that a drag moved itself, or no move at all
        if (x == pressX_ && y == pressY_)
            return;
        if (rubberBand_)
            DragRubberBand(x, y);
        else if (formula_.SelIndex() >= 1)
            DragSingle(x, y);
        else
            DragGroup(x, y);
    }
    panelMouse_->setText(QString("%1:%2").arg(x).arg(y));
    UpdateStatus();
}

void TFormFormula::DragRubberBand(int x, int y)
{
    rubberRect_ = Spanned(pressX_, pressY_, x, y);
    sheet_->SetRubberBand(rubberRect_);
}

void TFormFormula::DragSingle(int& x, int& y)
{
    const int position = formula_.SelIndex() - 1;
    const TFormulaItem* item = formula_.GetItem(position);
    if (!item)
        return;
    const TRect r0 = item->Rect;
    const TRect r1 = formula_.SnapRect(OffsetRect(r0, int64_t{x} - pressX_, int64_t{y} - pressY_));
    if (r1 == r0)
        return;
    formula_.SetItemRect(position, r1);
    FollowWithPointer(x, y, r1.Left - r0.Left, r1.Top - r0.Top);
    FormulaChanged(TEditKind::Move);
}

void TFormFormula::DragGroup(int& x, int& y)
{
    const TRect r0 = groupRect_;
    const TRect r1 = formula_.SnapRect(OffsetRect(r0, int64_t{x} - pressX_, int64_t{y} - pressY_));
    if (r1 == r0)
        return;
    const int64_t dx = int64_t{r1.Left} - r0.Left;
    const int64_t dy = int64_t{r1.Top} - r0.Top;
    groupRect_ = OffsetRect(groupRect_, dx, dy);
    for (const int position : session_.SelectedMembers())
        formula_.SetItemRect(position, OffsetRect(formula_.GetItem(position)->Rect, dx, dy));
    FollowWithPointer(x, y, static_cast<int>(dx), static_cast<int>(dy));
    FormulaChanged(TEditKind::Move);
}

// The press point moves by what the items really moved; with snapping the pointer jumps with them.
void TFormFormula::FollowWithPointer(int& x, int& y, int dx, int dy)
{
    pressX_ += dx;
    pressY_ += dy;
    if (x == pressX_ && y == pressY_)
        return;
    x = pressX_;
    y = pressY_;
    QCursor::setPos(sheet_->GlobalPointOf(x, y));
}

void TFormFormula::imgWorkMouseUp(int x, int y)
{
    if (!session_.InGesture())
        return;
    if (rubberBand_ && x != pressX_ && y != pressY_)
        SelectInRubberBand(x, y);
    session_.EndGesture();
    sheet_->SetRubberBand(std::nullopt);
    Redraw();
    rubberBand_ = false;
    UpdateStatus();
}

// The items lying wholly in the band become the selection; the sheet is redrawn after.
void TFormFormula::SelectInRubberBand(int x, int y)
{
    const TRect band = Spanned(pressX_, pressY_, x, y);
    int count = 0;
    int last = -1;
    for (int i = 0; i < formula_.ItemCount(); ++i) {
        const bool inside = Lies(formula_.GetItem(i)->Rect, band);
        if (inside != formula_.IsSelected(i))
            formula_.SetSelected(i, inside);
        if (inside) {
            ++count;
            last = i;
        }
    }
    if (count == 0) {
        formula_.SetSelIndex(-1);
    } else if (count == 1) {
        formula_.SetSelIndex(last + 1);
    } else {
        formula_.SetSelIndex(0);
        formula_.SelectionBounds(groupRect_);
    }
}
