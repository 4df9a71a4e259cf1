/*
 * Finds the folder of the running executable and, starting from it, the folder that holds the
 * program's data files.
 */
#include "support/program_place.h"

const char* const kInstalledDataFolder = FORMULA_INSTALLED_DATA_FOLDER;

TProgramPlace LocateProgramFiles(const std::filesystem::path& executableFolder)
{
    std::error_code error;
    const std::filesystem::path installed = (executableFolder / kInstalledDataFolder).lexically_normal();
    // With an error_code the test gives false instead of throwing, so a folder that cannot be
    // examined also leads to executableFolder.
    if (std::filesystem::is_directory(installed, error))
        return {installed, true};
    return {executableFolder, false};
}

std::filesystem::path ExecutableFolder(const char* argv0)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::absolute(argv0).parent_path() : self.parent_path();
}

std::filesystem::path DefaultSignLibrary(const TProgramPlace& place) { return place.Folder / "LIB" / "Alap.Tlb"; }
