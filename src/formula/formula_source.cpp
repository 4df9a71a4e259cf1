/*
 * Turns a file's bytes into formula text: a recognized picture gives up the note stored in it,
 * other bytes are taken as the text itself. ReadFormulaSource adds just the disk read.
 */
#include "formula/formula_source.h"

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

FormulaSource FormulaSourceFromBytes(std::string bytes)
{
    // Nothing checks here that these bytes hold a formula, so Read promises lines, not items.
    if (RecognizePicture(bytes) == PictureKind::None)
        return {FormulaSourceStatus::Read, TextLines::FromBytes(std::move(bytes)), false, {}};
    std::optional<std::string> text = ReadPictureNote(bytes, kFormulaNoteKey);
    if (!text)
        return {FormulaSourceStatus::PictureWithoutFormula, {}, true, "the picture carries no formula"};
    return {FormulaSourceStatus::Read, TextLines::FromBytes(std::move(*text)), true, {}};
}
