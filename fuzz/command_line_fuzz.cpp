// Reads any bytes as the editor's arguments, split at NUL bytes: the answer is always one of
// running with an absolute file name, text for standard output, or an error.
#include "editor/command_line.h"
#include "fuzz_checks.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Arguments(const uint8_t* data, size_t size)
{
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path programFolder = "/nonexistent/formula-editor-fuzz/bin";
    static const std::filesystem::path currentFolder = std::filesystem::temp_directory_path();
    const TCommandLineResult result = ParseCommandLine(Arguments(data, size), programFolder, currentFolder);
    if (result.Run) {
        Check(result.Output.empty() && result.Error.empty());
        const std::string& file = result.Run->FileName;
        Check(file.empty() || std::filesystem::path(file).is_absolute());
    } else {
        Check(result.Output.empty() != result.Error.empty());
    }
    return 0;
}
