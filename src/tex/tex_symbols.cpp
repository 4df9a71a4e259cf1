/*
 * Maps TeX names and typed characters to a code point, a spacing class and a shape, and a code
 * point to the font byte that draws it. Two constant tables hold the control words and the spaces
 * of control symbols; the lookups scan them from the top, so the first matching row wins. Typed
 * ASCII signs are classed by a switch instead, since their class can differ from that of a control
 * word for the same character. Choosing the glyph is a separate step that looks at the code point
 * alone. The tables are constant, so pointers and spans into them stay valid for the whole run.
 */
#include "tex/tex_symbols.h"

#include "platform/cp1250.h"
#include "platform/symbol_encoding.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using enum AtomClass;
using enum SymbolShape;

// one symbol after another in rows, laid out by hand
// clang-format off
constexpr TexSymbol kSymbols[] = {
    // Greek: lower case italic, upper case upright, \var upper case italic
    {"alpha", 0x03B1, Ord, ItalicLetter}, {"beta", 0x03B2, Ord, ItalicLetter},
    {"gamma", 0x03B3, Ord, ItalicLetter}, {"delta", 0x03B4, Ord, ItalicLetter},
    {"epsilon", 0x03F5, Ord, ItalicLetter}, {"varepsilon", 0x03B5, Ord, ItalicLetter},
    {"zeta", 0x03B6, Ord, ItalicLetter}, {"eta", 0x03B7, Ord, ItalicLetter},
    {"theta", 0x03B8, Ord, ItalicLetter}, {"vartheta", 0x03D1, Ord, ItalicLetter},
    {"iota", 0x03B9, Ord, ItalicLetter}, {"kappa", 0x03BA, Ord, ItalicLetter},
    {"lambda", 0x03BB, Ord, ItalicLetter}, {"mu", 0x03BC, Ord, ItalicLetter},
    {"nu", 0x03BD, Ord, ItalicLetter}, {"xi", 0x03BE, Ord, ItalicLetter},
    {"omicron", 0x03BF, Ord, ItalicLetter}, {"pi", 0x03C0, Ord, ItalicLetter},
    {"varpi", 0x03D6, Ord, ItalicLetter}, {"rho", 0x03C1, Ord, ItalicLetter},
    {"varrho", 0x03F1, Ord, ItalicLetter}, {"sigma", 0x03C3, Ord, ItalicLetter},
    {"varsigma", 0x03C2, Ord, ItalicLetter}, {"tau", 0x03C4, Ord, ItalicLetter},
    {"upsilon", 0x03C5, Ord, ItalicLetter}, {"phi", 0x03D5, Ord, ItalicLetter},
    {"varphi", 0x03C6, Ord, ItalicLetter}, {"chi", 0x03C7, Ord, ItalicLetter},
    {"psi", 0x03C8, Ord, ItalicLetter}, {"omega", 0x03C9, Ord, ItalicLetter},
    {"Gamma", 0x0393, Ord, UprightLetter}, {"Delta", 0x0394, Ord, UprightLetter},
    {"Theta", 0x0398, Ord, UprightLetter}, {"Lambda", 0x039B, Ord, UprightLetter},
    {"Xi", 0x039E, Ord, UprightLetter}, {"Pi", 0x03A0, Ord, UprightLetter},
    {"Sigma", 0x03A3, Ord, UprightLetter}, {"Upsilon", 0x03A5, Ord, UprightLetter},
    {"Phi", 0x03A6, Ord, UprightLetter}, {"Psi", 0x03A8, Ord, UprightLetter},
    {"Omega", 0x03A9, Ord, UprightLetter},
    {"varGamma", 0x0393, Ord, ItalicLetter}, {"varDelta", 0x0394, Ord, ItalicLetter},
    {"varTheta", 0x0398, Ord, ItalicLetter}, {"varLambda", 0x039B, Ord, ItalicLetter},
    {"varXi", 0x039E, Ord, ItalicLetter}, {"varPi", 0x03A0, Ord, ItalicLetter},
    {"varSigma", 0x03A3, Ord, ItalicLetter}, {"varUpsilon", 0x03A5, Ord, ItalicLetter},
    {"varPhi", 0x03A6, Ord, ItalicLetter}, {"varPsi", 0x03A8, Ord, ItalicLetter},
    {"varOmega", 0x03A9, Ord, ItalicLetter},
    // ordinary signs
    {"infty", 0x221E, Ord, Sign}, {"partial", 0x2202, Ord, Sign}, {"nabla", 0x2207, Ord, Sign},
    {"emptyset", 0x2205, Ord, Sign}, {"varnothing", 0x2205, Ord, Sign}, {"forall", 0x2200, Ord, Sign},
    {"exists", 0x2203, Ord, Sign}, {"neg", 0x00AC, Ord, Sign}, {"lnot", 0x00AC, Ord, Sign},
    {"prime", 0x2032, Ord, Sign}, {"hbar", 0x210F, Ord, Sign}, {"ell", 0x2113, Ord, Sign},
    {"aleph", 0x2135, Ord, Sign}, {"Re", 0x211C, Ord, Sign}, {"Im", 0x2111, Ord, Sign},
    {"wp", 0x2118, Ord, Sign}, {"angle", 0x2220, Ord, Sign}, {"bot", 0x22A5, Ord, Sign},
    {"top", 0x22A4, Ord, Sign}, {"surd", 0x221A, Ord, Sign}, {"backslash", 0x005C, Ord, Sign},
    {"vert", 0x007C, Ord, Sign}, {"Vert", 0x2016, Ord, Sign}, {"clubsuit", 0x2663, Ord, Sign},
    {"heartsuit", 0x2665, Ord, Sign}, {"spadesuit", 0x2660, Ord, Sign}, {"vdots", 0x22EE, Ord, Sign},
    {"ldots", 0x2026, Inner, Sign}, {"dots", 0x2026, Inner, Sign}, {"cdots", 0x22EF, Inner, Sign},
    {"ddots", 0x22F1, Inner, Sign},
    // binary operators
    {"pm", 0x00B1, Bin, Sign}, {"mp", 0x2213, Bin, Sign}, {"times", 0x00D7, Bin, Sign},
    {"div", 0x00F7, Bin, Sign}, {"cdot", 0x22C5, Bin, Sign}, {"circ", 0x2218, Bin, Sign},
    {"bullet", 0x2022, Bin, Sign}, {"ast", 0x2217, Bin, Sign}, {"star", 0x22C6, Bin, Sign},
    {"cup", 0x222A, Bin, Sign}, {"cap", 0x2229, Bin, Sign}, {"wedge", 0x2227, Bin, Sign},
    {"land", 0x2227, Bin, Sign}, {"vee", 0x2228, Bin, Sign}, {"lor", 0x2228, Bin, Sign},
    {"setminus", 0x2216, Bin, Sign}, {"oplus", 0x2295, Bin, Sign}, {"otimes", 0x2297, Bin, Sign},
    {"odot", 0x2299, Bin, Sign},
    // relations and arrows
    {"leq", 0x2264, Rel, Sign}, {"le", 0x2264, Rel, Sign}, {"geq", 0x2265, Rel, Sign},
    {"ge", 0x2265, Rel, Sign}, {"neq", 0x2260, Rel, Sign}, {"ne", 0x2260, Rel, Sign},
    {"approx", 0x2248, Rel, Sign}, {"equiv", 0x2261, Rel, Sign}, {"sim", 0x223C, Rel, Sign},
    {"simeq", 0x2243, Rel, Sign}, {"cong", 0x2245, Rel, Sign}, {"propto", 0x221D, Rel, Sign},
    {"in", 0x2208, Rel, Sign}, {"notin", 0x2209, Rel, Sign}, {"ni", 0x220B, Rel, Sign},
    {"owns", 0x220B, Rel, Sign}, {"subset", 0x2282, Rel, Sign}, {"subseteq", 0x2286, Rel, Sign},
    {"supset", 0x2283, Rel, Sign}, {"supseteq", 0x2287, Rel, Sign}, {"to", 0x2192, Rel, Sign},
    {"rightarrow", 0x2192, Rel, Sign}, {"leftarrow", 0x2190, Rel, Sign}, {"gets", 0x2190, Rel, Sign},
    {"leftrightarrow", 0x2194, Rel, Sign}, {"uparrow", 0x2191, Rel, Sign}, {"downarrow", 0x2193, Rel, Sign},
    {"Rightarrow", 0x21D2, Rel, Sign}, {"Leftarrow", 0x21D0, Rel, Sign}, {"Leftrightarrow", 0x21D4, Rel, Sign},
    {"Uparrow", 0x21D1, Rel, Sign}, {"Downarrow", 0x21D3, Rel, Sign}, {"implies", 0x21D2, Rel, Sign},
    {"iff", 0x21D4, Rel, Sign}, {"mapsto", 0x21A6, Rel, Sign}, {"perp", 0x22A5, Rel, Sign},
    {"parallel", 0x2225, Rel, Sign}, {"mid", 0x007C, Rel, Sign}, {"ll", 0x226A, Rel, Sign},
    {"gg", 0x226B, Rel, Sign}, {"therefore", 0x2234, Rel, Sign},
    // delimiters and punctuation
    {"langle", 0x2329, Open, Sign}, {"rangle", 0x232A, Close, Sign}, {"lfloor", 0x230A, Open, Sign},
    {"rfloor", 0x230B, Close, Sign}, {"lceil", 0x2308, Open, Sign}, {"rceil", 0x2309, Close, Sign},
    {"lbrace", 0x007B, Open, Sign}, {"rbrace", 0x007D, Close, Sign}, {"colon", 0x003A, Punct, Sign},
    // the rest of plain TeX's and LaTeX's; those no text or Greek font has come from TeX's own
    {"S", 0x00A7, Ord, Sign}, {"imath", 0x0131, Ord, Sign}, {"jmath", 0x0237, Ord, Sign},
    {"flat", 0x266D, Ord, Sign}, {"natural", 0x266E, Ord, Sign}, {"sharp", 0x266F, Ord, Sign},
    {"diamondsuit", 0x2662, Ord, Sign}, {"triangle", 0x25B3, Ord, Sign}, {"And", 0x0026, Ord, Sign},
    {"slash", 0x002F, Ord, Sign}, {"dagger", 0x2020, Bin, Sign}, {"ddagger", 0x2021, Bin, Sign},
    {"dag", 0x2020, Ord, Sign}, {"ddag", 0x2021, Ord, Sign}, {"triangleleft", 0x25C3, Bin, Sign},
    {"triangleright", 0x25B9, Bin, Sign}, {"bigtriangleup", 0x25B3, Bin, Sign},
    {"bigtriangledown", 0x25BD, Bin, Sign}, {"sqcap", 0x2293, Bin, Sign}, {"sqcup", 0x2294, Bin, Sign},
    {"uplus", 0x228E, Bin, Sign}, {"amalg", 0x2A3F, Bin, Sign}, {"diamond", 0x22C4, Bin, Sign},
    {"wr", 0x2240, Bin, Sign}, {"oslash", 0x2298, Bin, Sign}, {"ominus", 0x2296, Bin, Sign},
    {"bigcirc", 0x25EF, Bin, Sign},
    {"sqsubseteq", 0x2291, Rel, Sign}, {"sqsupseteq", 0x2292, Rel, Sign}, {"dashv", 0x22A3, Rel, Sign},
    {"vdash", 0x22A2, Rel, Sign}, {"lt", 0x003C, Rel, Sign}, {"gt", 0x003E, Rel, Sign},
    {"prec", 0x227A, Rel, Sign}, {"succ", 0x227B, Rel, Sign}, {"preceq", 0x2AAF, Rel, Sign},
    {"succeq", 0x2AB0, Rel, Sign}, {"asymp", 0x224D, Rel, Sign}, {"smile", 0x2323, Rel, Sign},
    {"frown", 0x2322, Rel, Sign}, {"because", 0x2235, Rel, Sign}, {"models", 0x22A8, Rel, Sign},
    {"bowtie", 0x22C8, Rel, Sign}, {"doteq", 0x2250, Rel, Sign}, {"hookrightarrow", 0x21AA, Rel, Sign},
    {"hookleftarrow", 0x21A9, Rel, Sign}, {"longmapsto", 0x27FC, Rel, Sign},
    {"longrightarrow", 0x27F6, Rel, Sign}, {"longleftarrow", 0x27F5, Rel, Sign},
    {"longleftrightarrow", 0x27F7, Rel, Sign}, {"Longrightarrow", 0x27F9, Rel, Sign},
    {"Longleftarrow", 0x27F8, Rel, Sign}, {"Longleftrightarrow", 0x27FA, Rel, Sign},
    {"leftharpoonup", 0x21BC, Rel, Sign}, {"leftharpoondown", 0x21BD, Rel, Sign},
    {"rightharpoonup", 0x21C0, Rel, Sign}, {"rightharpoondown", 0x21C1, Rel, Sign},
    {"rightleftharpoons", 0x21CC, Rel, Sign}, {"nearrow", 0x2197, Rel, Sign}, {"searrow", 0x2198, Rel, Sign},
    {"nwarrow", 0x2196, Rel, Sign}, {"swarrow", 0x2199, Rel, Sign}, {"updownarrow", 0x2195, Rel, Sign},
    {"Updownarrow", 0x21D5, Rel, Sign},
    {"ldotp", 0x002E, Punct, Sign}, {"cdotp", 0x22C5, Punct, Sign},
    {"dotsc", 0x2026, Inner, Sign}, {"dotso", 0x2026, Inner, Sign}, {"dotsb", 0x22EF, Inner, Sign},
    {"dotsm", 0x22EF, Inner, Sign}, {"dotsi", 0x22EF, Inner, Sign},
    {"lmoustache", 0x23B0, Open, Sign}, {"rmoustache", 0x23B1, Close, Sign}, {"lgroup", 0x27EE, Open, Sign},
    {"rgroup", 0x27EF, Close, Sign}, {"arrowvert", 0x23D0, Ord, Sign}, {"Arrowvert", 0x2016, Ord, Sign},
    {"bracevert", 0x23AA, Ord, Sign}, {"lvert", 0x007C, Open, Sign}, {"rvert", 0x007C, Close, Sign},
    {"lVert", 0x2016, Open, Sign}, {"rVert", 0x2016, Close, Sign}, {"lbrack", 0x005B, Open, Sign},
    {"rbrack", 0x005D, Close, Sign},
};
// clang-format on

