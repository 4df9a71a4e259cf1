// How the sheet shows the formula: it draws the areas the document reports changed, and those
// the window invalidates, through the document's own drawing, as exact pixels or smoothly.
#include "editor/form_formula_private.h"

#include "editor/spoken_formula.h"
#include "editor/work_sheet.h"

#include <QAction>

void TFormFormula::ConnectSheet()
{
    d_->sheet_->SetPainters({
        [this](TCanvas& picture, const TRect& area) { d_->formula_.RedrawArea(picture, area); },
        [this](TCanvas& content, TCanvas& marks, const TRect& area) { d_->formula_.RenderArea(content, marks, area); },
        [this](TCanvas& marks, const TRect& band) { d_->formula_.DrawSelectionMark(marks, band); },
    });
    d_->formula_.SetAreaChanged([this](const TRect& area) { d_->sheet_->Invalidate(area); });
    d_->sheet_->SetDescriber([this] { return SpokenFormula(d_->formula_); });
}

void TFormFormula::ToggleExactPixels()
{
    const bool exact = Item("mmViewExactPixels")->isChecked();
    d_->settings_.ExactPixels = exact;
    d_->sheet_->SetExactPixels(exact);
}

// Until chosen, a screen that shows a pixel as one pixel gets the exact ones, a sharper screen
// the smooth drawing.
void TFormFormula::ApplyExactPixels()
{
    const bool exact = d_->settings_.ExactPixels.value_or(devicePixelRatioF() <= 1);
    d_->sheet_->SetExactPixels(exact);
    Item("mmViewExactPixels")->setChecked(exact);
}
