#pragma once

#include <optional>

// The Western code page 1252, in which language files for the default character set are
// written.
char32_t Cp1252ToUnicode(unsigned char byte);

// The byte for a character, or none for a character outside the code page.
std::optional<unsigned char> UnicodeToCp1252(char32_t c);
