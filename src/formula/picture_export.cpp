#include "formula/picture_export.h"

#include "formula/export_error.h"
#include "platform/bitmap.h"
#include "platform/scaled_picture.h"
#include "platform/text_file.h"
#include "platform/vector_picture.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

struct FormatExtension {
    PictureFormat Format;
    std::string_view Extension;
};

constexpr std::array<FormatExtension, 4> kFormats = {{
    {PictureFormat::Bmp, ".bmp"},
    {PictureFormat::Png, ".png"},
    {PictureFormat::Svg, ".svg"},
    {PictureFormat::Pdf, ".pdf"},
}};

std::optional<std::string> EncodeBitmap(const TmFormula& formula, const TRect& area, RasterFileFormat fileFormat,
                                        bool blackAndWhite, const PictureNote* note, std::error_code& error)
{
    TBitmap picture(area.Right - area.Left, area.Bottom - area.Top);
    formula.RenderExportArea(picture.Canvas(), area);
    const BitmapFileFormat format = blackAndWhite ? BitmapFileFormat::Monochrome : BitmapFileFormat::Color;
    return picture.Encode(fileFormat, format, note, error);
}

// The picture drawn as shapes at the scale, smoothed. Drawn as shapes, a black-and-white PNG
// keeps the grey of its smoothed edges; a BMP turns them black.
std::optional<std::string> EncodeScaled(const TmFormula& formula, const TRect& area, RasterFileFormat fileFormat,
                                        const PictureOptions& options, bool blackAndWhite, const PictureNote* note,
                                        std::error_code& error)
{
    const double side = std::max(area.Right - area.Left, area.Bottom - area.Top) * options.Scale;
    if (side > TmFormula::kMaxBitmapSide) {
        error = ExportError::FrameTooLarge;
        return std::nullopt;
    }
    const bool png = fileFormat == RasterFileFormat::Png;
    const bool transparent = png && options.Transparent;
    TScaledPicture picture(area.Right - area.Left, area.Bottom - area.Top, options.Scale, transparent, blackAndWhite);
    formula.RenderExportArea(picture.Canvas(), area, !transparent);
    const bool monochrome = blackAndWhite && !png;
    return picture.Finish(fileFormat, monochrome ? BitmapFileFormat::Monochrome : BitmapFileFormat::Color, note, error);
}

std::optional<std::string> EncodeRaster(const TmFormula& formula, const TRect& area, RasterFileFormat fileFormat,
                                        const PictureOptions& options, bool blackAndWhite, const PictureNote* note,
                                        std::error_code& error)
{
    const bool transparent = fileFormat == RasterFileFormat::Png && options.Transparent;
    if (options.Scale == 1 && !transparent)
        return EncodeBitmap(formula, area, fileFormat, blackAndWhite, note, error);
    return EncodeScaled(formula, area, fileFormat, options, blackAndWhite, note, error);
}

std::optional<std::string> EncodeVector(const TmFormula& formula, const TRect& area, VectorFileFormat fileFormat,
                                        bool blackAndWhite, const PictureNote* note, std::error_code& error)
{
    TVectorPicture picture(fileFormat, area.Right - area.Left, area.Bottom - area.Top, blackAndWhite, note);
    formula.RenderExportArea(picture.Canvas(), area);
    return picture.Finish(error);
}

}  // namespace

std::optional<PictureFormat> PictureFormatOfFile(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    if (extension.empty())
        return std::nullopt;
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return PictureFormatNamed(std::string_view(extension).substr(1));
}

std::optional<PictureFormat> PictureFormatNamed(std::string_view name)
{
    for (const FormatExtension& entry : kFormats) {
        if (entry.Extension.substr(1) == name)
            return entry.Format;
    }
    return std::nullopt;
}

std::string_view PictureExtension(PictureFormat format)
{
    for (const FormatExtension& entry : kFormats) {
        if (entry.Format == format)
            return entry.Extension;
    }
    return kFormats[0].Extension;
}

std::optional<std::string> EncodeFramePicture(const TmFormula& formula, const PictureOptions& options, std::error_code& error)
{
    const std::optional<TRect> area = formula.ExportArea(error);
    if (!area)
        return std::nullopt;
    const int mode = options.Mode == -1 ? (formula.IsMultiColored() ? 1 : 0) : options.Mode;
    const bool blackAndWhite = mode == 0;
    std::optional<PictureNote> note;
    if (options.FormulaText != nullptr)
        note = PictureNote{std::string(kFormulaNoteKey), options.FormulaText->Bytes()};
    const PictureNote* carried = note ? &*note : nullptr;
    switch (options.Format) {
    case PictureFormat::Png:
        return EncodeRaster(formula, *area, RasterFileFormat::Png, options, blackAndWhite, carried, error);
    case PictureFormat::Svg: return EncodeVector(formula, *area, VectorFileFormat::Svg, blackAndWhite, carried, error);
    case PictureFormat::Pdf: return EncodeVector(formula, *area, VectorFileFormat::Pdf, blackAndWhite, carried, error);
    default: return EncodeRaster(formula, *area, RasterFileFormat::Bmp, options, blackAndWhite, nullptr, error);
    }
}

bool ExportPicture(const TmFormula& formula, const std::filesystem::path& path, const PictureOptions& options,
                  std::error_code& error, FileSync sync)
{
    const std::optional<std::string> bytes = EncodeFramePicture(formula, options, error);
    return bytes && WriteFileAtomically(path, *bytes, error, sync);
}
