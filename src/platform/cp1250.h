#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text held by the model is bytes in the Central European code page 1250; these convert at
// the edges where it meets Unicode.
char32_t Cp1250ToUnicode(unsigned char byte);

// The byte for a character, or none for a character outside the code page.
std::optional<unsigned char> UnicodeToCp1250(char32_t c);

std::string Cp1250ToUtf8(std::string_view text);
