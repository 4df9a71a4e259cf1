#pragma once

#include "mathtree/math_tree.h"

#include <string>

struct MathMlOptions {
    bool XmlDeclaration = false;  // starts with <?xml ...?>, as a file or the clipboard's MathML type
};

// The tree as a MathML <math> element in display style, its TeX and StarMath forms as annotations.
std::string WriteMathMl(const MathNode& root, const MathMlOptions& options = {});
