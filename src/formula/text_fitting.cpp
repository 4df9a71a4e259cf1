// Measuring texts in their items' fonts and fitting boxes to them.
#include "formula/formula_document.h"
#include "formula/text_box.h"
#include "platform/bitmap.h"

// An advance of 40, ascent 12 and descent 3 give a box of 46 by 19.
TSize TextBoxAround(const TTextMetrics& metrics)
{
    return {SaturateToInt32(int64_t{metrics.Advance} + 3 * kTextInset),
            SaturateToInt32(int64_t{metrics.Ascent} + metrics.Descent + 2 * kTextInset)};
}

TTextMetrics TmFormula::MeasureText(const TFormulaItem& item, std::string_view text) const
{
    // Nothing is drawn on this bitmap; it only lends a canvas to measure with, so one pixel is
    // enough.
    TBitmap scratch(1, 1);
    TCanvas& canvas = scratch.Canvas();
    canvas.Font = ItemFont(item);
    return canvas.TextMetrics(text);
}

TSize TmFormula::TextBoxSize(const TFormulaItem& item, std::string_view text) const
{
    return TextBoxAround(MeasureText(item, text));
}

void TmFormula::FitToText(TFormulaItem& item)
{
    const TSize size = TextBoxSize(item, item.Text);
    // The top-left corner stays and the box grows or shrinks to the right and downwards. The new
    // box is complete before SetItemRect runs, although r refers to the old one.
    const TRect& r = item.Rect;
    SetItemRect(item, {r.Left, r.Top, SaturateToInt32(int64_t{r.Left} + size.Width),
                       SaturateToInt32(int64_t{r.Top} + size.Height)});
}

void TmFormula::FitTextItem(TFormulaItem& item)
{
    if (item.Kind == fkText || item.Kind == fkSymbol)
        FitToText(item);
}
