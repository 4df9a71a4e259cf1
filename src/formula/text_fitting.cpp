// Measuring texts in their items' fonts and fitting boxes to them.
#include "formula/formula_document.h"
#include "platform/bitmap.h"

#include <algorithm>

TSize TmFormula::MeasureText(const TFormulaItem& item, std::string_view text) const
{
    TBitmap scratch(1, 1);
    TCanvas& canvas = scratch.Canvas();
    canvas.Font = ItemFont(item);
    return canvas.TextExtent(text);
}

void TmFormula::FitToText(TFormulaItem& item)
{
    const TSize size = MeasureText(item, item.Text);
    const TRect& r = item.Rect;
    SetItemRect(item, {r.Left, r.Top, SaturateToInt32(int64_t{r.Left} + size.Width + 6),
                       SaturateToInt32(int64_t{r.Top} + size.Height + 4)});
}

void TmFormula::FitTextItem(TFormulaItem& item)
{
    if (item.Kind == fkText || item.Kind == fkSymbol)
        FitToText(item);
}
