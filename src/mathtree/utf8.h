#pragma once

#include <optional>
#include <string>
#include <string_view>

// UTF-8 as the tree and its outside forms hold it.

void AppendUtf8(std::string& out, char32_t c);
std::string Utf8Of(char32_t c);

// The character starting at pos, moving pos past it; a malformed byte reads as U+FFFD.
char32_t NextCharacter(std::string_view text, size_t& pos);

// The text with each malformed byte as U+FFFD.
std::string ValidUtf8(std::string_view text);

// The one character the text holds, none when it holds none or several.
std::optional<char32_t> SingleCharacter(std::string_view text);
