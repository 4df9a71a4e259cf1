/*
 * Turns the program's arguments into a run request, a text to print or an error message. The
 * arguments are read in order, and a help or version switch or a bad number ends the reading at
 * once. A file name is only remembered in the loop and resolved to a path after it.
 */
#include "editor/command_line.h"

#include "support/integer_text.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

constexpr size_t kMaxSwitchDigits = 255;

const char* const kUsage =
    "usage: formula-editor [FILE.frm] [/P=number /SHA=number]\n"
    "Composes mathematical formulas, keeps them as .frm files and exports them as BMP, PNG, SVG and PDF pictures.\n"
    "  FILE.frm        the formula to open\n"
    "  /P=n /SHA=n     started by the host program: the formula comes through shared memory\n"
    "  --help          this text\n"
    "  --version       the program's version\n";

std::string UpperCase(std::string text)
{
    // The characters pass as unsigned char because toupper is undefined for negative values, which
    // bytes above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The number after a switch, or none when it is no integer.
std::optional<int32_t> SwitchValue(std::string_view arg, size_t prefixLength)
{
    // Callers have matched the prefix already, so substr starts within the text or at its end and
    // does not throw.
    return ParseIntegerText(arg.substr(prefixLength, kMaxSwitchDigits));
}

std::string ResolveFileName(const std::string& name, const std::filesystem::path& programFolder,
                            const std::filesystem::path& currentFolder)
{
    const std::filesystem::path path(name);
    if (path.is_absolute())
        return name;
    const std::filesystem::path besideProgram = programFolder / path;
    // With an error code exists does not throw; a path that cannot be checked counts as absent.
    std::error_code error;
    // The program's folder wins when both hold the file, and also when neither does.
    if (std::filesystem::exists(besideProgram, error) || !std::filesystem::exists(currentFolder / path, error))
        return besideProgram.string();
    return (currentFolder / path).string();
}

}  // namespace

TCommandLineResult ParseCommandLine(const std::vector<std::string>& args, const std::filesystem::path& programFolder,
                                    const std::filesystem::path& currentFolder)
{
    TCommandLineResult result;
    TCommandLine line;
    std::optional<std::string> fileName;
    for (const std::string& arg : args) {
        // Only the comparison ignores case; file names and messages use the argument as typed.
        // "/sha=12" matches with prefix 5 and gives 12.
        const std::string upper = UpperCase(arg);
        if (upper == "--HELP" || upper == "-H") {
            result.Output = kUsage;
            return result;
        }
        if (upper == "--VERSION") {
            result.Output = "formula-editor " FORMULA_EDITOR_VERSION "\n";
            return result;
        }
        const bool isP = upper.starts_with("/P=");
        if (isP || upper.starts_with("/SHA=")) {
            const size_t prefix = isP ? 3 : 5;
            const std::optional<int32_t> value = SwitchValue(upper, prefix);
            if (!value) {
                result.Error =
                    "formula-editor: '" + arg.substr(prefix) + "' is not a number in " + arg.substr(0, prefix);
                return result;
            }
            (isP ? line.ParamP : line.SharedId) = *value;
            continue;
        }
        // Whatever matched no switch is taken as the file name, and a later one replaces an
        // earlier one.
        fileName = arg;
    }
    if (fileName)
        line.FileName = ResolveFileName(*fileName, programFolder, currentFolder);
    result.Run = line;
    return result;
}
