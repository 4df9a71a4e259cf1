#pragma once

#include "platform/text_lines.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Larger files are refused as too large: text of this size is no formula, and even with
// every line end widened to CR LF it stays within what TextLines can hold.
constexpr size_t kMaxTextFileBytes = size_t{1} << 30;

// Reads a whole file. On failure the result is empty and error holds the system's reason.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::string& error);

// Writes bytes to a temporary file beside path and renames it over path, creating missing
// folders first. A failure leaves no temporary behind and an existing file untouched; an
// existing file's permissions are kept. On failure returns false with the reason in error.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error);

// A text file split into lines (CR LF, LF or a lone CR), or empty with the reason in error.
std::optional<TextLines> ReadTextLinesFile(const std::filesystem::path& path, std::string& error);

// Writes the lines, each ended by CR LF, as WriteFileAtomically does.
bool WriteTextLinesFile(const std::filesystem::path& path, const TextLines& lines, std::string& error);

// True when the file's permission bits give the current user no write access. The bits are
// read as they stand, so a file marked read-only counts as such even for the superuser.
bool IsReadOnlyFile(const std::filesystem::path& path);