constexpr std::array<TexSpaceSymbol, 6> kSpaceSymbols = {{
    {",", SpaceAmount::Thin},
    {":", SpaceAmount::Medium},
    {">", SpaceAmount::Medium},
    {";", SpaceAmount::Thick},
    {"!", SpaceAmount::NegativeThin},
    {" ", SpaceAmount::Word},
}};

}  // namespace

// The sources are tried in a fixed order and the first that has the character wins, so one that
// both Symbol and code page 1250 hold is drawn from Symbol. Each result carries the code point
// along, which is what still identifies the character when no byte was found.
Glyph GlyphFor(char32_t c)
{
    // Code page 1250 agrees with ASCII below 0x80, so the code point is the byte itself: '+' gives
    // Text with byte 0x2B. Because this test comes first, an ASCII character never reaches the
    // Symbol lookup.
    if (c < 0x80)
        return {GlyphSource::Text, static_cast<unsigned char>(c), c};
    if (const auto symbol = UnicodeToSymbol(c))
        return {GlyphSource::Symbol, *symbol, c};
    if (const auto text = UnicodeToCp1250(c))
        return {GlyphSource::Text, *text, c};
    // The 0 is a filler, not a character code: source has to be checked before byte is used.
    return {GlyphSource::Missing, 0, c};
}

