#include "formula/tex_symbol_glyphs.h"

#include "platform/tex_byte_font.h"

#include <algorithm>

namespace {

using enum TexFontId;
constexpr TexFontId kRm = Roman;
constexpr TexFontId kMi = MathItalic;
constexpr TexFontId kSy = Symbols;
constexpr TexFontId kEx = Extension;
constexpr TexFontId kMsa = AmsA;
constexpr TexFontId kMsb = AmsB;

// Positions are plain TeX's math codes and mathchardefs (family 0 cmr10, 1 cmmi10, 2 cmsy10,
// 3 cmex10), the AMS fonts' for the few plain TeX composes and amssymb draws as one glyph.
// one symbol after another in rows, laid out by hand
// clang-format off
constexpr TexSymbolGlyph kGlyphs[] = {
    // lower-case Greek, math italic; TeX has no omicron, an italic o stands for it
    {"\\alpha", kMi, "\x0B", 0}, {"\\beta", kMi, "\x0C", 0}, {"\\gamma", kMi, "\x0D", 0},
    {"\\delta", kMi, "\x0E", 0}, {"\\epsilon", kMi, "\x0F", 0}, {"\\zeta", kMi, "\x10", 0},
    {"\\eta", kMi, "\x11", 0}, {"\\theta", kMi, "\x12", 0}, {"\\iota", kMi, "\x13", 0},
    {"\\kappa", kMi, "\x14", 0}, {"\\lambda", kMi, "\x15", 0}, {"\\mu", kMi, "\x16", 0},
    {"\\nu", kMi, "\x17", 0}, {"\\xi", kMi, "\x18", 0}, {"\\omicron", kMi, "o", 0},
    {"\\pi", kMi, "\x19", 0}, {"\\rho", kMi, "\x1A", 0}, {"\\sigma", kMi, "\x1B", 0},
    {"\\tau", kMi, "\x1C", 0}, {"\\upsilon", kMi, "\x1D", 0}, {"\\phi", kMi, "\x1E", 0},
    {"\\chi", kMi, "\x1F", 0}, {"\\psi", kMi, "\x20", 0}, {"\\omega", kMi, "\x21", 0},
    {"\\varepsilon", kMi, "\x22", 0}, {"\\vartheta", kMi, "\x23", 0}, {"\\varpi", kMi, "\x24", 0},
    {"\\varrho", kMi, "\x25", 0}, {"\\varsigma", kMi, "\x26", 0}, {"\\varphi", kMi, "\x27", 0},
    // upper-case Greek, upright
    {"\\Gamma", kRm, std::string_view("\x00", 1), 0}, {"\\Delta", kRm, "\x01", 0}, {"\\Theta", kRm, "\x02", 0},
    {"\\Lambda", kRm, "\x03", 0}, {"\\Xi", kRm, "\x04", 0}, {"\\Pi", kRm, "\x05", 0},
    {"\\Sigma", kRm, "\x06", 0}, {"\\Upsilon", kRm, "\x07", 0}, {"\\Phi", kRm, "\x08", 0},
    {"\\Psi", kRm, "\x09", 0}, {"\\Omega", kRm, "\x0A", 0},
    // upper-case Greek, italic (amsmath)
    {"\\varGamma", kMi, std::string_view("\x00", 1), 0}, {"\\varDelta", kMi, "\x01", 0},
    {"\\varTheta", kMi, "\x02", 0}, {"\\varLambda", kMi, "\x03", 0}, {"\\varXi", kMi, "\x04", 0},
    {"\\varPi", kMi, "\x05", 0}, {"\\varSigma", kMi, "\x06", 0}, {"\\varUpsilon", kMi, "\x07", 0},
    {"\\varPhi", kMi, "\x08", 0}, {"\\varPsi", kMi, "\x09", 0}, {"\\varOmega", kMi, "\x0A", 0},
    // ordinary symbols
    {"\\S", kSy, "\x78", 0}, {"\\aleph", kSy, "\x40", 0}, {"\\hbar", kMsb, "\x7E", 0},
    {"\\imath", kMi, "\x7B", 0}, {"\\jmath", kMi, "\x7C", 0}, {"\\ell", kMi, "\x60", 0},
    {"\\wp", kMi, "\x7D", 0}, {"\\Re", kSy, "\x3C", 0}, {"\\Im", kSy, "\x3D", 0},
    {"\\partial", kMi, "\x40", 0}, {"\\infty", kSy, "\x31", 0}, {"\\prime", kSy, "\x30", 0},
    {"\\emptyset", kSy, "\x3B", 0}, {"\\varnothing", kMsb, "\x3F", 0}, {"\\nabla", kSy, "\x72", 0}, {"\\top", kSy, "\x3E", 0},
    {"\\bot", kSy, "\x3F", 0}, {"\\angle", kMsa, "\x5C", 0}, {"\\triangle", kSy, "\x34", 0},
    {"\\backslash", kSy, "\x6E", 0}, {"\\forall", kSy, "\x38", 0}, {"\\exists", kSy, "\x39", 0},
    {"\\neg", kSy, "\x3A", 0}, {"\\lnot", kSy, "\x3A", 0}, {"\\flat", kMi, "\x5B", 0},
    {"\\natural", kMi, "\x5C", 0}, {"\\sharp", kMi, "\x5D", 0}, {"\\clubsuit", kSy, "\x7C", 0},
    {"\\diamondsuit", kSy, "\x7D", 0}, {"\\heartsuit", kSy, "\x7E", 0}, {"\\spadesuit", kSy, "\x7F", 0},
    {"\\surd", kSy, "\x70", 0}, {"\\#", kRm, "#", 0}, {"\\$", kRm, "$", 0}, {"\\%", kRm, "%", 0},
    {"\\&", kRm, "&", 0}, {"\\And", kRm, "&", 0},
    // big operators: text size, display size
    {"\\coprod", kEx, "\x60", 0x61}, {"\\bigvee", kEx, "\x57", 0x5F}, {"\\bigwedge", kEx, "\x56", 0x5E},
    {"\\biguplus", kEx, "\x55", 0x5D}, {"\\bigcap", kEx, "\x54", 0x5C}, {"\\bigcup", kEx, "\x53", 0x5B},
    {"\\int", kEx, "\x52", 0x5A}, {"\\intop", kEx, "\x52", 0x5A}, {"\\prod", kEx, "\x51", 0x59},
    {"\\sum", kEx, "\x50", 0x58}, {"\\bigotimes", kEx, "\x4E", 0x4F}, {"\\bigoplus", kEx, "\x4C", 0x4D},
    {"\\bigodot", kEx, "\x4A", 0x4B}, {"\\oint", kEx, "\x48", 0x49}, {"\\bigsqcup", kEx, "\x46", 0x47},
    {"\\smallint", kSy, "\x73", 0},
    // binary operators
    {"\\triangleleft", kMi, "\x2F", 0}, {"\\triangleright", kMi, "\x2E", 0},
    {"\\bigtriangleup", kSy, "\x34", 0}, {"\\bigtriangledown", kSy, "\x35", 0}, {"\\wedge", kSy, "\x5E", 0},
    {"\\land", kSy, "\x5E", 0}, {"\\vee", kSy, "\x5F", 0}, {"\\lor", kSy, "\x5F", 0},
    {"\\cap", kSy, "\x5C", 0}, {"\\cup", kSy, "\x5B", 0}, {"\\ddagger", kSy, "\x7A", 0},
    {"\\dagger", kSy, "\x79", 0}, {"\\sqcap", kSy, "\x75", 0}, {"\\sqcup", kSy, "\x74", 0},
    {"\\uplus", kSy, "\x5D", 0}, {"\\amalg", kSy, "\x71", 0}, {"\\diamond", kSy, "\x05", 0},
    {"\\bullet", kSy, "\x0F", 0}, {"\\wr", kSy, "\x6F", 0}, {"\\div", kSy, "\x04", 0},
    {"\\odot", kSy, "\x0C", 0}, {"\\oslash", kSy, "\x0B", 0}, {"\\otimes", kSy, "\x0A", 0},
    {"\\ominus", kSy, "\x09", 0}, {"\\oplus", kSy, "\x08", 0}, {"\\mp", kSy, "\x07", 0},
    {"\\pm", kSy, "\x06", 0}, {"\\circ", kSy, "\x0E", 0}, {"\\bigcirc", kSy, "\x0D", 0},
    {"\\setminus", kSy, "\x6E", 0}, {"\\cdot", kSy, "\x01", 0}, {"\\ast", kSy, "\x03", 0},
    {"\\times", kSy, "\x02", 0}, {"\\star", kMi, "\x3F", 0},
    // relations; \notin is \not\in, the zero-width slash over the sign
    {"\\propto", kSy, "\x2F", 0}, {"\\sqsubseteq", kSy, "\x76", 0}, {"\\sqsupseteq", kSy, "\x77", 0},
    {"\\parallel", kSy, "\x6B", 0}, {"\\mid", kSy, "\x6A", 0}, {"\\dashv", kSy, "\x61", 0},
    {"\\vdash", kSy, "\x60", 0}, {"\\leq", kSy, "\x14", 0}, {"\\le", kSy, "\x14", 0},
    {"\\geq", kSy, "\x15", 0}, {"\\ge", kSy, "\x15", 0}, {"\\lt", kMi, "\x3C", 0},
    {"\\gt", kMi, "\x3E", 0}, {"\\succ", kSy, "\x1F", 0}, {"\\prec", kSy, "\x1E", 0},
    {"\\approx", kSy, "\x19", 0}, {"\\succeq", kSy, "\x17", 0}, {"\\preceq", kSy, "\x16", 0},
    {"\\supset", kSy, "\x1B", 0}, {"\\subset", kSy, "\x1A", 0}, {"\\supseteq", kSy, "\x13", 0},
    {"\\subseteq", kSy, "\x12", 0}, {"\\in", kSy, "\x32", 0}, {"\\ni", kSy, "\x33", 0},
    {"\\notin", kSy, "\x36\x32", 0}, {"\\owns", kSy, "\x33", 0}, {"\\gg", kSy, "\x1D", 0},
    {"\\ll", kSy, "\x1C", 0}, {"\\sim", kSy, "\x18", 0}, {"\\simeq", kSy, "\x27", 0},
    {"\\perp", kSy, "\x3F", 0}, {"\\equiv", kSy, "\x11", 0}, {"\\asymp", kSy, "\x10", 0},
    {"\\smile", kMi, "\x5E", 0}, {"\\frown", kMi, "\x5F", 0}, {"\\notChar", kSy, "\x36", 0},
    {"\\therefore", kMsa, "\x29", 0}, {"\\because", kMsa, "\x2A", 0},
    // arrows; \mapsto is the zero-width bar before the arrow
    {"\\Leftrightarrow", kSy, "\x2C", 0}, {"\\Leftarrow", kSy, "\x28", 0}, {"\\Rightarrow", kSy, "\x29", 0},
    {"\\leftrightarrow", kSy, "\x24", 0}, {"\\leftarrow", kSy, "\x20", 0}, {"\\gets", kSy, "\x20", 0},
    {"\\rightarrow", kSy, "\x21", 0}, {"\\to", kSy, "\x21", 0}, {"\\mapsto", kSy, "\x37\x21", 0},
    {"\\leftharpoonup", kMi, "\x28", 0}, {"\\leftharpoondown", kMi, "\x29", 0},
    {"\\rightharpoonup", kMi, "\x2A", 0}, {"\\rightharpoondown", kMi, "\x2B", 0},
    {"\\nearrow", kSy, "\x25", 0}, {"\\searrow", kSy, "\x26", 0}, {"\\nwarrow", kSy, "\x2D", 0},
    {"\\swarrow", kSy, "\x2E", 0}, {"\\rightleftharpoons", kMsa, "\x0A", 0},
    // punctuation
    {"\\ldotp", kMi, "\x3A", 0}, {"\\cdotp", kSy, "\x01", 0}, {"\\colon", kRm, "\x3A", 0},
    // delimiters at their text size
    {"(", kRm, "(", 0}, {")", kRm, ")", 0}, {"[", kRm, "[", 0}, {"]", kRm, "]", 0},
    {"<", kMi, "\x3C", 0}, {">", kMi, "\x3E", 0}, {"/", kMi, "\x3D", 0}, {"|", kSy, "\x6A", 0},
    {"\\lmoustache", kEx, "\x7A", 0}, {"\\rmoustache", kEx, "\x7B", 0}, {"\\lgroup", kRm, "(", 0},
    {"\\rgroup", kRm, ")", 0}, {"\\arrowvert", kSy, "\x6A", 0}, {"\\Arrowvert", kSy, "\x6B", 0},
    {"\\bracevert", kEx, "\x3E", 0}, {"\\Vert", kSy, "\x6B", 0}, {"\\|", kSy, "\x6B", 0},
    {"\\vert", kSy, "\x6A", 0}, {"\\lvert", kSy, "\x6A", 0}, {"\\rvert", kSy, "\x6A", 0},
    {"\\lVert", kSy, "\x6B", 0}, {"\\rVert", kSy, "\x6B", 0}, {"\\uparrow", kSy, "\x22", 0}, {"\\downarrow", kSy, "\x23", 0},
    {"\\updownarrow", kSy, "\x6C", 0}, {"\\Uparrow", kSy, "\x2A", 0}, {"\\Downarrow", kSy, "\x2B", 0},
    {"\\Updownarrow", kSy, "\x6D", 0}, {"\\rangle", kSy, "\x69", 0}, {"\\langle", kSy, "\x68", 0},
    {"\\rbrace", kSy, "\x67", 0}, {"\\lbrace", kSy, "\x66", 0}, {"\\}", kSy, "\x67", 0},
    {"\\{", kSy, "\x66", 0}, {"\\rceil", kSy, "\x65", 0}, {"\\lceil", kSy, "\x64", 0},
    {"\\rfloor", kSy, "\x63", 0}, {"\\lfloor", kSy, "\x62", 0}, {"\\lbrack", kRm, "[", 0},
    {"\\rbrack", kRm, "]", 0},
};
// clang-format on

// TeX's joins: \joinrel is -3mu (167 thousandths), thin spaces between dots 3mu; the widths are
// the fonts' (minus and = 778, arrows 1000, hooks and dots 278, triangles 500). Joined shafts
// overlap by less than a pixel at text sizes, where hinting opens a gap: a further minus or =
// lies over each join, inside the shaft TeX draws, so the ink is TeX's.
using Places = std::array<TexGlyphPlace, 4>;
constexpr Places kNotEqual = {{{kSy, 0x36, 0, 0}, {kRm, 0x3D, 0, 0}}};
constexpr Places kLowDots = {{{kMi, 0x3A, 0, 0}, {kMi, 0x3A, 444, 0}, {kMi, 0x3A, 889, 0}}};
constexpr Places kCentredDots = {{{kSy, 0x01, 0, 0}, {kSy, 0x01, 444, 0}, {kSy, 0x01, 889, 0}}};

// one symbol after another in rows, laid out by hand
// clang-format off
constexpr TexCompositeSymbol kComposites[] = {
    {"\\longrightarrow", {{{kSy, 0x00, 0, 0}, {kSy, 0x00, 292, 0}, {kSy, 0x21, 611, 0}}}, 3, 1611},
    {"\\longleftarrow", {{{kSy, 0x20, 0, 0}, {kSy, 0x00, 542, 0}, {kSy, 0x00, 833, 0}}}, 3, 1611},
    {"\\longleftrightarrow", {{{kSy, 0x20, 0, 0}, {kSy, 0x00, 528, 0}, {kSy, 0x21, 833, 0}}}, 3, 1833},
    {"\\Longrightarrow", {{{kRm, 0x3D, 0, 0}, {kRm, 0x3D, 306, 0}, {kSy, 0x29, 611, 0}}}, 3, 1611},
    {"\\Longleftarrow", {{{kSy, 0x28, 0, 0}, {kRm, 0x3D, 528, 0}, {kRm, 0x3D, 833, 0}}}, 3, 1611},
    {"\\Longleftrightarrow", {{{kSy, 0x28, 0, 0}, {kRm, 0x3D, 528, 0}, {kSy, 0x29, 833, 0}}}, 3, 1833},
    // the same with a thick space (5mu) on either side
    {"\\implies", {{{kRm, 0x3D, 278, 0}, {kRm, 0x3D, 584, 0}, {kSy, 0x29, 889, 0}}}, 3, 2167},
    {"\\iff", {{{kSy, 0x28, 278, 0}, {kRm, 0x3D, 806, 0}, {kSy, 0x29, 1111, 0}}}, 3, 2389},
    // the shaft starts under the bar, where it cannot show
    {"\\longmapsto", {{{kSy, 0x37, 0, 0}, {kSy, 0x00, -27, 0}, {kSy, 0x00, 292, 0}, {kSy, 0x21, 611, 0}}}, 4, 1611},
    {"\\hookrightarrow", {{{kMi, 0x2C, 0, 0}, {kSy, 0x00, 47, 0}, {kSy, 0x21, 111, 0}}}, 3, 1111},
    {"\\hookleftarrow", {{{kSy, 0x20, 0, 0}, {kSy, 0x00, 266, 0}, {kMi, 0x2D, 833, 0}}}, 3, 1111},
    {"\\bowtie", {{{kMi, 0x2E, 0, 0}, {kMi, 0x2F, 333, 0}}}, 2, 833},
    // a second = reaches into the bar, closing the hair TeX leaves between them
    {"\\models", {{{kSy, 0x6A, 0, 0}, {kRm, 0x3D, 80, 0}, {kRm, 0x3D, 111, 0}}}, 3, 889},
    {"\\ne", kNotEqual, 2, 778},
    {"\\neq", kNotEqual, 2, 778},
    // \sim over =, half a point apart and half a point lowered; = with a dot 2pt above it
    {"\\cong", {{{kSy, 0x18, 0, 267}, {kRm, 0x3D, 0, -50}}}, 2, 778},
    {"\\doteq", {{{kRm, 0x3D, 0, 0}, {kRm, 0x2E, 250, 567}}}, 2, 778},
    {"\\ldots", kLowDots, 3, 1167},
    {"\\dots", kLowDots, 3, 1167},
    {"\\dotsc", kLowDots, 3, 1167},
    {"\\dotso", kLowDots, 3, 1167},
    {"\\cdots", kCentredDots, 3, 1167},
    {"\\dotsb", kCentredDots, 3, 1167},
    {"\\dotsm", kCentredDots, 3, 1167},
    {"\\dotsi", kCentredDots, 3, 1167},
    // periods 4pt apart; falling from 7pt to 1pt, 2mu apart, with 1mu on either side
    {"\\vdots", {{{kRm, 0x2E, 0, 0}, {kRm, 0x2E, 0, 400}, {kRm, 0x2E, 0, 800}}}, 3, 278},
    {"\\ddots", {{{kRm, 0x2E, 56, 700}, {kRm, 0x2E, 444, 400}, {kRm, 0x2E, 833, 100}}}, 3, 1167},
};
// clang-format on

template <class Entry, size_t N>
const Entry* FindByName(const Entry (&table)[N], std::string_view name)
{
    const auto found = std::find_if(std::begin(table), std::end(table), [&](const Entry& e) { return e.Name == name; });
    return found == std::end(table) ? nullptr : &*found;
}

}  // namespace

