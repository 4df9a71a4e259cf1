/*
 * Gets the formula text out of a file's bytes, be they plain text or a picture with the text
 * stored as a note. The content is first tested for a picture kind; what is none is taken as text,
 * and text from either source must pass the same IsFormulaText check. Each failure comes back as a
 * status with a message.
 */
#include "formula/formula_source.h"

#include "formula/formula_document.h"
#include "formula/picture_export.h"
#include "platform/picture_note.h"
#include "platform/text_file.h"

FormulaSource ReadFormulaSource(const std::filesystem::path& path)
{
    std::error_code error;
    std::optional<std::string> bytes = ReadFileBytes(path, error);
    if (!bytes)
        return {FormulaSourceStatus::Unreadable, {}, false, error.message()};
    return FormulaSourceFromBytes(std::move(*bytes));
}

namespace {

FormulaSource PictureWithoutFormula()
{
    return {FormulaSourceStatus::PictureWithoutFormula, {}, true, "the picture carries no formula"};
}

FormulaSource FormulaOfText(std::string text, bool fromPicture)
{
    TextLines lines = TextLines::FromBytes(std::move(text));
    // A text without lines, or with empty ones alone, passes too, so an empty file is read as an
    // empty formula.
    if (TmFormula::IsFormulaText(lines))
        return {FormulaSourceStatus::Read, std::move(lines), fromPicture, {}};
    // A note that holds something else is reported as a picture without a formula, not as a bad
    // formula file.
    if (fromPicture)
        return PictureWithoutFormula();
    return {FormulaSourceStatus::NotAFormula, {}, false, "not a formula file"};
}

}  // namespace

FormulaSource FormulaSourceFromBytes(std::string bytes)
{
    const PictureKind kind = RecognizePicture(bytes);
    if (kind == PictureKind::None)
        return FormulaOfText(std::move(bytes), false);
    // a picture of a kind the export never writes, or of a format that has no place for a formula, carries none
    const PictureFileFormat* format = FileFormatOfContent(kind);
    if (format == nullptr || !format->CarriesFormula())
        return PictureWithoutFormula();
    std::optional<std::string> text = format->ReadNote(bytes, kFormulaNoteKey);
    if (!text)
        return PictureWithoutFormula();
    return FormulaOfText(std::move(*text), true);
}
