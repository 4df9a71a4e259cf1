// How each kind of item is drawn inside its box; the signs' strokes are shared with their geometry.
#include "formula/formula_document.h"
#include "formula/item_strokes.h"
#include "formula/pencil.h"
#include "formula/text_box.h"
#include "signs/sign_drawing.h"

#include <algorithm>

namespace {

void DrawFrame(Pencil& pen, const Box& b, ColorValue color)
{
    // The pen is set directly, not through Standard, so the frame stays solid and one pixel wide
    // even when the pencil leaves the canvas's own pen alone.
    TPen& canvasPen = pen.Canvas().Pen;
    canvasPen.Color = color;
    canvasPen.Style = psSolid;
    canvasPen.Width = 1;
    // The box's right and bottom are exclusive, so these corners leave one free pixel on every
    // side: a box from 0 to 100 gets its lines at 1 and 98.
    pen.MoveTo(b.L + 1, b.T + 1);
    pen.LineTo(b.R - 2, b.T + 1);
    pen.LineTo(b.R - 2, b.B - 2);
    pen.LineTo(b.L + 1, b.B - 2);
    pen.LineTo(b.L + 1, b.T + 1);
}

// The sign's regions, each once, stepped by content, inside a margin of a tenth of the box.
void DrawUserSign(TCanvas& canvas, const Box& b, TLibItem& sign)
{
    // A box 50 wide gives a margin of 5; one under 10 wide still gets 1.
    const int64_t mx = std::max<int64_t>(b.W() / 10, 1);
    const int64_t my = std::max<int64_t>(b.H() / 10, 1);
    const TRect target{SaturateToInt32(b.L + mx), SaturateToInt32(b.T + my), SaturateToInt32(b.R - mx),
                       SaturateToInt32(b.B - my)};
    for (int i = 0; i < sign.GetCount(); ++i) {
        sign.Next();
        DrawRegion(sign.ActReg, canvas, target, sign.Width, sign.Height);
    }
}

}  // namespace

void TmFormula::DrawItem(TCanvas& canvas, const TRect& origin, TFormulaItem& item, bool selected,
                         bool standardPen) const
{
    // Widened before subtracting, because the difference of two 32-bit coordinates may not fit in
    // 32 bits. An item from 120 to 150 with the origin at 100 gives a box from 20 to 50.
    const int64_t left = int64_t{item.Rect.Left} - origin.Left;
    const int64_t top = int64_t{item.Rect.Top} - origin.Top;
    const Box box{left, top, left + (int64_t{item.Rect.Right} - item.Rect.Left),
                  top + (int64_t{item.Rect.Bottom} - item.Rect.Top)};
    Pencil pen(canvas, standardPen);
    if (IsSignKind(item.Kind)) {
        // StrokeSign never sets a colour, so it has to be set before the strokes.
        pen.Color(item.Color);
        StrokeSign(pen, box, item.Kind);
    } else if (item.Kind == fkUser && item.Sign) {
        DrawUserSign(canvas, box, *item.Sign);
    } else if (item.Kind == fkText || item.Kind == fkSymbol) {
        DrawText(canvas, box.L, box.T, item);
    } else if (item.Kind == fkBound) {
        DrawFrame(pen, box, item.Color);
    }
    // Drawn last, over the item, and also for a kind that drew nothing, such as a user item
    // without a sign.
    if (selected)
        DrawSelectionMark(
            canvas, {SaturateToInt32(box.L), SaturateToInt32(box.T), SaturateToInt32(box.R), SaturateToInt32(box.B)});
}

TFont TmFormula::ItemFont(const TFormulaItem& item) const
{
    // An index outside the font list, negative or too large, falls back to kFallbackFont instead
    // of reading past the list.
    const bool listed = item.FontIndex >= 0 && static_cast<size_t>(item.FontIndex) < fonts_.size();
    return {listed ? fonts_[static_cast<size_t>(item.FontIndex)] : kFallbackFont, item.FontSize, item.Bold, item.Italic,
            item.Color};
}

void TmFormula::DrawText(TCanvas& canvas, int64_t left, int64_t top, const TFormulaItem& item) const
{
    canvas.Font = ItemFont(item);
    canvas.TextOut(SaturateToInt32(left + kTextInset), SaturateToInt32(top + kTextInset), item.Text);
}
