/*
 * Turns a formula into the bytes of a picture file and, if asked, puts them on disk. The area to
 * draw is found first, then the options are cut down to what the format supports, and the format's
 * own writer does the encoding. Saving encodes in memory before touching the path.
 */
#include "formula/picture_export.h"

#include "platform/text_file.h"

std::optional<std::string> EncodeFramePicture(const TmFormula& formula, const PictureOptions& options,
                                              std::error_code& error)
{
    const std::optional<TRect> area = formula.ExportArea(error);
    if (!area)
        return std::nullopt;
    const PictureFileFormat& format = FileFormatOf(options.Format);
    const int mode = options.Mode == -1 ? (formula.IsMultiColored() ? 1 : 0) : options.Mode;
    // Declared outside the if because the drawing keeps a pointer to it, which must stay valid
    // until Write returns.
    std::optional<PictureNote> note;
    if (options.FormulaText != nullptr && format.CarriesFormula())
        note = PictureNote{std::string(kFormulaNoteKey), options.FormulaText->Bytes()};
    const PictureDrawing drawing{formula,
                                 *area,
                                 mode == 0,
                                 format.Scales ? options.Scale : 1,
                                 format.Transparent && options.Transparent,
                                 note ? &*note : nullptr};
    std::optional<std::string> bytes = format.Write(drawing, error);
    // The caption goes into the finished bytes, so it is skipped when writing failed.
    if (bytes && options.Caption != nullptr)
        *bytes = WithPictureCaption(format.Content, std::move(*bytes), *options.Caption);
    return bytes;
}

bool ExportPicture(const TmFormula& formula, const std::filesystem::path& path, const PictureOptions& options,
                   std::error_code& error, FileSync sync)
{
    const std::optional<std::string> bytes = EncodeFramePicture(formula, options, error);
    // A failed encoding stops here, leaving an existing file as it was.
    return bytes && WriteFileAtomically(path, *bytes, error, sync);
}
