/*
 * Reads a formulatool call in two stages. The first walks the arguments, storing each option's
 * value in the command and gathering the rest as files; it refuses unknown, repeated and malformed
 * options without regard to the command's name. The second checks that the options and the number
 * of files suit the named command. Both stages only say yes or no, so a caller gets either a
 * complete command or nothing, with no reason given.
 */
#include "tools/formulatool/command_line.h"

#include "tools/formulatool/thumbnail.h"

#include <charconv>
#include <cstddef>
#include <string_view>

namespace {

// A batch wider than this gains nothing on any machine and only costs threads.
constexpr int kMaxJobs = 256;
// Laid-out TeX as large as a poster's title, no larger.
constexpr int kMaxPointSize = 200;

// What a command with a fixed number of files accepts; FitsItsCommand compares a call with it.
struct CommandShape {
    std::string_view Name;
    // The exact number of files, not a minimum.
    size_t FileCount;
    // Whether "--mode" is allowed; it is never required.
    bool TakesMode;
    // Whether "-s" is given: when true it is required, when false it is refused.
    bool TakesSize;
};

// Calls of "tex" and batches of "export" are decided before this table is searched, so they have
// no row. A name found neither there nor here is an unknown command.
constexpr CommandShape kCommands[] = {
    {"info", 1, false, false},
    {"normalize", 2, false, false},
    {"export", 2, true, false},
    {"thumbnail", 2, false, true},
};

// 0 is a real mode, so callers must test whether there is a value, not whether it is non-zero.
std::optional<int> ExportModeNamed(std::string_view name)
{
    if (name == "auto")
        return -1;
    if (name == "bw")
        return 0;
    if (name == "color")
        return 1;
    return std::nullopt;
}

// A decimal number from low to high, nothing else.
std::optional<int> NumberWithin(std::string_view text, int low, int high)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Comparing end with the end of the text refuses trailing characters, as in "4x" or "1.5". An
    // empty text, a plus sign, a leading blank and a number too large for int come back as an
    // error.
    if (error != std::errc() || end != text.data() + text.size() || number < low || number > high)
        return std::nullopt;
    return number;
}

std::optional<int> JobCount(std::string_view text) { return NumberWithin(text, 1, kMaxJobs); }

std::optional<int> ThumbnailSize(std::string_view text) { return NumberWithin(text, 1, kMaxThumbnailSize); }

std::optional<int> PointSize(std::string_view text) { return NumberWithin(text, 1, kMaxPointSize); }

// Only whole scales pass, although the result is a double: "2" gives 2.0 and "1.5" gives nothing.
// Scales in between are reached through "--dpi".
std::optional<double> Scale(std::string_view text)
{
    return NumberWithin(text, 1, static_cast<int>(kMaxPictureScale));
}

// A resolution from 96 dpi (the sheet's pixels) to that of the largest scale, in any whole dpi.
std::optional<double> ScaleOfDpi(std::string_view text)
{
    const std::optional<int> dpi =
        NumberWithin(text, kDotsPerInchAtScale1, static_cast<int>(kDotsPerInchAtScale1 * kMaxPictureScale));
    if (!dpi)
        return std::nullopt;
    // Divided as double, since whole-number division would turn 144 dpi into scale 1 instead of
    // 1.5.
    return static_cast<double>(*dpi) / kDotsPerInchAtScale1;
}

// Reads the value of an option that may be given once; false when it is missing, repeated or wrong.
template <typename T, typename Parse>
bool TakeOnce(const std::vector<std::string>& args, size_t& i, std::optional<T>& target, Parse parse)
{
    // The target itself records that the option was seen, so it must be empty before the first
    // use.
    if (i + 1 >= args.size() || target)
        return false;
    // Advances the caller's index past the value, so that the loop in ParseToolCommand does not
    // take it for a file or an option. The next argument is the value even when it starts with
    // "--".
    target = parse(args[++i]);
    return target.has_value();
}

