#pragma once

#include <cstdint>

// TeX's parameters of math layout by their names: the font dimensions of TeX's math symbol font
// (cmsy10's sigmas) and extension font (cmex10's xis), and plain TeX's settings beside them. The
// layout reads every such length through this table, at the size of the style it lays out.
enum class TexParam : uint8_t {
    XHeight,
    Quad,
    Num1,
    Num2,
    Num3,
    Denom1,
    Denom2,
    Sup1,
    Sup2,
    Sup3,
    Sub1,
    Sub2,
    SupDrop,
    SubDrop,
    Delim1,
    Delim2,
    AxisHeight,
    DefaultRuleThickness,
    BigOpSpacing1,
    BigOpSpacing2,
    BigOpSpacing3,
    BigOpSpacing4,
    BigOpSpacing5,
    ScriptSpace,
    NullDelimiterSpace,
    DelimiterFactor,
    DelimiterShortfall,
};

enum class TexParamUnit : uint8_t {
    Em,        // a fraction of the em of the size
    Measured,  // measured on the text font the items are drawn in
    Pixels,    // whole pixels at every size
    Ratio,     // a plain factor
};

struct TexParamValue {
    TexParam param;
    TexParamUnit unit;
    double value;  // none for a measured one
};

const TexParamValue& TexParamOf(TexParam param);

// The thickness of TeX's rules in em (cmex10's xi8), for the lengths TeX counts in rules; the
// lines themselves are drawn a pixel thick.
constexpr double kTexRuleThickness = 0.04;