// Matches the whole name, without its backslash and with case counting: "Delta" finds 0x0394,
// "delta" 0x03B4. The table is grouped by kind and not sorted by name, hence the linear scan. The
// result points into the table, so the caller does not own it; an unknown name gives null.
const TexSymbol* FindSymbol(std::string_view name)
{
    const auto found =
        std::find_if(std::begin(kSymbols), std::end(kSymbols), [&](const TexSymbol& s) { return s.name == name; });
    return found == std::end(kSymbols) ? nullptr : &*found;
}

// Several rows share a code point, and the order of the table decides which one a typed character
// gets. 0x0393 finds Gamma, upright, and not varGamma; 0x22A5 finds bot, an Ord, and not perp, a
// Rel; 0x2020 finds dagger, a Bin, and not dag. Moving such rows past each other changes the
// spacing or the shape of typed characters, though lookups by name stay the same.
const TexSymbol* FindSymbolByUnicode(char32_t c)
{
    const auto found =
        std::find_if(std::begin(kSymbols), std::end(kSymbols), [c](const TexSymbol& s) { return s.unicode == c; });
    return found == std::end(kSymbols) ? nullptr : &*found;
}

// The result is built on the spot and returned by value, with an empty name, since these
// characters are typed as themselves. Their shape is Sign throughout, so the letter fonts leave
// them alone.
std::optional<TexSymbol> AsciiSymbol(char c)
{
    switch (c) {
    // Bin is the class before the neighbours are known. SpacingClasses makes it Ord where an
    // operand is missing, so the sign in "-x" gets no space, while in "a-x" it has 4 mu on both
    // sides in display and text style.
    case '+': return TexSymbol{{}, U'+', Bin, Sign};
    case '-': return TexSymbol{{}, 0x2212, Bin, Sign};  // a minus, not the shorter hyphen
    // The code point is the one \ast has, not ASCII 0x2A, so GlyphFor does not take it for a text
    // character.
    case '*': return TexSymbol{{}, 0x2217, Bin, Sign};
    // A typed colon is a relation, with 5 mu on both sides in "a:b"; \colon is Punct in the table
    // and gets nothing before it and 3 mu after. In script styles neither gets any space.
    case '=':
    case '<':
    case '>':
    case ':': return TexSymbol{{}, static_cast<char32_t>(c), Rel, Sign};
    // As punctuation the comma is followed by 3 mu in display and text style, even between digits,
    // as in "3,14".
    case ',':
    case ';': return TexSymbol{{}, static_cast<char32_t>(c), Punct, Sign};
    // An opening also affects what follows: a binary operator right after it becomes Ord, so the
    // minus in "(-x)" stands close to x.
    case '(':
    case '[': return TexSymbol{{}, static_cast<char32_t>(c), Open, Sign};
    // The marks ! and ? are classed with the closings because they end an operand: in "n!+1" the
    // plus stays a binary operator with 4 mu on both sides, whereas after punctuation it would
    // become Ord.
    case ')':
    case ']':
    case '!':
    case '?': return TexSymbol{{}, static_cast<char32_t>(c), Close, Sign};
    // Ord next to Ord adds no space, so "3.14" stays closed up. A typed bar does not show which
    // side it is on, so it is Ord too; \lvert, \rvert and \mid give the same character the classes
    // Open, Close and Rel.
    case '.':
    case '/':
    case '|':
    case '@':
    case '"':
    case '`': return TexSymbol{{}, static_cast<char32_t>(c), Ord, Sign};
    default: return std::nullopt;
    }
}

// Aliases such as le and leq are separate entries, so a code point can come up more than once.
std::span<const TexSymbol> NamedSymbols() { return kSymbols; }

// Only spaces named by a single character are listed; Quad and Qquad have no entry.
std::span<const TexSpaceSymbol> SpaceSymbols() { return kSpaceSymbols; }

// Expects the character after the backslash, not one typed alone: ';' means a thick space here but
// punctuation in AsciiSymbol.
std::optional<SpaceAmount> FindSpaceSymbol(char32_t c)
{
    for (const TexSpaceSymbol& space : kSpaceSymbols) {
        // Only the first byte is compared, so each name in the table must be exactly one ASCII
        // character; an empty one would be read out of bounds. The cast keeps a plain char from
        // being sign-extended when it is compared with a char32_t.
        if (static_cast<unsigned char>(space.character[0]) == c)
            return space.amount;
    }
    return std::nullopt;
}