std::string_view TexFontName(TexFontId font)
{
    switch (font) {
    case Roman: return "cmr10";
    case MathItalic: return "cmmi10";
    case Symbols: return "cmsy10";
    case Extension: return "cmex10";
    case AmsA: return "msam10";
    case AmsB: return "msbm10";
    }
    return "cmr10";
}

const TexSymbolGlyph* FindTexSymbolGlyph(std::string_view name) { return FindByName(kGlyphs, name); }

std::string TexSymbolText(const TexSymbolGlyph& symbol, bool display)
{
    if (display && symbol.DisplayPosition != 0)
        return std::string(1, static_cast<char>(TexFontByte(symbol.DisplayPosition)));
    std::string text;
    for (const char position : symbol.Positions)
        text += static_cast<char>(TexFontByte(static_cast<unsigned char>(position)));
    return text;
}

const TexCompositeSymbol* FindTexCompositeSymbol(std::string_view name) { return FindByName(kComposites, name); }

std::string TexPlaceText(const TexGlyphPlace& place)
{
    return std::string(1, static_cast<char>(TexFontByte(place.Position)));
}

std::span<const TexSymbolGlyph> TexSymbolGlyphs() { return kGlyphs; }

std::span<const TexCompositeSymbol> TexCompositeSymbols() { return kComposites; }
