#pragma once

#include "tex/tex_error.h"
#include "tex/tex_tree.h"

#include <string_view>
#include <variant>

// Reads TeX math, typed or pasted (UTF-8), into its tree; or says where and why it cannot.
std::variant<TexFormula, TexError> ParseTex(std::string_view utf8);
