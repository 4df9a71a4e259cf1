#pragma once

#include <string>
#include <string_view>

// The usage of the whole tool: every command's, then what the placeholders stand for.
std::string ToolUsage();

// The usage of one command with the notes on its placeholders; the whole tool's for a name that
// is no command.
std::string CommandUsage(std::string_view command);
