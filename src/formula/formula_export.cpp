/*
 * Writes a formula to a PNG or BMP picture file, and finds and draws the part of the sheet that a
 * picture shows. That part is the Rect of a bound item, and ExportArea checks its size before
 * handing it out, so that a caller gets either an area within the limits or the reason why not.
 * RenderExportArea then draws it without grid, selection marks or frames.
 */
#include "formula/export_error.h"
#include "formula/formula_document.h"
#include "formula/picture_export.h"

#include <algorithm>

namespace {

// Why a frame gives no picture: it has no area, or it lies beyond the limits of the writers
// and of memory (16,384 pixels a side); no error when it gives one.
std::error_code FrameError(const TRect& frame)
{
    // Widened before subtracting: from -2000000000 to 2000000000 is 4000000000, which would
    // overflow a 32-bit int.
    const int64_t width = int64_t{frame.Right} - frame.Left;
    const int64_t height = int64_t{frame.Bottom} - frame.Top;
    if (width <= 0 || height <= 0)
        return ExportError::NoFrameArea;
    if (width > TmFormula::kMaxBitmapSide || height > TmFormula::kMaxBitmapSide)
        return ExportError::FrameTooLarge;
    return {};
}

}  // namespace

int TmFormula::ExportBitmap(const std::string& fileName, int mode) const
{
    std::error_code error;
    return ExportBitmap(fileName, mode, error);
}

int TmFormula::ExportBitmap(const std::string& fileName, int mode, std::error_code& error) const
{
    // A name that does not count as PNG gets BMP content, whatever its extension.
    const bool png = PictureFormatOfFile(fileName) == PictureFormat::Png;
    return ExportPicture(*this, fileName, {png ? PictureFormat::Png : PictureFormat::Bmp, mode, nullptr}, error) ? 0
                                                                                                                 : -1;
}

std::optional<TRect> TmFormula::ExportArea(std::error_code& error) const
{
    // The first bound item in list order decides; later ones have no say.
    const auto frameItem =
        std::find_if(items_.begin(), items_.end(), [](const auto& item) { return item->Kind == fkBound; });
    if (frameItem == items_.end()) {
        error = ExportError::NoFrame;
        return std::nullopt;
    }
    const TRect frame = (*frameItem)->Rect;
    // Assigned on success too, which clears an error left from an earlier call.
    error = FrameError(frame);
    if (error)
        return std::nullopt;
    return frame;
}

void TmFormula::RenderExportArea(TCanvas& canvas, const TRect& area, bool withBackground) const
{
    RenderArea(canvas, area, {.Background = withBackground, .Grid = false, .SelectionMarks = false, .Frames = false});
}
