/*
 * Gets the formula's bytes from standard input or a file and loads their lines together with the
 * signs.
 */
#include "tools/formulatool/loaded_formula.h"

#include "formula/formula_signs.h"
#include "formula/formula_source.h"
#include "tools/formulatool/standard_streams.h"

namespace {

FormulaSource StandardInputSource()
{
    std::error_code error;
    std::optional<std::string> bytes = ReadStandardInput(error);
    if (!bytes)
        return {FormulaSourceStatus::Unreadable, {}, false, error.message()};
    return FormulaSourceFromBytes(std::move(*bytes));
}

}  // namespace

bool LoadFormula(const std::string& path, const SignList& library, LoadedFormula& loaded, std::string& error)
{
    const FormulaSource source = IsStandardStream(path) ? StandardInputSource() : ReadFormulaSource(path);
    // Returning here leaves loaded untouched on failure.
    if (source.Status != FormulaSourceStatus::Read) {
        error = source.Error;
        return false;
    }
    // The copy has to precede the load, which takes this list along with the lines; a later
    // assignment would replace the file's own signs.
    loaded.Signs = library;
    loaded.ReadResult = LoadFormulaText(loaded.Formula, source.Lines, loaded.Signs);
    return true;
}
