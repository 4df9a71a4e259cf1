/*
 * Reads the source first and leaves the result untouched if that fails, then copies the library
 * into the result's signs before the text is loaded against them.
 */
#include "tools/formulatool/loaded_formula.h"

#include "formula/formula_signs.h"
#include "formula/formula_source.h"

bool LoadFormula(const std::string& path, const SignList& library, LoadedFormula& loaded, std::string& error)
{
    const FormulaSource source = ReadFormulaSource(path);
    if (source.Status != FormulaSourceStatus::Read) {
        error = source.Error;
        return false;
    }
    loaded.Signs = library;
    loaded.ReadResult = LoadFormulaText(loaded.Formula, source.Lines, loaded.Signs);
    return true;
}
