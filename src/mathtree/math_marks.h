#pragma once

#include <string_view>

// The marks a body stands between or under: delimiters and accents, by their TeX spelling, with
// the character MathML writes and the StarMath word.

struct MathDelimiter {
    std::string_view Tex;  // "(", "\\langle", "." for none
    char32_t Unicode;      // 0 for none
    std::string_view StarOpen, StarClose;
};

// The delimiter of a TeX spelling; none when the spelling is no delimiter.
const MathDelimiter* DelimiterOfTex(std::string_view tex);
// The first delimiter drawn as the character.
const MathDelimiter* DelimiterOfCharacter(char32_t c);

struct MathAccent {
    std::string_view Tex;  // "\\hat", "\\underbrace"
    char32_t Unicode;      // the mark MathML sets over or under the base
    bool Under;
    bool Stretchy;              // the mark grows with its base (\widehat, \overline)
    std::string_view StarMath;  // "hat"; empty where StarMath has none
};

const MathAccent* AccentOfTex(std::string_view tex);
// The accent of that mark and side, the one that grows with its base first when wide.
const MathAccent* AccentOfCharacter(char32_t c, bool under, bool wide);

// The delimiters a table environment stands between ("pmatrix": "(" and ")"); "." for none.
struct MathTableFence {
    std::string_view Open, Close;
};
MathTableFence TableFenceOf(std::string_view environment);
// The environment that stands between those delimiters; empty when none does.
std::string_view EnvironmentOfFence(std::string_view open, std::string_view close);
