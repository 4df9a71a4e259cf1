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
    std::string bytes;
    FormulaFileBytes(formula, signs, bytes);
    return WriteFileAtomically(path, bytes, error);
}

bool TFormulaFileWriter::Write(const std::filesystem::path& path, const TmFormula& formula, const SignList& signs,
                               std::error_code& error)
{
    FormulaFileBytes(formula, signs, text_);
    return WriteFileAtomically(path, text_, error);
}
