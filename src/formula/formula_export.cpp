#include "formula/formula_document.h"
#include "formula/picture_export.h"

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
    const bool png = PictureFormatOfFile(fileName) == PictureFormat::Png;
    return ExportPicture(*this, fileName, {png ? PictureFormat::Png : PictureFormat::Bmp, mode, nullptr}, error);
}

std::optional<TRect> TmFormula::ExportArea(std::string& error) const
{
    const auto frameItem = std::find_if(items_.begin(), items_.end(), [](const auto& item) { return item->Kind == fkBound; });
    if (frameItem == items_.end()) {
        error = "the formula has no bounding frame";
        return std::nullopt;
    }
    const TRect frame = (*frameItem)->Rect;
    if (!IsExportableFrame(frame)) {
        error = "the bounding frame has no area or is wider or higher than 16384 pixels";
        return std::nullopt;
    }
    return frame;
}

void TmFormula::RenderExportArea(TCanvas& canvas, const TRect& area)
{
    exporting_ = true;
    RenderArea(canvas, area);
    exporting_ = false;
}
