#pragma once

#include <optional>
#include <string>
#include <vector>

// One parsed formulatool call: the command, its options and its file arguments.
struct ToolCommand {
    std::string Name;
    std::optional<std::string> Library;
    std::vector<std::string> Files;
};

// Nothing when the arguments fit no command; the caller prints the usage.
std::optional<ToolCommand> ParseToolCommand(const std::vector<std::string>& args);

extern const char* const kToolUsage;
