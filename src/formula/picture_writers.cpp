/*
 * Turns a formula drawing into the bytes of a BMP, PNG, SVG or PDF file. The public writers only
 * choose a file format and pass on to a raster or a vector path; the raster path then picks
 * between exact pixels and scaled shapes. Whichever path is taken, a picture is sized from the
 * drawing's area, the formula renders onto its canvas, and only then is the picture encoded, so
 * rendering has to come before Encode or Finish.
 */
#include "formula/picture_writers.h"

#include "formula/export_error.h"
#include "formula/formula_document.h"
#include "platform/bitmap.h"
#include "platform/scaled_picture.h"
#include "platform/vector_picture.h"

#include <algorithm>

namespace {

BitmapFileFormat ColoursOf(bool blackAndWhite)
{
    return blackAndWhite ? BitmapFileFormat::Monochrome : BitmapFileFormat::Color;
}

std::optional<std::string> EncodeBitmap(const PictureDrawing& drawing, RasterFileFormat fileFormat,
                                        std::error_code& error)
{
    const TRect& area = drawing.Area;
    TBitmap picture(area.Right - area.Left, area.Bottom - area.Top);
    drawing.Formula.RenderExportArea(picture.Canvas(), area);
    return picture.Encode(fileFormat, ColoursOf(drawing.BlackAndWhite), drawing.Note, error);
}

// The picture drawn as shapes at the scale, smoothed. Drawn as shapes, a black-and-white PNG
// keeps the grey of its smoothed edges; a BMP turns them black.
std::optional<std::string> EncodeScaled(const PictureDrawing& drawing, RasterFileFormat fileFormat,
                                        std::error_code& error)
{
    const TRect& area = drawing.Area;
    // The longer side decides, since the shorter one then fits as well: 300 by 200 at scale 2.5
    // gives 750. The test comes before the picture is constructed, so an oversized frame ends with
    // an error and no canvas is set up for it.
    const double side = std::max(area.Right - area.Left, area.Bottom - area.Top) * drawing.Scale;
    if (side > TmFormula::kMaxBitmapSide) {
        error = ExportError::FrameTooLarge;
        return std::nullopt;
    }
    TScaledPicture picture(area.Right - area.Left, area.Bottom - area.Top, drawing.Scale, drawing.Transparent,
                           drawing.BlackAndWhite);
    drawing.Formula.RenderExportArea(picture.Canvas(), area, !drawing.Transparent);
    // Black-and-white already went to the constructor; here it also selects the encoding, for BMP
    // alone. A black-and-white PNG is encoded as Color, which keeps its grey edges.
    const bool monochrome = drawing.BlackAndWhite && fileFormat == RasterFileFormat::Bmp;
    return picture.Finish(fileFormat, ColoursOf(monochrome), drawing.Note, error);
}

// At 1 the picture is the sheet's exact pixels; otherwise, or without background, drawn as shapes.
std::optional<std::string> EncodeRaster(const PictureDrawing& drawing, RasterFileFormat fileFormat,
                                        std::error_code& error)
{
    if (drawing.Scale == 1 && !drawing.Transparent)
        return EncodeBitmap(drawing, fileFormat, error);
    return EncodeScaled(drawing, fileFormat, error);
}

std::optional<std::string> EncodeVector(const PictureDrawing& drawing, VectorFileFormat fileFormat,
                                        std::error_code& error)
{
    const TRect& area = drawing.Area;
    // The note goes in at construction, whereas the raster pictures take it when they are encoded.
    // Scale and Transparent are not read here, matching the format table, which turns both off for
    // SVG and PDF.
    TVectorPicture picture(fileFormat, area.Right - area.Left, area.Bottom - area.Top, drawing.BlackAndWhite,
                           drawing.Note);
    drawing.Formula.RenderExportArea(picture.Canvas(), area);
    return picture.Finish(error);
}

}  // namespace

std::optional<std::string> WriteBmp(const PictureDrawing& drawing, std::error_code& error)
{
    return EncodeRaster(drawing, RasterFileFormat::Bmp, error);
}

std::optional<std::string> WritePng(const PictureDrawing& drawing, std::error_code& error)
{
    return EncodeRaster(drawing, RasterFileFormat::Png, error);
}

std::optional<std::string> WriteSvg(const PictureDrawing& drawing, std::error_code& error)
{
    return EncodeVector(drawing, VectorFileFormat::Svg, error);
}

std::optional<std::string> WritePdf(const PictureDrawing& drawing, std::error_code& error)
{
    return EncodeVector(drawing, VectorFileFormat::Pdf, error);
}
