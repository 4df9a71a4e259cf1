#pragma once

#include "tex/tex_error.h"

#include <string_view>

// Thrown inside the parser to stop it at the first error; ParseTex turns it into its result.
struct TexFailure {
    TexError error;
};

[[noreturn]] inline void FailTex(TexErrorKind kind, std::string_view construct, SourcePosition where)
{
    throw TexFailure{TexError{kind, std::string(construct), where}};
}
