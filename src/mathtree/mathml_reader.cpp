#include "mathtree/mathml_reader.h"

std::variant<std::string, MathMlReadError> ReadMathMlAsTex(std::string_view)
{
    return MathMlReadError{"MathML cannot be read yet"};
}
