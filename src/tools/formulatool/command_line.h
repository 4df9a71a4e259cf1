#pragma once

#include <optional>
#include <string>
#include <vector>

// One parsed formulatool call: the command, its options and its file arguments.
struct ToolCommand {
    std::string Name;
    std::optional<std::string> Library;
    std::optional<int> ExportMode;  // 0 black-and-white, 1 colour, -1 chosen by the colours used
    std::optional<int> ThumbnailSize;  // "-s": the side of the square a thumbnail fits in
    std::vector<std::string> Files;
};

// Nothing when the arguments fit no command; the caller prints the usage.
std::optional<ToolCommand> ParseToolCommand(const std::vector<std::string>& args);

extern const char* const kToolUsage;
