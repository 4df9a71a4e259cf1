#pragma once

#include <string_view>

// The characters of mathematics that TeX and StarMath spell by name, read by their Unicode
// character: what the MathML reader writes as TeX and the StarMath writer as StarMath.
struct MathSymbol {
    char32_t Unicode;
    std::string_view Tex;       // "\\alpha", "\\leq", "-"
    std::string_view StarMath;  // "%alpha", "<=", "-"; empty where StarMath has no name
};

const MathSymbol* SymbolOfCharacter(char32_t c);
// The first symbol of that TeX spelling ("\\sum").
const MathSymbol* SymbolOfTex(std::string_view tex);
