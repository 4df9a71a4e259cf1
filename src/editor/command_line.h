#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the command line asks of the editor.
struct TCommandLine {
    int32_t ParamP = 0;    // "/P=": takes part in the mode decision only
    int32_t SharedId = 0;  // "/SHA=": the suffix of the host's shared block names
    std::string FileName;  // the last argument that is no switch, resolved to a path
    bool Embedded() const { return ParamP != 0 && SharedId != 0; }
};

// The outcome of reading the arguments: run the editor, or answer at once.
struct TCommandLineResult {
    std::optional<TCommandLine> Run;
    std::string Output;  // text for standard output (--help, --version)
    std::string Error;   // a one-line message for standard error; the program exits non-zero
};

// Switches match in any case. A relative file name is looked up in the program's folder
// and, when no such file is there, in the current folder, where a shell user expects it.
TCommandLineResult ParseCommandLine(const std::vector<std::string>& args, const std::filesystem::path& programFolder,
                                    const std::filesystem::path& currentFolder);
