#pragma once

// How a note is found in a PNG's chunks; private to platform.

#include <optional>
#include <string>
#include <string_view>

// The stored text of the note under key in a PNG's text chunks (tEXt, zTXt or iTXt), inflated
// when compressed, read without decoding the image. None when no chunk holds the key, when more
// than one does, and when its text is damaged or longer than kMaxPictureNoteBytes.
std::optional<std::string> ReadPngNoteText(std::string_view png, std::string_view key);
