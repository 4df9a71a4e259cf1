// The sheet: background, grid, selection marks and area repaints.
#include "formula/formula_document.h"
#include "platform/bitmap.h"

namespace {

void FillBackground(TCanvas& canvas, const TRect& area, ColorValue color)
{
    canvas.Brush = {bsSolid, color};
    canvas.FillRect(area);
}

}  // namespace

// Right and Bottom lie just outside the box, hence the -1: a box from 10 to 20 gets its right edge
// at 19. The canvas keeps the dotted pen afterwards.
void TmFormula::DrawSelectionMark(TCanvas& canvas, const TRect& box) const
{
    canvas.Pen.Color = colorGrid_;
    canvas.Pen.Style = psDot;
    canvas.Pen.Width = 1;
    canvas.MoveTo(box.Left, box.Top);
    canvas.LineTo(box.Right - 1, box.Top);
    canvas.LineTo(box.Right - 1, box.Bottom - 1);
    canvas.LineTo(box.Left, box.Bottom - 1);
    canvas.LineTo(box.Left, box.Top);
}

// The area is in canvas coordinates, and the offsets shift the grid left and up to line it up with
// the sheet. Both grid steps must be positive, or the loops would not end.
void TmFormula::DrawGrid(TCanvas& canvas, int32_t offsetX, int32_t offsetY, const TRect& area) const
{
    // One step beyond the edge makes up for the shift: with step 10, offset 3 and width 25, lines
    // fall at -3, 7, 17 and 27. The sum is 64-bit so that an edge near the int32 limit cannot
    // overflow.
    const int64_t lastX = int64_t{area.Right} + gridx_;
    const int64_t lastY = int64_t{area.Bottom} + gridy_;
    if (gridMode_ == gridDot) {
        for (int64_t x = area.Left; x <= lastX; x += gridx_) {
            for (int64_t y = area.Top; y <= lastY; y += gridy_)
                canvas.SetPixel(SaturateToInt32(x - offsetX), SaturateToInt32(y - offsetY), colorGrid_);
        }
        return;
    }
    canvas.Pen = {psSolid, 1, colorGrid_, PenMode::Copy};
    for (int64_t x = area.Left; x <= lastX; x += gridx_) {
        canvas.MoveTo(SaturateToInt32(x - offsetX), area.Top);
        canvas.LineTo(SaturateToInt32(x - offsetX), area.Bottom);
    }
    for (int64_t y = area.Top; y <= lastY; y += gridy_) {
        canvas.MoveTo(area.Left, SaturateToInt32(y - offsetY));
        canvas.LineTo(area.Right, SaturateToInt32(y - offsetY));
    }
}

void TmFormula::DrawUnindexedForComparison(TCanvas& canvas, const TRect& area) const
{
    FillBackground(canvas, area, colorBk_);
    if (gridVisible_)
        DrawGrid(canvas, 0, 0, area);
    for (const auto& item : items_)
        DrawItem(canvas, TRect{}, *item, item->Selected, true);
}

void TmFormula::RenderArea(TCanvas& canvas, TCanvas& marks, const TRect& area, const TDrawOptions& options) const
{
    const int32_t width = SaturateToInt32(int64_t{area.Right} - area.Left);
    const int32_t height = SaturateToInt32(int64_t{area.Bottom} - area.Top);
    if (options.Background)
        FillBackground(canvas, {0, 0, width, height}, colorBk_);
    // The remainder is the distance from the last grid line to the area's edge: with step 10 and
    // Left 23 it is 3, so canvas position 7 is sheet position 30.
    if (gridVisible_ && options.Grid)
        DrawGrid(marks, area.Left % gridx_, area.Top % gridy_, {0, 0, width, height});
    for (const int position : ItemsMeeting(area)) {
        TFormulaItem& item = *items_[static_cast<size_t>(position)];
        // Skipping here also drops the selection mark of such an item.
        if (item.Kind == fkBound && !options.Frames)
            continue;
        // The false stands where DrawUnindexedForComparison passes the item's Selected; here
        // selection shows only as the mark drawn on the other canvas.
        DrawItem(canvas, area, item, false, true);
        if (item.Selected && options.SelectionMarks)
            DrawSelectionMark(marks, OffsetRect(item.Rect, -int64_t{area.Left}, -int64_t{area.Top}));
    }
}

// The one repaint that follows a change of the list (a load, an undo) looks at every box,
// which costs less than building the index; a second query builds it for those to come.
std::vector<int> TmFormula::ItemsMeeting(const TRect& area) const
{
    // A stale index is scanned around once; the flag set below sends the next query to ItemIndex,
    // which builds it.
    if (!indexStale_ || scannedSinceChange_)
        return ItemIndex().Meeting(area);
    scannedSinceChange_ = true;
    std::vector<int> found;
    for (int i = 0; i < ItemCount(); ++i) {
        const TRect& r = items_[static_cast<size_t>(i)]->Rect;
        // Edges that only touch do not meet: an item with Right 100 is not found for an area with
        // Left 100.
        if (!IsEmptyRect(r) && r.Left < area.Right && area.Left < r.Right && r.Top < area.Bottom && area.Top < r.Bottom)
            found.push_back(i);
    }
    return found;
}

const TItemIndex& TmFormula::ItemIndex() const
{
    if (indexStale_) {
        std::vector<TRect> rects;
        rects.reserve(items_.size());
        // Empty boxes go in too, so that a position in the index stays a position in items_.
        for (const auto& item : items_)
            rects.push_back(item->Rect);
        index_.Build(std::move(rects));
        indexStale_ = false;
    }
    return index_;
}

void TmFormula::RedrawArea(TCanvas& canvas, const TRect& area) const
{
    const int64_t width = int64_t{area.Right} - area.Left;
    const int64_t height = int64_t{area.Bottom} - area.Top;
    // The sides are compared in 64 bits before the casts narrow them. An empty or oversized area
    // draws nothing.
    if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide)
        return;
    TBitmap bitmap(static_cast<int32_t>(width), static_cast<int32_t>(height));
    RenderArea(bitmap.Canvas(), area);
    canvas.Draw(area.Left, area.Top, bitmap);
}
