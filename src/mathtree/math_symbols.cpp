/*
 * Maps between Unicode characters, TeX spellings and StarMath words through one constant table.
 * One lookup goes by character and the other by TeX spelling; both scan from the front, take the
 * first row that matches and return a pointer into the table, or null. Several characters may
 * share a TeX spelling, so going from a character to TeX and back can end on another character.
 * The order of rows is therefore part of the behaviour: a row added after one with the same key is
 * not found by that key.
 */
#include "mathtree/math_symbols.h"

#include <algorithm>
#include <iterator>

namespace {

// one symbol after another in rows, laid out by hand
// clang-format off
constexpr MathSymbol kSymbols[] = {
    // Greek; TeX's \epsilon and \phi are the open and the straight shapes Unicode gives other codes
    {0x03B1, "\\alpha", "%alpha"}, {0x03B2, "\\beta", "%beta"}, {0x03B3, "\\gamma", "%gamma"},
    {0x03B4, "\\delta", "%delta"}, {0x03F5, "\\epsilon", "%varepsilon"}, {0x03B5, "\\varepsilon", "%epsilon"},
    {0x03B6, "\\zeta", "%zeta"}, {0x03B7, "\\eta", "%eta"}, {0x03B8, "\\theta", "%theta"},
    {0x03D1, "\\vartheta", "%vartheta"}, {0x03B9, "\\iota", "%iota"}, {0x03BA, "\\kappa", "%kappa"},
    {0x03BB, "\\lambda", "%lambda"}, {0x03BC, "\\mu", "%mu"}, {0x03BD, "\\nu", "%nu"},
    {0x03BE, "\\xi", "%xi"}, {0x03BF, "\\omicron", "%omicron"}, {0x03C0, "\\pi", "%pi"},
    {0x03D6, "\\varpi", "%varpi"}, {0x03C1, "\\rho", "%rho"}, {0x03F1, "\\varrho", "%varrho"},
    {0x03C3, "\\sigma", "%sigma"}, {0x03C2, "\\varsigma", "%varsigma"}, {0x03C4, "\\tau", "%tau"},
    {0x03C5, "\\upsilon", "%upsilon"}, {0x03D5, "\\phi", "%varphi"}, {0x03C6, "\\varphi", "%phi"},
    {0x03C7, "\\chi", "%chi"}, {0x03C8, "\\psi", "%psi"}, {0x03C9, "\\omega", "%omega"},
    {0x0393, "\\Gamma", "%GAMMA"}, {0x0394, "\\Delta", "%DELTA"}, {0x0398, "\\Theta", "%THETA"},
    {0x039B, "\\Lambda", "%LAMBDA"}, {0x039E, "\\Xi", "%XI"}, {0x03A0, "\\Pi", "%PI"},
    {0x03A3, "\\Sigma", "%SIGMA"}, {0x03A5, "\\Upsilon", "%UPSILON"}, {0x03A6, "\\Phi", "%PHI"},
    {0x03A8, "\\Psi", "%PSI"}, {0x03A9, "\\Omega", "%OMEGA"},
    // ordinary signs
    {0x221E, "\\infty", "infinity"}, {0x2202, "\\partial", "partial"}, {0x2207, "\\nabla", "nabla"},
    {0x2205, "\\emptyset", "emptyset"}, {0x2200, "\\forall", "forall"}, {0x2203, "\\exists", "exists"},
    {0x00AC, "\\neg", "neg"}, {0x2032, "\\prime", "'"}, {0x210F, "\\hbar", "hbar"}, {0x2113, "\\ell", ""},
    {0x2135, "\\aleph", "aleph"}, {0x211C, "\\Re", "Re"}, {0x2111, "\\Im", "Im"}, {0x2118, "\\wp", "wp"},
    {0x2220, "\\angle", ""}, {0x2026, "\\ldots", "dotslow"}, {0x22EF, "\\cdots", "dotsaxis"},
    {0x22EE, "\\vdots", "dotsvert"}, {0x22F1, "\\ddots", "dotsdown"},
    // binary operators
    {0x2212, "-", "-"}, {0x00B1, "\\pm", "+-"}, {0x2213, "\\mp", "-+"}, {0x00D7, "\\times", "times"},
    {0x00F7, "\\div", "div"}, {0x22C5, "\\cdot", "cdot"}, {0x00B7, "\\cdot", "cdot"}, {0x2218, "\\circ", "circ"},
    {0x2022, "\\bullet", ""}, {0x2217, "\\ast", "*"}, {0x222A, "\\cup", "union"}, {0x2229, "\\cap", "intersection"},
    {0x2227, "\\wedge", "and"}, {0x2228, "\\vee", "or"}, {0x2216, "\\setminus", "setminus"},
    {0x2295, "\\oplus", "oplus"}, {0x2297, "\\otimes", "otimes"}, {0x2299, "\\odot", "odot"},
    // relations and arrows
    {0x2264, "\\leq", "<="}, {0x2265, "\\geq", ">="}, {0x2260, "\\neq", "<>"}, {0x2248, "\\approx", "approx"},
    {0x2261, "\\equiv", "equiv"}, {0x223C, "\\sim", "sim"}, {0x2243, "\\simeq", "simeq"}, {0x2245, "\\cong", ""},
    {0x221D, "\\propto", "prop"}, {0x2208, "\\in", "in"}, {0x2209, "\\notin", "notin"}, {0x220B, "\\ni", "owns"},
    {0x2282, "\\subset", "subset"}, {0x2286, "\\subseteq", "subseteq"}, {0x2283, "\\supset", "supset"},
    {0x2287, "\\supseteq", "supseteq"}, {0x2192, "\\to", "toward"}, {0x2190, "\\leftarrow", ""},
    {0x2194, "\\leftrightarrow", ""}, {0x21D2, "\\Rightarrow", "drarrow"}, {0x21D0, "\\Leftarrow", "dlarrow"},
    {0x21D4, "\\Leftrightarrow", "dlrarrow"}, {0x21A6, "\\mapsto", ""}, {0x22A5, "\\perp", "ortho"},
    {0x2225, "\\parallel", "parallel"}, {0x226A, "\\ll", "ll"}, {0x226B, "\\gg", "gg"},
    {0x2234, "\\therefore", ""}, {'<', "<", "<"}, {'>', ">", ">"},
    // large operators
    {0x2211, "\\sum", "sum"}, {0x220F, "\\prod", "prod"}, {0x2210, "\\coprod", "coprod"}, {0x222B, "\\int", "int"},
    {0x222C, "\\iint", "iint"}, {0x222D, "\\iiint", "iiint"}, {0x222E, "\\oint", "lint"},
    {0x22C3, "\\bigcup", ""}, {0x22C2, "\\bigcap", ""},
    // delimiters and the characters TeX keeps for itself
    {0x27E8, "\\langle", "langle"}, {0x2329, "\\langle", "langle"}, {0x27E9, "\\rangle", "rangle"},
    {0x232A, "\\rangle", "rangle"}, {0x230A, "\\lfloor", "lfloor"}, {0x230B, "\\rfloor", "rfloor"},
    {0x2308, "\\lceil", "lceil"}, {0x2309, "\\rceil", "rceil"}, {0x2016, "\\|", "parallel"},
    {'{', "\\{", "\\{"}, {'}', "\\}", "\\}"}, {'(', "(", "\\("}, {')', ")", "\\)"}, {'[', "[", "\\["},
    {']', "]", "\\]"}, {'#', "\\#", "\"#\""}, {'$', "\\$", "\"$\""}, {'%', "\\%", "\"%\""}, {'&', "\\&", "\"&\""},
    {'_', "\\_", "\"_\""}, {'\\', "\\backslash", "setminus"}, {'~', "\\sim", "sim"}, {'^', "\\wedge", "and"},
};
// clang-format on

}  // namespace

