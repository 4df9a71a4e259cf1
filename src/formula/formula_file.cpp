#include "formula/formula_file.h"

#include "formula/formula_signs.h"
#include "platform/text_file.h"

bool ReadSignLibraryFile(const std::filesystem::path& path, SignList& signs, std::string& error)
{
    const std::optional<TextLines> lines = ReadTextLinesFile(path, error);
    if (!lines)
        return false;
    ReadSignLibrary(*lines, signs);
    return true;
}

bool WriteFormulaFile(const std::filesystem::path& path, const TmFormula& formula, const SignList& signs,
                      std::string& error)
{
    return WriteTextLinesFile(path, FormulaTextWithSigns(formula, signs), error);
}

bool TFormulaFileWriter::Write(const std::filesystem::path& path, const TmFormula& formula, const SignList& signs,
                               std::error_code& error)
{
    FormulaTextWithSigns(formula, signs, text_);
    return WriteTextLinesFile(path, text_, error);
}
