#pragma once

#include "platform/file_replacement.h"
#include "platform/text_lines.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Larger files are refused as too large: text of this size is no formula, and even with
// every line end widened to CR LF it stays within what TextLines can hold.
constexpr size_t kMaxTextFileBytes = size_t{1} << 30;

// Reads a whole file. On failure the result is empty and error holds the system's reason.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::error_code& error);

// Reads an open descriptor to its end, a pipe as a file, refusing more than kMaxTextFileBytes.
std::optional<std::string> ReadDescriptorBytes(int fd, std::error_code& error);

// Writes bytes as a FileReplacement of path: whole or not at all, keeping links and permissions.
// On failure returns false with the reason in error.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::error_code& error,
                         FileSync sync = FileSync::BeforeRename);

// A text file split into lines (CR LF, LF or a lone CR), or empty with the reason in error.
std::optional<TextLines> ReadTextLinesFile(const std::filesystem::path& path, std::error_code& error);

// Writes the lines, each ended by CR LF, as WriteFileAtomically does.
bool WriteTextLinesFile(const std::filesystem::path& path, const TextLines& lines, std::error_code& error);

// True when the system refuses the current user write access to an existing file (its owner,
// group and supplementary groups counted as the system counts them), or when the file has no
// write bit at all: such a file is marked read-only, which holds even for the superuser.
bool IsReadOnlyFile(const std::filesystem::path& path);