// Plain letters, '+', '=' and the ASCII hyphen have no row and give null; "-" is the spelling of
// 0x2212. Characters TeX reserves come back escaped, so '%' gives "\%".
const MathSymbol* SymbolOfCharacter(char32_t c)
{
    // The StarMath word must be taken from the row found here, not derived from the TeX name:
    // 0x03F5 is "\epsilon" in TeX but "%varepsilon" in StarMath, and 0x03B5 is the reverse.
    const auto found =
        std::find_if(std::begin(kSymbols), std::end(kSymbols), [c](const MathSymbol& s) { return s.Unicode == c; });
    return found == std::end(kSymbols) ? nullptr : &*found;
}

// The spelling includes its backslash and must match whole, so "\in" does not find "\int". An
// empty spelling matches no row, which lets ShownText pass a node's Tex without testing it first.
const MathSymbol* SymbolOfTex(std::string_view tex)
{
    // For repeated spellings the earlier row wins: "\cdot" gives 0x22C5 rather than 0x00B7, and
    // "\langle" gives 0x27E8 rather than 0x2329.
    const auto found =
        std::find_if(std::begin(kSymbols), std::end(kSymbols), [tex](const MathSymbol& s) { return s.Tex == tex; });
    // A row that is found may still have an empty StarMath word, as "\ell" and "\cong" do.
    return found == std::end(kSymbols) ? nullptr : &*found;
}
