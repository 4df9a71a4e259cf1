// How the sheet shows the formula: it draws the areas the document reports changed, and those
// the window invalidates, through the document's own drawing, as exact pixels or smoothly.
#include "editor/form_formula.h"

#include "editor/work_sheet.h"

#include <QAction>

void TFormFormula::ConnectSheet()
{
    sheet_->SetPainters({
        [this](TCanvas& picture, const TRect& area) { formula_.RedrawArea(picture, area); },
        [this](TCanvas& content, TCanvas& marks, const TRect& area) { formula_.RenderArea(content, marks, area); },
        [this](TCanvas& marks, const TRect& band) { formula_.DrawSelectionMark(marks, band); },
    });
    formula_.SetAreaChanged([this](const TRect& area) { sheet_->Invalidate(area); });
}

void TFormFormula::ToggleExactPixels()
{
    const bool exact = Item("mmViewExactPixels")->isChecked();
    settings_.ExactPixels = exact;
    sheet_->SetExactPixels(exact);
}

// Until chosen, a screen that shows a pixel as one pixel gets the exact ones, a sharper screen
// the smooth drawing.
void TFormFormula::ApplyExactPixels()
{
    const bool exact = settings_.ExactPixels.value_or(devicePixelRatioF() <= 1);
    sheet_->SetExactPixels(exact);
    Item("mmViewExactPixels")->setChecked(exact);
}
