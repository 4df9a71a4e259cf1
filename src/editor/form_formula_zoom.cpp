// Zoom: the sheet shown magnified by whole steps, around the formula or the pointer.
#include "editor/form_formula_private.h"

#include "editor/work_sheet.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <array>

namespace {

constexpr std::array kZoomSteps = {1, 2, 3, 4, 6, 8};
// Screen pixels left around the part kept in view, so that its selection marks show too.
constexpr int kInViewMargin = 8;

// What zooming by key keeps in view: the selection, else the picture's frame, else every item.
TRect PartToKeepInView(const TmFormula& formula)
{
    TRect part{};
    if (formula.SelectionBounds(part) > 0)
        return part;
    for (int position = 0; position < formula.ItemCount(); ++position) {
        const TFormulaItem& item = *formula.GetItem(position);
        if (item.Kind == fkBound)
            return item.Rect;
        part = UnionRect(part, item.Rect);
    }
    return part;
}

}  // namespace

int TFormFormula::SteppedZoom(int steps) const
{
    const auto at = std::find(kZoomSteps.begin(), kZoomSteps.end(), d_->sheet_->Zoom());
    const auto index = std::clamp<ptrdiff_t>((at - kZoomSteps.begin()) + steps, 0, kZoomSteps.size() - 1);
    return kZoomSteps[static_cast<size_t>(index)];
}

void TFormFormula::ZoomBy(int steps, QPoint anchor) { ZoomTo(SteppedZoom(steps), anchor); }

// The part stays where it was shown as far as it can, and is scrolled into view as a whole when
// it fits, else around its middle.
void TFormFormula::ZoomKeepingFormulaInView(int zoom)
{
    if (zoom == d_->sheet_->Zoom())
        return;
    QWidget* viewport = d_->scrollBox_->viewport();
    // only what lies on the sheet can be shown; boxes from a file may reach far off it
    const TRect part =
        IntersectRect(PartToKeepInView(d_->formula_), {0, 0, d_->sheet_->SheetWidth(), d_->sheet_->SheetHeight()});
    if (IsEmptyRect(part)) {
        ZoomTo(zoom, viewport->rect().center());
        return;
    }
    const QPointF middle((part.Left + part.Right) / 2.0, (part.Top + part.Bottom) / 2.0);
    ZoomTo(zoom, d_->sheet_->mapTo(viewport, (middle * d_->sheet_->Zoom()).toPoint()));
    const QPoint shownMiddle = (middle * zoom).toPoint();
    const int xMargin = std::min((part.Right - part.Left) * zoom / 2 + kInViewMargin, viewport->width() / 2);
    const int yMargin = std::min((part.Bottom - part.Top) * zoom / 2 + kInViewMargin, viewport->height() / 2);
    d_->scrollBox_->ensureVisible(shownMiddle.x(), shownMiddle.y(), xMargin, yMargin);
}

// The sheet point under anchor, a point of the viewport, stays under it.
void TFormFormula::ZoomTo(int zoom, QPoint anchor)
{
    const int old = d_->sheet_->Zoom();
    if (zoom == old)
        return;
    const QPointF sheetPoint = QPointF(d_->sheet_->mapFrom(d_->scrollBox_->viewport(), anchor)) / old;
    d_->sheet_->SetZoom(zoom);
    d_->scrollBox_->horizontalScrollBar()->setValue(static_cast<int>(sheetPoint.x() * zoom) - anchor.x());
    d_->scrollBox_->verticalScrollBar()->setValue(static_cast<int>(sheetPoint.y() * zoom) - anchor.y());
}
