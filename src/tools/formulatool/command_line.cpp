#include "tools/formulatool/command_line.h"

#include "tools/formulatool/thumbnail.h"

#include <charconv>
#include <cstddef>
#include <string_view>

namespace {

struct CommandShape {
    std::string_view Name;
    size_t FileCount;
    bool TakesMode;
    bool TakesSize;
};

constexpr CommandShape kCommands[] = {
    {"info", 1, false, false},
    {"normalize", 2, false, false},
    {"export", 2, true, false},
    {"thumbnail", 2, false, true},
};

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

std::optional<int> ThumbnailSizeOf(std::string_view text)
{
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size < 1 || size > kMaxThumbnailSize)
        return std::nullopt;
    return size;
}

}  // namespace

const char* const kToolUsage =
    "usage: formulatool info [--library LIB.tlb] FILE.frm\n"
    "       formulatool normalize [--library LIB.tlb] IN.frm OUT.frm\n"
    "       formulatool export [--library LIB.tlb] [--mode auto|bw|color] IN.frm OUT.bmp|OUT.png\n"
    "       formulatool thumbnail [--library LIB.tlb] -s SIZE IN.frm OUT.png\n";

std::optional<ToolCommand> ParseToolCommand(const std::vector<std::string>& args)
{
    if (args.empty())
        return std::nullopt;
    ToolCommand command;
    command.Name = args[0];
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--library" && i + 1 < args.size() && !command.Library)
            command.Library = args[++i];
        else if (args[i] == "--mode" && i + 1 < args.size() && !command.ExportMode && ExportModeNamed(args[i + 1]))
            command.ExportMode = ExportModeNamed(args[++i]);
        else if (args[i] == "-s" && i + 1 < args.size() && !command.ThumbnailSize && ThumbnailSizeOf(args[i + 1]))
            command.ThumbnailSize = ThumbnailSizeOf(args[++i]);
        else if (args[i].starts_with("--"))
            return std::nullopt;
        else
            command.Files.push_back(args[i]);
    }
    for (const CommandShape& shape : kCommands) {
        if (shape.Name == command.Name && shape.FileCount == command.Files.size() &&
            (shape.TakesMode || !command.ExportMode) && shape.TakesSize == command.ThumbnailSize.has_value())
            return command;
    }
    return std::nullopt;
}
