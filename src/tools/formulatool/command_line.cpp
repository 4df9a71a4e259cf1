#include "tools/formulatool/command_line.h"

#include <cstddef>
#include <string_view>

namespace {

struct CommandShape {
    std::string_view Name;
    size_t FileCount;
    bool TakesMode;
};

constexpr CommandShape kCommands[] = {
    {"info", 1, false},
    {"normalize", 2, false},
    {"export", 2, true},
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

}  // namespace

const char* const kToolUsage =
    "usage: formulatool info [--library LIB.tlb] FILE.frm\n"
    "       formulatool normalize [--library LIB.tlb] IN.frm OUT.frm\n"
    "       formulatool export [--library LIB.tlb] [--mode auto|bw|color] IN.frm OUT.bmp|OUT.png\n";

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
        else if (args[i].starts_with("--"))
            return std::nullopt;
        else
            command.Files.push_back(args[i]);
    }
    for (const CommandShape& shape : kCommands) {
        if (shape.Name == command.Name && shape.FileCount == command.Files.size() &&
            (shape.TakesMode || !command.ExportMode))
            return command;
    }
    return std::nullopt;
}
