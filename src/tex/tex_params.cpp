#include "tex/tex_params.h"

#include <array>
#include <cstddef>

namespace {

using enum TexParam;
using enum TexParamUnit;

// The values TeX's fonts give (KaTeX and MathJax use the same), but where a comment says the
// value here differs: those keep the look this layout has had in Times New Roman.
constexpr std::array<TexParamValue, 27> kParams = {{
    {XHeight, Measured, 0},  // the ink height of "x"; cmsy10 0.431 em
    {Quad, Em, 1.0},
    {Num1, Em, 0.677},
    {Num2, Em, 0.394},
    {Num3, Em, 0.444},
    {Denom1, Em, 0.686},
    {Denom2, Em, 0.345},
    {Sup1, Em, 0.413},
    {Sup2, Em, 0.363},
    {Sup3, Em, 0.289},
    {Sub1, Em, 0.15},
    {Sub2, Em, 0.247},
    {SupDrop, Em, 0.386},
    {SubDrop, Em, 0.05},
    {Delim1, Em, 2.39},
    {Delim2, Em, 1.01},                 // MathJax 1.0
    {AxisHeight, Measured, 0},          // the middle of the ink of cmr10's "+"; cmsy10 0.25 em
    {DefaultRuleThickness, Pixels, 1},  // what a thin line item draws; cmex10 0.04 em, kTexRuleThickness
    {BigOpSpacing1, Em, 0.111},
    {BigOpSpacing2, Em, 0.166},
    {BigOpSpacing3, Em, 0.2},
    {BigOpSpacing4, Em, 0.6},
    {BigOpSpacing5, Em, 0.1},
    {ScriptSpace, Em, 0.05},         // plain TeX 0.5 pt
    {NullDelimiterSpace, Em, 0.12},  // plain TeX 1.2 pt
    {DelimiterFactor, Ratio, 0.901},
    {DelimiterShortfall, Em, 0.5},  // plain TeX's 5 pt at 10 pt; MathJax 0.3 em
}};

constexpr bool InOrder()
{
    for (std::size_t i = 0; i < kParams.size(); ++i) {
        if (static_cast<std::size_t>(kParams[i].param) != i)
            return false;
    }
    return true;
}
static_assert(InOrder() && kParams.size() == static_cast<std::size_t>(DelimiterShortfall) + 1,
              "the table lists every parameter once, in the order of TexParam");

}  // namespace

const TexParamValue& TexParamOf(TexParam param) { return kParams[static_cast<std::size_t>(param)]; }
