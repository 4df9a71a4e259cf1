/*
 * Picks the data folder by testing whether the installed one exists.
 */
#include "editor/program_place.h"

const char* const kInstalledDataFolder = FORMULA_INSTALLED_DATA_FOLDER;

TProgramPlace LocateProgramFiles(const std::filesystem::path& executableFolder)
{
    std::error_code error;
    const std::filesystem::path installed = (executableFolder / kInstalledDataFolder).lexically_normal();
    // With the error_code overload a failed lookup does not throw and counts as no installation.
    if (std::filesystem::is_directory(installed, error))
        return {installed, true};
    return {executableFolder, false};
}
