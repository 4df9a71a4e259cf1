// Mouse editing on the work sheet: the press that the gestures take over, creating items with
// the tools, and the sheet's pop-up menu.
#include "editor/form_formula_private.h"

#include "editor/messages.h"
#include "editor/sheet_gestures.h"
#include "editor/tool_palette.h"
#include "editor/work_sheet.h"
#include "support/lang_texts.h"

#include <QLabel>
#include <QMenu>

void TFormFormula::imgWorkMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    d_->session_.NoteSelectionBefore();
    d_->gestures_->NotePress(x, y);
    if (button == Qt::RightButton) {
        // the pop-up takes the release of a button held meanwhile: a drag ends here, as on its release
        imgWorkMouseUp(x, y);
        OpenPopup(x, y);
        return;
    }
    if (d_->tool_ == TToolPalette::kSelectTool)
        d_->gestures_->PressToSelect(shift, x, y);
    else
        PressToCreate(shift, x, y);
}

void TFormFormula::OpenPopup(int x, int y)
{
    const int h = d_->formula_.HitTest(x, y);
    bool onSelected = h >= 0 && d_->formula_.IsSelected(h);
    // a press on an item with nothing selected selects it, for the commands to act on
    if (d_->formula_.SelectedCount() == 0 && h >= 0) {
        d_->formula_.SetSelIndex(h + 1);
        Redraw();
        onSelected = true;
    }
    UpdatePopup(onSelected);
    d_->propertyTarget_ = onSelected ? TPropertyTarget::SelectedItems : TPropertyTarget::Options;
    d_->session_.NoteSelectionBefore();
    d_->popupMenu_->popup(d_->sheet_->GlobalPointOf(x, y));
}

void TFormFormula::PressToCreate(Qt::KeyboardModifiers shift, int x, int y)
{
    if (shift & Qt::ShiftModifier)
        d_->formula_.SetSelIndex(0);
    else
        d_->formula_.DeselectAll();
    std::unique_ptr<TFormulaItem> created = CreateToolItem(x, y, d_->tool_);
    if (!created)
        return;
    const bool frame = created->Kind == fkBound;
    d_->formula_.AddItem(std::move(created));
    const int position = d_->formula_.ItemCount() - 1;
    // the new item can be dragged at once; creating and dragging it are one step
    d_->gestures_->StartDrag(x, y);
    FormulaChanged(TEditKind::Create);
    // fitting the new frame is part of the creation's step
    if (frame) {
        SetSizeOfFrame();
        Redraw();
    }
    d_->formula_.SetSelected(position, true);
    if (d_->formula_.SelIndex() != 0)
        d_->formula_.SetSelIndex(d_->formula_.ItemCount());
    d_->formula_.MakeCurrent(position);
    d_->sheet_->Invalidate(d_->formula_.GetItem(position)->Rect);
    UpdateToolButtons();
}

std::unique_ptr<TFormulaItem> TFormFormula::CreateToolItem(int x, int y, int tool)
{
    ResetTool();
    if (tool != fkUser)
        return TmFormula::InitNewItem(x, y, static_cast<TFormulaKind>(tool));
    if (d_->signs_.empty()) {
        ShowMessage(d_->dialogs_, MessageKind::Error, LangText("110", "Nincs betöltött elemkönyvtár!"),
                    LangText("101", "Figyelem!"));
        return nullptr;
    }
    auto item = std::make_unique<TFormulaItem>();
    TmFormula::InitItemDefaults(*item);
    item->Color = 0;
    item->Kind = fkUser;
    item->Sign = std::make_unique<TLibItem>(d_->signs_.front());
    item->Rect = {x, y, SaturateToInt32(int64_t{x} + item->Sign->Width),
                  SaturateToInt32(int64_t{y} + item->Sign->Height)};
    SetActiveSign(item->Sign->Name);
    return item;
}

void TFormFormula::SetActiveSign(std::string_view name)
{
    if (const TLibItem* sign = FindSign(d_->signs_, name))
        d_->activeSign_ = *sign;
}

void TFormFormula::imgWorkMouseMove(int x, int y)
{
    if (d_->session_.InGesture())
        d_->gestures_->Move(x, y);
    d_->panelMouse_->setText(QString("%1:%2").arg(x).arg(y));
    UpdateStatus();
}

void TFormFormula::imgWorkMouseUp(int x, int y)
{
    if (!d_->gestures_->Release(x, y))
        return;
    Redraw();
    UpdateStatus();
}

bool TFormFormula::RubberBandDragged() const { return d_->gestures_->DraggedBand().has_value(); }
