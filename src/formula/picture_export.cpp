#include "formula/picture_export.h"

#include "platform/bitmap.h"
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

std::optional<std::string> EncodeBitmap(TmFormula& formula, const TRect& area, RasterFileFormat fileFormat,
                                        bool blackAndWhite, const PictureNote* note, std::error_code& error)
{
    TBitmap picture(area.Right - area.Left, area.Bottom - area.Top);
    formula.RenderExportArea(picture.Canvas(), area);
    const BitmapFileFormat format = blackAndWhite ? BitmapFileFormat::Monochrome : BitmapFileFormat::Color;
    return picture.Encode(fileFormat, format, note, error);
}

std::optional<std::string> EncodeVector(TmFormula& formula, const TRect& area, VectorFileFormat fileFormat,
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

std::optional<std::string> EncodeFramePicture(TmFormula& formula, const PictureOptions& options, std::error_code& error)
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
    case PictureFormat::Png: return EncodeBitmap(formula, *area, RasterFileFormat::Png, blackAndWhite, carried, error);
    case PictureFormat::Svg: return EncodeVector(formula, *area, VectorFileFormat::Svg, blackAndWhite, carried, error);
    case PictureFormat::Pdf: return EncodeVector(formula, *area, VectorFileFormat::Pdf, blackAndWhite, carried, error);
    default: return EncodeBitmap(formula, *area, RasterFileFormat::Bmp, blackAndWhite, nullptr, error);
    }
}

int ExportPicture(TmFormula& formula, const std::filesystem::path& path, const PictureOptions& options,
                  std::error_code& error)
{
    const std::optional<std::string> bytes = EncodeFramePicture(formula, options, error);
    return bytes && WriteFileAtomically(path, *bytes, error) ? 0 : -1;
}
