/*
 * Looks up the character behind a named entity reference in one fixed table. Names are given bare,
 * without the & and the semicolon, and upper and lower case differ: alpha is U+03B1 and Alpha is
 * U+0391. Several names may lead to the same character, as le, leq and LessEqual do to U+2264.
 * Numeric references are no concern of the table: the XML reader works those out itself, asks here
 * for the rest and encodes the answer as UTF-8.
 */
#include "mathtree/xml_entities.h"

#include <algorithm>
#include <iterator>

namespace {

// Pairs one name with one code point, so a reference that stands for a sequence of characters has
// no place here. A new row may go anywhere, but its name should be new: of two rows with the same
// name, the search would find the first.
struct Entity {
    // A view of a string literal, which lives as long as the program, so the table owns no memory.
    // Keep a name to 39 characters at most, since the XML reader gives up on a reference whose
    // semicolon is more than 40 places behind the &.
    std::string_view Name;
    // A code point, not UTF-8 bytes. Markup characters are held as themselves, lt as the less-than
    // sign for one, and stay text, because the reader cuts at tags before it decodes.
    char32_t Character;
};

// XML's own, the Greek letters, and the operators, spaces and brackets MathML tools write.
// clang-format off
constexpr Entity kEntities[] = {
    {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0},
    {"alpha", 0x03B1}, {"beta", 0x03B2}, {"gamma", 0x03B3}, {"delta", 0x03B4}, {"epsi", 0x03B5},
    {"epsilon", 0x03B5}, {"straightepsilon", 0x03F5}, {"epsiv", 0x03F5}, {"varepsilon", 0x03F5},
    {"zeta", 0x03B6}, {"eta", 0x03B7}, {"theta", 0x03B8}, {"thetav", 0x03D1}, {"vartheta", 0x03D1},
    {"iota", 0x03B9}, {"kappa", 0x03BA}, {"lambda", 0x03BB}, {"mu", 0x03BC}, {"nu", 0x03BD},
    {"xi", 0x03BE}, {"omicron", 0x03BF}, {"pi", 0x03C0}, {"piv", 0x03D6}, {"varpi", 0x03D6},
    {"rho", 0x03C1}, {"rhov", 0x03F1}, {"varrho", 0x03F1}, {"sigma", 0x03C3}, {"sigmaf", 0x03C2},
    {"sigmav", 0x03C2}, {"varsigma", 0x03C2}, {"tau", 0x03C4}, {"upsilon", 0x03C5}, {"upsi", 0x03C5},
    {"phi", 0x03C6}, {"phiv", 0x03D5}, {"varphi", 0x03D5}, {"straightphi", 0x03D5}, {"chi", 0x03C7},
    {"psi", 0x03C8}, {"omega", 0x03C9},
    {"Alpha", 0x0391}, {"Beta", 0x0392}, {"Gamma", 0x0393}, {"Delta", 0x0394}, {"Epsilon", 0x0395},
    {"Zeta", 0x0396}, {"Eta", 0x0397}, {"Theta", 0x0398}, {"Iota", 0x0399}, {"Kappa", 0x039A},
    {"Lambda", 0x039B}, {"Mu", 0x039C}, {"Nu", 0x039D}, {"Xi", 0x039E}, {"Omicron", 0x039F},
    {"Pi", 0x03A0}, {"Rho", 0x03A1}, {"Sigma", 0x03A3}, {"Tau", 0x03A4}, {"Upsilon", 0x03A5},
    {"Phi", 0x03A6}, {"Chi", 0x03A7}, {"Psi", 0x03A8}, {"Omega", 0x03A9},
    {"InvisibleTimes", 0x2062}, {"it", 0x2062}, {"ApplyFunction", 0x2061}, {"af", 0x2061},
    {"InvisibleComma", 0x2063}, {"ic", 0x2063}, {"ThinSpace", 0x2009}, {"thinsp", 0x2009},
    {"MediumSpace", 0x205F}, {"ThickSpace", 0x2005}, {"ensp", 0x2002}, {"emsp", 0x2003},
    {"NegativeThinSpace", 0x200B}, {"ZeroWidthSpace", 0x200B}, {"NewLine", '\n'},
    {"plus", '+'}, {"minus", 0x2212}, {"pm", 0x00B1}, {"PlusMinus", 0x00B1}, {"plusmn", 0x00B1},
    {"mp", 0x2213}, {"MinusPlus", 0x2213}, {"times", 0x00D7}, {"divide", 0x00F7}, {"div", 0x00F7},
    {"sdot", 0x22C5}, {"middot", 0x00B7}, {"centerdot", 0x00B7}, {"CenterDot", 0x00B7}, {"cdot", 0x22C5},
    {"equals", '='}, {"ne", 0x2260}, {"NotEqual", 0x2260}, {"le", 0x2264}, {"leq", 0x2264},
    {"LessEqual", 0x2264}, {"ge", 0x2265}, {"geq", 0x2265}, {"GreaterEqual", 0x2265}, {"approx", 0x2248},
    {"equiv", 0x2261}, {"Congruent", 0x2261}, {"sim", 0x223C}, {"Tilde", 0x223C}, {"cong", 0x2245},
    {"prop", 0x221D}, {"propto", 0x221D}, {"isin", 0x2208}, {"in", 0x2208}, {"Element", 0x2208},
    {"notin", 0x2209}, {"ni", 0x220B}, {"sub", 0x2282}, {"subset", 0x2282}, {"sube", 0x2286},
    {"sup", 0x2283}, {"supe", 0x2287}, {"cup", 0x222A}, {"cap", 0x2229}, {"and", 0x2227}, {"or", 0x2228},
    {"not", 0x00AC}, {"forall", 0x2200}, {"ForAll", 0x2200}, {"exist", 0x2203}, {"Exists", 0x2203},
    {"part", 0x2202}, {"PartialD", 0x2202}, {"nabla", 0x2207}, {"Del", 0x2207}, {"infin", 0x221E},
    {"infty", 0x221E}, {"empty", 0x2205}, {"emptyset", 0x2205}, {"prime", 0x2032}, {"Prime", 0x2033},
    {"deg", 0x00B0}, {"hellip", 0x2026}, {"mldr", 0x2026}, {"ctdot", 0x22EF}, {"cdots", 0x22EF},
    {"vellip", 0x22EE}, {"dtdot", 0x22F1}, {"sum", 0x2211}, {"Sum", 0x2211}, {"prod", 0x220F},
    {"Product", 0x220F}, {"coprod", 0x2210}, {"int", 0x222B}, {"Integral", 0x222B}, {"Int", 0x222C},
    {"iiint", 0x222D}, {"oint", 0x222E}, {"ContourIntegral", 0x222E}, {"rarr", 0x2192}, {"rightarrow", 0x2192},
    {"RightArrow", 0x2192}, {"to", 0x2192}, {"larr", 0x2190}, {"leftarrow", 0x2190}, {"LeftArrow", 0x2190},
    {"harr", 0x2194}, {"rArr", 0x21D2}, {"Rightarrow", 0x21D2}, {"Implies", 0x21D2}, {"lArr", 0x21D0},
    {"hArr", 0x21D4}, {"iff", 0x21D4}, {"map", 0x21A6}, {"mapsto", 0x21A6}, {"perp", 0x22A5},
    {"par", 0x2225}, {"parallel", 0x2225}, {"Verbar", 0x2016}, {"Vert", 0x2016}, {"verbar", '|'},
    {"vert", '|'}, {"VerticalBar", 0x2223}, {"mid", 0x2223}, {"lang", 0x27E8}, {"langle", 0x27E8},
    {"LeftAngleBracket", 0x27E8}, {"rang", 0x27E9}, {"rangle", 0x27E9}, {"RightAngleBracket", 0x27E9},
    {"lceil", 0x2308}, {"rceil", 0x2309}, {"lfloor", 0x230A}, {"rfloor", 0x230B}, {"lbrace", '{'},
    {"lcub", '{'}, {"rbrace", '}'}, {"rcub", '}'}, {"lpar", '('}, {"rpar", ')'}, {"lsqb", '['},
    {"lbrack", '['}, {"rsqb", ']'}, {"rbrack", ']'}, {"OverBar", 0x00AF}, {"UnderBar", '_'},
    {"OverBrace", 0x23DE}, {"UnderBrace", 0x23DF}, {"Hat", '^'}, {"circ", 0x2218}, {"compfn", 0x2218},
    {"setminus", 0x2216}, {"Backslash", 0x2216}, {"oplus", 0x2295}, {"otimes", 0x2297}, {"ell", 0x2113},
    {"hbar", 0x210F}, {"planck", 0x210F}, {"aleph", 0x2135}, {"Re", 0x211C}, {"Im", 0x2111},
    {"reals", 0x211D}, {"Ropf", 0x211D}, {"naturals", 0x2115}, {"Nopf", 0x2115}, {"integers", 0x2124},
    {"Zopf", 0x2124}, {"rationals", 0x211A}, {"Qopf", 0x211A}, {"complexes", 0x2102}, {"Copf", 0x2102},
    {"DifferentialD", 0x2146}, {"dd", 0x2146}, {"ExponentialE", 0x2147}, {"ee", 0x2147},
    {"ImaginaryI", 0x2148}, {"ii", 0x2148}, {"lowbar", '_'}, {"ast", '*'}, {"excl", '!'}, {"comma", ','},
    {"colon", ':'}, {"semi", ';'}, {"sol", '/'}, {"bsol", '\\'}, {"percnt", '%'}, {"num", '#'},
    {"dollar", '$'}, {"hat", '^'}, {"tilde", 0x02DC}, {"dot", 0x02D9}, {"die", 0x00A8}, {"uml", 0x00A8},
    {"macr", 0x00AF}, {"acute", 0x00B4}, {"grave", '`'}, {"breve", 0x02D8}, {"caron", 0x02C7},
    {"ring", 0x02DA}, {"ll", 0x226A}, {"gg", 0x226B}, {"there4", 0x2234}, {"therefore", 0x2234},
    {"angle", 0x2220}, {"ang", 0x2220}, {"bull", 0x2022}, {"bullet", 0x2022},
};
// clang-format on

}  // namespace

std::optional<char32_t> EntityCharacter(std::string_view name)
{
    // Compares whole names exactly, row by row, so the table needs no sorting. LT finds nothing
    // although lt does, and a name is not matched by its beginning.
    const auto found =
        std::find_if(std::begin(kEntities), std::end(kEntities), [name](const Entity& e) { return e.Name == name; });
    // An unlisted name, the empty one included, gives no value rather than a replacement
    // character. The XML reader turns that into an error, and the whole read fails.
    if (found == std::end(kEntities))
        return std::nullopt;
    // The answer need not be ASCII where a keyboard has a similar key: minus gives U+2212, while
    // plus gives the ASCII sign. Code that compares operators has to expect both kinds.
    return found->Character;
}
