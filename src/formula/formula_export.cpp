#include "formula/formula_document.h"
#include "platform/bitmap.h"

#include <algorithm>

namespace {

// A bitmap within the limits of the writers and of memory: 16,384 pixels a side.
bool IsExportableFrame(const TRect& frame)
{
    const int64_t width = int64_t{frame.Right} - frame.Left;
    const int64_t height = int64_t{frame.Bottom} - frame.Top;
    return width > 0 && height > 0 && width <= TmFormula::kMaxBitmapSide && height <= TmFormula::kMaxBitmapSide;
}

}  // namespace

int TmFormula::ExportBitmap(const std::string& fileName, int mode)
{
    std::string error;
    return ExportBitmap(fileName, mode, error);
}

int TmFormula::ExportBitmap(const std::string& fileName, int mode, std::string& error)
{
    const auto frameItem = std::find_if(items_.begin(), items_.end(), [](const auto& item) { return item->Kind == fkBound; });
    if (frameItem == items_.end()) {
        error = "the formula has no bounding frame";
        return -1;
    }
    const TRect frame = (*frameItem)->Rect;
    if (!IsExportableFrame(frame)) {
        error = "the bounding frame has no area or is wider or higher than 16384 pixels";
        return -1;
    }
    TBitmap picture(frame.Right - frame.Left, frame.Bottom - frame.Top);
    exporting_ = true;
    RenderArea(picture.Canvas(), frame);
    exporting_ = false;
    if (mode == -1)
        mode = IsMultiColored() ? 1 : 0;
    const BitmapFileFormat format = mode == 0 ? BitmapFileFormat::Monochrome : BitmapFileFormat::Color;
    return picture.SaveToFile(fileName, format, error) ? 0 : -1;
}
