#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// "-" in place of a file name, as Unix tools take it: standard input where a command reads,
// standard output where it writes.
bool IsStandardStream(std::string_view name);

// Standard input to its end, bounded as a file is; none with the system's reason in error.
std::optional<std::string> ReadStandardInput(std::error_code& error);

// The bytes written whole to standard output; the reason when not. A terminal is given only
// text: a picture's bytes there would garble it, so they are refused before any is written.
std::optional<std::string> WriteStandardOutput(std::string_view bytes);
