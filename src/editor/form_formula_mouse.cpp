// Mouse editing on the work sheet: the press that the gestures take over, creating items with
// the tools, and the sheet's pop-up menu.
#include "editor/form_formula.h"

#include "editor/messages.h"
#include "editor/sheet_gestures.h"
#include "editor/tool_palette.h"
#include "editor/work_sheet.h"
#include "support/lang_texts.h"

#include <QLabel>
#include <QMenu>

void TFormFormula::imgWorkMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    session_.NoteSelectionBefore();
    gestures_->NotePress(x, y);
    if (button == Qt::RightButton) {
        // the pop-up takes the release of a button held meanwhile: a drag ends here, as on its release
        imgWorkMouseUp(x, y);
        OpenPopup(x, y);
        return;
    }
    if (tool_ == TToolPalette::kSelectTool)
        gestures_->PressToSelect(shift, x, y);
    else
        PressToCreate(shift, x, y);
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
    gestures_->StartDrag(x, y);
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
    if (session_.InGesture())
        gestures_->Move(x, y);
    panelMouse_->setText(QString("%1:%2").arg(x).arg(y));
    UpdateStatus();
}

void TFormFormula::imgWorkMouseUp(int x, int y)
{
    if (!gestures_->Release(x, y))
        return;
    Redraw();
    UpdateStatus();
}

bool TFormFormula::RubberBandDragged() const { return gestures_->DraggedBand().has_value(); }
