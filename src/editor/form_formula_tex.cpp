// TeX in and out of the sheet: a formula typed in TeX, the items read back as TeX and typed
// anew in their place, and TeX or MathML pasted from the clipboard; each placed as the selected
// group in one undo step.
#include "editor/form_formula_private.h"

#include "dialogs/tex_dialog.h"
#include "dialogs/tex_error_text.h"
#include "editor/clipboard_forms.h"
#include "editor/messages.h"
#include "editor/sheet_gestures.h"
#include "editor/work_sheet.h"
#include "mathtree/tex_writer.h"
#include "platform/tex_byte_font.h"
#include "recognise/recogniser.h"
#include "support/lang_texts.h"
#include "tex/tex_layout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollArea>

#include <algorithm>

namespace {

// The selected items, or every item when none is selected; frames are no part of what is typed.
std::vector<int> RetypedPositions(const TmFormula& formula)
{
    std::vector<int> positions;
    if (formula.SelIndex() >= 1) {
        positions = {formula.SelIndex() - 1};
    } else if (formula.SelIndex() == 0) {
        positions = formula.SelectedPositions();
    } else {
        for (int i = 0; i < formula.ItemCount(); ++i)
            positions.push_back(i);
    }
    std::erase_if(positions, [&](int position) { return formula.GetItem(position)->Kind == fkBound; });
    return positions;
}

std::vector<const TFormulaItem*> ItemsAt(const TmFormula& formula, const std::vector<int>& positions)
{
    std::vector<const TFormulaItem*> items;
    for (const int position : positions)
        items.push_back(formula.GetItem(position));
    return items;
}

// TeX sets the formula's own row at the size it was typed at and only scripts and limits
// smaller, so the largest text tells that size. None without texts.
std::optional<int> TypedPointSize(const std::vector<const TFormulaItem*>& items)
{
    std::optional<int> largest;
    for (const TFormulaItem* item : items) {
        if (item->Kind == fkText || item->Kind == fkSymbol)
            largest = std::max(largest.value_or(item->FontSize), item->FontSize);
    }
    return largest;
}

bool InTexFonts(const TmFormula& formula, const std::vector<const TFormulaItem*>& items)
{
    return std::any_of(items.begin(), items.end(), [&](const TFormulaItem* item) {
        const auto font = static_cast<size_t>(item->FontIndex);
        return item->Kind == fkText && font < formula.Fonts().size() && IsTexByteFont(formula.Fonts()[font]);
    });
}

TPoint TopLeftOf(const std::vector<const TFormulaItem*>& items)
{
    TRect bounds = items.front()->Rect;
    for (const TFormulaItem* item : items)
        bounds = UnionRect(bounds, item->Rect);
    return {bounds.Left, bounds.Top};
}

}  // namespace

TTexDialogSetup TFormFormula::TexDialogSetup() const
{
    const TEditorSettings& s = d_->settings_;
    TTexDialogSetup setup;
    setup.PointSize = s.TexPointSize;
    setup.Display = s.TexDisplay;
    setup.Look = s.TexFonts ? TexLook::ComputerModern : TexLook::Times;
    setup.History = s.TexHistory;
    return setup;
}

// The dialog's choices are those the next formula is typed with; the line joins the history.
std::optional<TFormulaFragment> TFormFormula::RunTexDialog(TTexDialogSetup setup)
{
    TFormTex dialog(this, std::move(setup));
    if (dialog.exec() != kModalOk)
        return std::nullopt;
    d_->settings_.TexPointSize = dialog.PointSize();
    d_->settings_.TexDisplay = dialog.Display();
    d_->settings_.TexFonts = dialog.Look() == TexLook::ComputerModern;
    RememberTexLine(d_->settings_.TexHistory, dialog.Text());
    return dialog.TakeFragment();
}

// A formula that has a frame can be exported at once, and the frame holds all that is placed.
bool TFormFormula::PlaceTexFragment(TFormulaFragment fragment, TPoint at)
{
    MoveFragment(fragment, at);
    if (d_->formula_.InsertFragment(std::move(fragment)) == 0)
        return false;
    if (!d_->formula_.EnsureFrame())
        d_->formula_.GrowFrameToSelection();
    return true;
}

bool TFormFormula::mmTexInputClick()
{
    std::optional<TFormulaFragment> fragment = RunTexDialog(TexDialogSetup());
    return fragment && PlaceTexFragment(std::move(*fragment), TexInsertionPoint());
}

// An item without a TeX form would be lost by the retyping: nothing opens, and the user learns
// where it stands.
bool TFormFormula::mmTexEditClick()
{
    TmFormula& formula = d_->formula_;
    const std::vector<int> positions = RetypedPositions(formula);
    const std::vector<const TFormulaItem*> items = ItemsAt(formula, positions);
    const MathNode tree = RecogniseItems(items, formula.Fonts());
    if (const std::vector<TRect> unknown = UnknownItems(tree); !unknown.empty()) {
        ShowMessage(d_->dialogs_, MessageKind::Error,
                    LangText("176", "A(z) %s helyen álló elemnek nincs TeX alakja, így nem szerkeszthető TeX-ként.")
                        .replace("%s", QString::asprintf("(%d, %d)", unknown.front().Left, unknown.front().Top)));
        return false;
    }
    TTexDialogSetup setup = TexDialogSetup();
    setup.Text = WriteTex(tree);
    setup.Title = LangText("2122", "Szerkesztés TeX-ként");
    if (!items.empty()) {
        setup.PointSize = TypedPointSize(items).value_or(setup.PointSize);
        setup.Look = InTexFonts(formula, items) ? TexLook::ComputerModern : TexLook::Times;
    }
    const TPoint at = items.empty() ? TexInsertionPoint() : TopLeftOf(items);
    std::optional<TFormulaFragment> fragment = RunTexDialog(std::move(setup));
    if (!fragment)
        return false;
    for (auto position = positions.rbegin(); position != positions.rend(); ++position)
        formula.DeleteItem(*position);
    return PlaceTexFragment(std::move(*fragment), at);
}

// The settings of typed TeX lay the clipboard's formula out; nothing is laid out when the
// clipboard holds no formula, and the user learns why.
bool TFormFormula::mmPasteTexClick()
{
    const std::variant<std::string, QString> tex = TexOfClipboard(QGuiApplication::clipboard()->mimeData());
    if (const auto* failure = std::get_if<QString>(&tex)) {
        ShowMessage(d_->dialogs_, MessageKind::Error, *failure);
        return false;
    }
    const TTexDialogSetup setup = TexDialogSetup();
    auto laid = LayoutTex(std::get<std::string>(tex), {setup.PointSize, setup.Display, setup.Look});
    if (const auto* error = std::get_if<TexError>(&laid)) {
        ShowMessage(d_->dialogs_, MessageKind::Error,
                    LangText("177", "A vágólap TeX képlete nem rendezhető el: %s").replace("%s", TexErrorText(*error)));
        return false;
    }
    return PlaceTexFragment(std::move(std::get<TFormulaFragment>(laid)), TexInsertionPoint());
}

// The point last pressed on the sheet, else inside the top-left corner of the sheet's visible part.
TPoint TFormFormula::TexInsertionPoint() const
{
    if (const std::optional<TPoint> press = d_->gestures_->LastPress())
        return *press;
    const QPoint corner = d_->sheet_->SheetPointOf(d_->sheet_->mapFrom(d_->scrollBox_->viewport(), QPoint(0, 0)));
    return TmFormula::PlaceInside({corner.x(), corner.y()});
}
