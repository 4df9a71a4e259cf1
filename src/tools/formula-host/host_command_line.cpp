/*
 * Turns the program's arguments into one of three outcomes: options to run with, text for standard
 * output, or an error message. One pass over the arguments fills the options and gathers file
 * names, and the number of files is checked after it. The first mistake or a call for help ends
 * the pass at once, so nothing after it is looked at.
 */
#include "tools/formula-host/host_command_line.h"

#include <charconv>

namespace {

const char* const kUsage =
    "usage: formula-host [--id N] [--colour-ok|--no-colour-ok] [--internal-transfer] [--editor PATH] IN.frm [OUT.frm]\n"
    "Hands a formula to the formula editor as its host program does, and takes the edited one back.\n"
    "  --id N               the link's number, not 0 (default: this program's process id)\n"
    "  --colour-ok          the colour dialog may be confirmed (the default)\n"
    "  --no-colour-ok       the colour dialog may not be confirmed\n"
    "  --internal-transfer  the colour dialog copies colours within itself, not through the clipboard\n"
    "  --editor PATH        the editor to start (default: formula-editor beside this program, else on PATH)\n"
    "  IN.frm               the formula handed over\n"
    "  OUT.frm              receives the host text block once the editor ends (default: standard output)\n"
    "Exit status: 0 when the editor ended normally, 1 when it did not, 2 when nothing could be handed\n"
    "over or taken back, 128+N when stopped by signal N (the editor is stopped too).\n";

// A link number: decimal, not 0, within 32 bits.
std::optional<int32_t> LinkNumber(const std::string& text)
{
    int32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes a minus sign but no plus sign, no leading blank and no number beyond 32
    // bits: "-5" gives -5, while "+5", " 5" and "2147483648" give nothing. Comparing stop with end
    // refuses "12x", where reading stops at the x.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value == 0)
        return std::nullopt;
    return value;
}

}  // namespace

THostCommandLine ParseHostCommandLine(const std::vector<std::string>& args)
{
    THostCommandLine result;
    THostOptions options;
    std::vector<std::string> files;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue = arg == "--id" || arg == "--editor";
        // Checked before the branches below, which advance i and read the next argument without a
        // test of their own.
        if (takesValue && i + 1 == args.size()) {
            result.Error = "formula-host: " + arg + " needs a value";
            return result;
        }
        if (arg == "--help" || arg == "-h") {
            result.Output = kUsage;
            return result;
        } else if (arg == "--id") {
            options.Id = LinkNumber(args[++i]);
            if (!options.Id) {
                result.Error = "formula-host: '" + args[i] + "' is no link number (a non-zero 32-bit integer)";
                return result;
            }
        } else if (arg == "--editor") {
            options.Editor = args[++i];
        } else if (arg == "--colour-ok" || arg == "--no-colour-ok") {
            options.ColourOk = arg == "--colour-ok";
        } else if (arg == "--internal-transfer") {
            // Anything else that starts with a minus is an unknown option, but a lone "-" has size
            // 1 and counts as a file name.
            options.InternalTransfer = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            result.Error = "formula-host: unknown option " + arg + " (see --help)";
            return result;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty() || files.size() > 2) {
        result.Error = "formula-host: give IN.frm and at most OUT.frm (see --help)";
        return result;
    }
    options.In = files[0];
    if (files.size() == 2)
        options.Out = files[1];
    // Run is set here and nowhere else, so an empty Run tells the caller to print Output or Error
    // instead.
    result.Run = options;
    return result;
}
