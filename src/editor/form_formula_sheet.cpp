// How the sheet shows the formula: it draws the areas the document reports changed, and those
// the window invalidates, through the document's own drawing.
#include "editor/form_formula.h"

#include "editor/work_sheet.h"

void TFormFormula::ConnectSheet()
{
    sheet_->SetPainters({
        [this](TCanvas& content, TCanvas& marks, const TRect& area) { formula_.RenderArea(content, marks, area); },
        [this](TCanvas& marks, const TRect& band) { formula_.DrawSelectionMark(marks, band); },
    });
    formula_.SetAreaChanged([this](const TRect& area) { sheet_->Invalidate(area); });
}
