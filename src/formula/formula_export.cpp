#include "formula/export_error.h"
#include "formula/formula_document.h"
#include "platform/bitmap.h"

#include <algorithm>

namespace {

// Why a frame gives no picture: it has no area, or it lies beyond the limits of the writers
// and of memory (16,384 pixels a side); no error when it gives one.
std::error_code FrameError(const TRect& frame)
{
    const int64_t width = int64_t{frame.Right} - frame.Left;
    const int64_t height = int64_t{frame.Bottom} - frame.Top;
    if (width <= 0 || height <= 0)
        return ExportError::NoFrameArea;
    if (width > TmFormula::kMaxBitmapSide || height > TmFormula::kMaxBitmapSide)
        return ExportError::FrameTooLarge;
    return {};
}

}  // namespace

int TmFormula::ExportBitmap(const std::string& fileName, int mode)
{
    std::error_code error;
    return ExportBitmap(fileName, mode, error);
}

int TmFormula::ExportBitmap(const std::string& fileName, int mode, std::string& error)
{
    std::error_code code;
    if (ExportBitmap(fileName, mode, code) == 0)
        return 0;
    error = code.message();
    return -1;
}

int TmFormula::ExportBitmap(const std::string& fileName, int mode, std::error_code& error)
{
    const std::unique_ptr<TBitmap> picture = ExportPicture(mode, error);
    if (!picture)
        return -1;
    const BitmapFileFormat format = mode == 0 ? BitmapFileFormat::Monochrome : BitmapFileFormat::Color;
    return picture->SaveToFile(fileName, format, error) ? 0 : -1;
}

std::unique_ptr<TBitmap> TmFormula::ExportPicture(int& mode, std::error_code& error)
{
    const auto frameItem = std::find_if(items_.begin(), items_.end(), [](const auto& item) { return item->Kind == fkBound; });
    if (frameItem == items_.end()) {
        error = ExportError::NoFrame;
        return nullptr;
    }
    const TRect frame = (*frameItem)->Rect;
    error = FrameError(frame);
    if (error)
        return nullptr;
    auto picture = std::make_unique<TBitmap>(frame.Right - frame.Left, frame.Bottom - frame.Top);
    exporting_ = true;
    RenderArea(picture->Canvas(), frame);
    exporting_ = false;
    if (mode == -1)
        mode = IsMultiColored() ? 1 : 0;
    return picture;
}
