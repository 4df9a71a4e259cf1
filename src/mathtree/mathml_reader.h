#pragma once

#include <string>
#include <string_view>
#include <variant>

struct MathMlReadError {
    std::string Message;  // English, for the command line and logs
};

// A MathML <math> element (alone, after <?xml?>, or inside HTML as a browser copies it) as TeX
// math that the TeX layout reads, UTF-8.
std::variant<std::string, MathMlReadError> ReadMathMlAsTex(std::string_view text);
