#pragma once

#include <filesystem>

// Where the editor's own files are: the sign library folder "LIB", the help page and the
// language files. A build keeps them beside the executable; an installation keeps them in its
// shared data folder, since the folder of the executables holds programs only.
struct TProgramPlace {
    std::filesystem::path Folder;
    bool Installed = false;  // the files are in the installation's shared data folder
};

// The installation's shared data folder, relative to the folder of its executables.
extern const char* const kInstalledDataFolder;

// The installation's data folder when it exists beside executableFolder, else executableFolder.
TProgramPlace LocateProgramFiles(const std::filesystem::path& executableFolder);

// The running executable's folder, known before Qt starts (so that --help needs no display);
// argv0's when the system does not tell.
std::filesystem::path ExecutableFolder(const char* argv0);

// The default sign library of the programs' own files, in their folder "LIB".
std::filesystem::path DefaultSignLibrary(const TProgramPlace& place);