// Expects i at an option and leaves it at the last argument used. False makes the whole call
// invalid.
bool TakeOption(const std::vector<std::string>& args, size_t& i, ToolCommand& command)
{
    const std::string& option = args[i];
    const auto text = [](const std::string& value) { return std::optional<std::string>(value); };
    if (option == "--library")
        return TakeOnce(args, i, command.Library, text);
    if (option == "--mode")
        return TakeOnce(args, i, command.ExportMode, ExportModeNamed);
    if (option == "--out-dir")
        return TakeOnce(args, i, command.OutDir, text);
    if (option == "--format")
        return TakeOnce(args, i, command.Format, PictureFormatNamed);
    if (option == "--jobs")
        return TakeOnce(args, i, command.Jobs, JobCount);
    if (option == "-s")
        return TakeOnce(args, i, command.ThumbnailSize, ThumbnailSize);
    if (option == "--size")
        return TakeOnce(args, i, command.PointSize, PointSize);
    if (option == "--scale")
        return TakeOnce(args, i, command.Scale, Scale);
    // Shares its target with "--scale", so giving both is refused as a repetition.
    if (option == "--dpi")
        return TakeOnce(args, i, command.Scale, ScaleOfDpi);
    // The assignment yields true, which is also the success returned. A repeated flag fails this
    // condition and falls through to the final false.
    if (option == "--inline" && !command.Inline)
        return command.Inline = true;
    if (option == "--transparent" && !command.Transparent)
        return command.Transparent = true;
    return false;
}

// formulatool tex 'TEX' OUT, or its batch over files of formulas.
bool FitsTex(const ToolCommand& command)
{
    if (command.ExportMode || command.ThumbnailSize)
        return false;
    // A batch takes any number of files from one up, and may have a format and a job count.
    if (command.OutDir)
        return !command.Files.empty();
    return command.Files.size() == 2 && !command.Format && !command.Jobs;
}

bool FitsItsCommand(const ToolCommand& command)
{
    if (command.Name == "tex")
        return FitsTex(command);
    // Only "tex" uses these two, and it has already returned above.
    if (command.PointSize || command.Inline)
        return false;
    if ((command.Scale || command.Transparent) && command.Name != "export")
        return false;
    const bool batch = command.OutDir.has_value();
    // A batch may name a mode, format, jobs, scale and transparency, but no thumbnail size.
    if (command.Name == "export" && batch)
        return !command.Files.empty() && !command.ThumbnailSize;
    // What is left works on single files, so anything that belongs to a batch is refused.
    if (batch || command.Format || command.Jobs)
        return false;
    for (const CommandShape& shape : kCommands) {
        // "thumbnail IN OUT.png" without "-s" fails on the last comparison, and so does "info
        // FILE" with it.
        if (shape.Name == command.Name && shape.FileCount == command.Files.size() &&
            (shape.TakesMode || !command.ExportMode) && shape.TakesSize == command.ThumbnailSize.has_value())
            return true;
    }
    return false;
}

}  // namespace

const char* const kToolUsage =
    "usage: formulatool info [--library LIB.tlb] FILE\n"
    "       formulatool normalize [--library LIB.tlb] IN OUT.frm\n"
    "       formulatool export [--library LIB.tlb] [--mode auto|bw|color] [PICTURE]\n"
    "                          IN OUT.bmp|OUT.png|OUT.svg|OUT.pdf\n"
    "       formulatool export [--library LIB.tlb] [--mode auto|bw|color] [PICTURE] [--format bmp|png|svg|pdf]\n"
    "                          [--jobs N] --out-dir DIR IN...\n"
    "       formulatool thumbnail [--library LIB.tlb] -s SIZE IN OUT.png\n"
    "       formulatool tex [--library LIB.tlb] [--size PT] [--inline] [PICTURE]\n"
    "                       TEX OUT.frm|OUT.bmp|OUT.png|OUT.svg|OUT.pdf\n"
    "       formulatool tex [--library LIB.tlb] [--size PT] [--inline] [PICTURE] [--format bmp|png|svg|pdf]\n"
    "                       [--jobs N] --out-dir DIR TEXFILE...\n"
    "       formulatool --help | --version\n"
    "PICTURE is [--scale 1-4 | --dpi 96-384] [--transparent]: BMP and PNG pictures at that many pixels\n"
    "a sheet's pixel (96 dpi each), drawn smoothed above 1; a transparent PNG has no background.\n"
    "FILE and IN are formula files or pictures that carry their formula (PNG, SVG, PDF).\n"
    "TEX is TeX math; a TEXFILE holds one formula a line (blank lines and # lines skipped).\n";

std::optional<ToolCommand> ParseToolCommand(const std::vector<std::string>& args)
{
    if (args.empty())
        return std::nullopt;
    ToolCommand command;
    command.Name = args[0];
    for (size_t i = 1; i < args.size(); ++i) {
        // Only "--" and the exact "-s" mark an option. Anything else counts as a file argument, so
        // TeX such as "-x^2" can be given directly.
        if (args[i].starts_with("--") || args[i] == "-s") {
            if (!TakeOption(args, i, command))
                return std::nullopt;
        } else {
            command.Files.push_back(args[i]);
        }
    }
    if (!FitsItsCommand(command))
        return std::nullopt;
    return command;
}
