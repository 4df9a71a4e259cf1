// Zoom: the sheet shown magnified by whole steps, around the viewport's middle or the pointer.
#include "editor/form_formula.h"

#include "editor/work_sheet.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <array>

namespace {

constexpr std::array kZoomSteps = {1, 2, 3, 4, 6, 8};

}  // namespace

void TFormFormula::ConnectZoom()
{
    const TMainMenuItems& m = menu_;
    const auto middle = [this] { return scrollBox_->viewport()->rect().center(); };
    connect(m.mmZoomIn, &QAction::triggered, this, [this, middle] { ZoomBy(1, middle()); });
    connect(m.mmZoomOut, &QAction::triggered, this, [this, middle] { ZoomBy(-1, middle()); });
    connect(m.mmZoomReset, &QAction::triggered, this, [this, middle] { ZoomTo(1, middle()); });
}

void TFormFormula::ZoomBy(int steps, QPoint anchor)
{
    const auto at = std::find(kZoomSteps.begin(), kZoomSteps.end(), sheet_->Zoom());
    const auto index = std::clamp<ptrdiff_t>((at - kZoomSteps.begin()) + steps, 0, kZoomSteps.size() - 1);
    ZoomTo(kZoomSteps[static_cast<size_t>(index)], anchor);
}

// The sheet point under anchor, a point of the viewport, stays under it.
void TFormFormula::ZoomTo(int zoom, QPoint anchor)
{
    const int old = sheet_->Zoom();
    if (zoom == old)
        return;
    const QPointF sheetPoint = QPointF(sheet_->mapFrom(scrollBox_->viewport(), anchor)) / old;
    sheet_->SetZoom(zoom);
    scrollBox_->horizontalScrollBar()->setValue(static_cast<int>(sheetPoint.x() * zoom) - anchor.x());
    scrollBox_->verticalScrollBar()->setValue(static_cast<int>(sheetPoint.y() * zoom) - anchor.y());
}
