/*
 * Turns the text of MathML's token elements, space widths and colour names into pieces of TeX.
 * TokenTex is the main path: it collapses the blanks, looks up the alphabet command, then goes
 * either word by word through WordTex or character by character through CharactersTex and
 * CharacterTex. Both routes join their pieces with AppendTex, which keeps a control word from
 * swallowing the letter after it. TextTex, SpaceTex and HtmlColor stand apart from that path. The
 * functions share nothing but constant tables, and an empty result means there is nothing to
 * write.
 */
#include "mathtree/mathml_token_tex.h"

#include "mathtree/math_symbols.h"
#include "mathtree/utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace {

constexpr std::string_view kFunctionNames[] = {
    "sin",  "cos",  "tan", "cot", "sec", "csc", "arcsin", "arccos", "arctan", "sinh",   "cosh",
    "tanh", "coth", "log", "ln",  "lg",  "exp", "dim",    "ker",    "arg",    "deg",    "hom",
    "det",  "gcd",  "lim", "max", "min", "sup", "inf",    "Pr",     "liminf", "limsup",
};

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The alphabet command of a mathvariant; empty for the letters' own shape.
std::string_view AlphabetOf(std::string_view variant)
{
    // Several variants share one command: script and bold-script both give \mathcal, for example.
    // An unknown name falls through to the empty view, the same answer as for no variant.
    constexpr std::pair<std::string_view, std::string_view> kAlphabets[] = {
        {"normal", "\\mathrm"},
        {"bold", "\\mathbf"},
        {"italic", "\\mathit"},
        {"bold-italic", "\\boldsymbol"},
        {"double-struck", "\\mathbb"},
        {"script", "\\mathcal"},
        {"bold-script", "\\mathcal"},
        {"fraktur", "\\mathfrak"},
        {"bold-fraktur", "\\mathfrak"},
        {"sans-serif", "\\mathsf"},
        {"bold-sans-serif", "\\mathsf"},
        {"sans-serif-italic", "\\mathsf"},
        {"sans-serif-bold-italic", "\\mathsf"},
        {"monospace", "\\mathtt"},
    };
    for (const auto& [name, command] : kAlphabets) {
        if (name == variant)
            return command;
    }
    return {};
}

// The letters of Unicode's mathematical alphabets as TeX's alphabet commands: 𝐱 is \mathbf{x}.
std::string AlphanumericTex(char32_t c)
{
    // One entry for each run of 52 letters from U+1D400 on, A to Z and then a to z. The index is
    // offset / 52, so the entries must stay in Unicode's order with none left out.
    constexpr std::string_view kStyles[] = {"\\mathbf",   "\\mathit", "\\boldsymbol", "\\mathcal", "\\mathcal",
                                            "\\mathfrak", "\\mathbb", "\\mathfrak",   "\\mathsf",  "\\mathsf",
                                            "\\mathsf",   "\\mathsf", "\\mathtt"};
    // These double-struck capitals lie outside the block at U+1D400, which has holes in their
    // places, so the arithmetic below can't reach them.
    constexpr std::pair<char32_t, char> kLetterlike[] = {{0x211D, 'R'}, {0x2115, 'N'}, {0x2124, 'Z'}, {0x211A, 'Q'},
                                                         {0x2102, 'C'}, {0x210D, 'H'}, {0x2119, 'P'}};
    for (const auto& [letterlike, letter] : kLetterlike) {
        if (c == letterlike)
            return "\\mathbb{" + std::string(1, letter) + "}";
    }
    if (c >= 0x1D400 && c < 0x1D400 + 52 * std::size(kStyles)) {
        // U+1D431, for example, has offset 49: 49 / 52 picks style 0, \mathbf, and within is 49,
        // which gives 'a' + 23, the letter x.
        const char32_t offset = c - 0x1D400;
        const char32_t within = offset % 52;
        const char letter = static_cast<char>(within < 26 ? 'A' + within : 'a' + within - 26);
        return std::string(kStyles[offset / 52]) + "{" + std::string(1, letter) + "}";
    }
    if (c >= 0x1D7CE && c <= 0x1D7FF)  // the digits: bold, double-struck, sans, sans bold, monospace
        return "\\mathbf{" + std::string(1, static_cast<char>('0' + (c - 0x1D7CE) % 10)) + "}";
    return {};
}

std::string Collapsed(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (space && (out.empty() || out.back() == ' '))
            continue;
        out += space ? ' ' : c;
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::string CharactersTex(std::string_view text)
{
    std::string out;
    for (size_t pos = 0; pos < text.size();)
        AppendTex(out, CharacterTex(NextCharacter(text, pos)));
    return out;
}

std::optional<double> EmOf(std::string_view width)
{
    // The named widths count eighteenths of an em, TeX's mu. The negative forms are the same names
    // behind an eight-letter prefix, so negativethinmathspace is -3/18 em.
    constexpr std::pair<std::string_view, double> kNamed[] = {
        {"veryverythinmathspace", 1}, {"verythinmathspace", 2},  {"thinmathspace", 3},          {"mediummathspace", 4},
        {"thickmathspace", 5},        {"verythickmathspace", 6}, {"veryverythickmathspace", 7},
    };
    const bool negative = width.starts_with("negative");
    const std::string_view name = negative ? width.substr(8) : width;
    for (const auto& [spaceName, eighteenths] : kNamed) {
        if (spaceName == name)
            return (negative ? -eighteenths : eighteenths) / 18;
    }
    const std::string text(width);
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(number))
        return std::nullopt;
    // What strtod leaves over is the unit and must match a table entry exactly: "8px" is 8 / 16 =
    // 0.5 em, a bare number counts as em, and "50%" gives nullopt.
    const std::string_view unit = std::string_view(text).substr(static_cast<size_t>(end - text.c_str()));
    constexpr std::pair<std::string_view, double> kUnits[] = {{"em", 1},      {"ex", 0.43},     {"px", 1.0 / 16},
                                                              {"pt", 0.1},    {"mu", 1.0 / 18}, {"in", 7.2},
                                                              {"cm", 2.8346}, {"mm", 0.28346},  {"", 1}};
    for (const auto& [unitName, em] : kUnits) {
        if (unitName == unit)
            return number * em;
    }
    return std::nullopt;
}

}  // namespace

std::string CharacterTex(char32_t c)
{
    if (c == 0x2061 || c == 0x2062 || c == 0x2063 || c == 0x2064 || c == 0x200B || c == ' ' || c == '\n' || c == '\t' ||
        c == '\r')
        return {};
    constexpr std::pair<char32_t, std::string_view> kSpaces[] = {{0xA0, "\\ "},   {0x2002, "\\ "}, {0x2003, "\\quad"},
                                                                 {0x2009, "\\,"}, {0x205F, "\\:"}, {0x2005, "\\;"}};
    for (const auto& [space, tex] : kSpaces) {
        if (space == c)
            return std::string(tex);
    }
    // The order sets the preference: a symbol's own command first, then an alphabet command, and
    // last the character itself in UTF-8, so one that neither lookup knows still reaches the
    // output.
    if (const MathSymbol* symbol = SymbolOfCharacter(c))
        return std::string(symbol->Tex);
    if (std::string alphanumeric = AlphanumericTex(c); !alphanumeric.empty())
        return alphanumeric;
    return Utf8Of(c);
}

// A word of letters: a function name TeX knows, else upright letters.
std::string WordTex(MathMlToken token, const std::string& word, std::string_view alphabet)
{
    // The function name is tried before anything else, so "sin" gives \sin even as an operator or
    // in bold. "foo" gives \operatorname{foo} as an operator and \mathbf{foo} as a bold
    // identifier.
    if (std::find(std::begin(kFunctionNames), std::end(kFunctionNames), word) != std::end(kFunctionNames))
        return "\\" + word;
    if (token == MathMlToken::Operator)
        return "\\operatorname{" + word + "}";
    return std::string(alphabet.empty() ? "\\mathrm" : alphabet) + "{" + word + "}";
}

bool IsWords(std::string_view text)
{
    return text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ ") == std::string_view::npos;
}

std::string TokenTex(MathMlToken token, std::string_view rawText, std::string_view variant)
{
    const std::string text = Collapsed(rawText);
    if (text.empty())
        return {};
    const std::string_view alphabet = AlphabetOf(variant);
    const auto single = SingleCharacter(text);
    // A single letter isn't a word here, so it can keep its italic shape. Words are set apart by
    // \, because TeX math ignores blanks: the identifier "a bc" gives \mathrm{a}\,\mathrm{bc}.
    if (token != MathMlToken::Number && !single && IsWords(text)) {
        std::string out;
        for (size_t start = 0; start < text.size();) {
            const size_t end = std::min(text.find(' ', start), text.size());
            AppendTex(out, (out.empty() ? "" : "\\,") + WordTex(token, text.substr(start, end - start), alphabet));
            start = end + 1;
        }
        return out;
    }
    std::string tex = CharactersTex(text);
    // a single <mi> is italic by itself, yet a capital Greek letter is meant upright as TeX sets it
    if (token == MathMlToken::Identifier && single && *single >= 0x0391 && *single <= 0x03A9 && variant == "italic")
        return tex.starts_with("\\") ? "\\var" + tex.substr(1) : tex;
    // An identifier of one character is italic without any command, so "italic" adds nothing to
    // it; a number, or a longer identifier such as "x1", does get \mathit.
    if (alphabet.empty() || (token == MathMlToken::Identifier && single && variant == "italic"))
        return tex;
    if (token == MathMlToken::Identifier && single && variant == "normal" && !IsAsciiLetter(*single))
        return tex;
    return std::string(alphabet) + "{" + tex + "}";
}

std::string TextTex(std::string_view rawText, std::string_view variant)
{
    std::string text;
    for (size_t pos = 0; pos < rawText.size();) {
        const char32_t c = NextCharacter(rawText, pos);
        const bool space = c == '\t' || c == '\n' || c == '\r' || c == ' ';
        // Unlike in Collapsed, a space at either end is kept, since it parts the words from the
        // maths beside them.
        if (space && !text.empty() && text.back() == ' ')
            continue;
        // These characters are special in TeX text and need a backslash: "50%" comes out as
        // \text{50\%}.
        if (c == '#' || c == '$' || c == '%' || c == '&' || c == '_' || c == '{' || c == '}')
            text += '\\';
        if (c == '\\' || c == '~' || c == '^' || c < 0x20)
            continue;  // TeX's text has no plain form of these
        AppendUtf8(text, space ? U' ' : c);
    }
    if (text.empty())
        return {};
    if (text == " ")
        return "\\ ";
    const std::string_view command = variant == "bold" ? "\\textbf" : variant == "italic" ? "\\textit" : "\\text";
    return std::string(command) + "{" + text + "}";
}

std::string SpaceTex(std::string_view width)
{
    const auto em = EmOf(width);
    if (!em || std::abs(*em) < 0.01)
        return {};
    constexpr std::pair<double, std::string_view> kSpaces[] = {{3.0 / 18, "\\,"},  {4.0 / 18, "\\:"}, {5.0 / 18, "\\;"},
                                                               {-3.0 / 18, "\\!"}, {1, "\\quad"},     {2, "\\qquad"}};
    for (const auto& [amount, tex] : kSpaces) {
        // The named spaces lie at least 1/18 em apart, about 0.056, so a tolerance of 0.01 lets
        // the rounded "0.1667em" find \, without two entries competing.
        if (std::abs(*em - amount) < 0.01)
            return std::string(tex);
    }
    char text[48];
    // The width's size lies between 0.01 and 100 here, where %.3g writes no exponent; TeX could
    // not read one in a length.
    std::snprintf(text, sizeof text, "\\hspace{%.3gem}", std::clamp(*em, -100.0, 100.0));
    return text;
}

std::string HtmlColor(std::string_view color)
{
    constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"black", "000000"},  {"white", "FFFFFF"},  {"red", "FF0000"},  {"lime", "00FF00"},    {"blue", "0000FF"},
        {"yellow", "FFFF00"}, {"aqua", "00FFFF"},   {"cyan", "00FFFF"}, {"fuchsia", "FF00FF"}, {"magenta", "FF00FF"},
        {"silver", "C0C0C0"}, {"gray", "808080"},   {"grey", "808080"}, {"maroon", "800000"},  {"olive", "808000"},
        {"green", "008000"},  {"purple", "800080"}, {"teal", "008080"}, {"navy", "000080"},    {"orange", "FFA500"},
    };
    for (const auto& [name, hex] : kNames) {
        if (name == color)
            return std::string(hex);
    }
    const auto isHex = [](std::string_view digits) {
        return std::all_of(digits.begin(), digits.end(),
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    };
    if (!color.starts_with('#') || !isHex(color.substr(1)))
        return {};
    std::string hex;
    if (color.size() == 4) {
        // Each digit of the short form is doubled: #F0a gives FF00aa, which the last step turns
        // into FF00AA.
        for (const char c : color.substr(1))
            hex += std::string(2, c);
    } else if (color.size() == 7) {
        hex = color.substr(1);
    }
    std::transform(hex.begin(), hex.end(), hex.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    return hex;
}

void AppendTex(std::string& out, std::string_view piece)
{
    if (piece.empty())
        return;
    // no control word is longer than this; a longer run of letters ends none
    constexpr size_t kLongestWord = 32;
    // Walks back over the letters at the end of out to see whether a backslash starts them. The
    // limit keeps the cost of this search fixed, however long the output has grown.
    size_t start = out.size();
    while (start > 0 && out.size() - start <= kLongestWord && IsAsciiLetter(static_cast<unsigned char>(out[start - 1])))
        --start;
    const bool endsInWord =
        start < out.size() && start > 0 && out[start - 1] == '\\' && out.size() - start <= kLongestWord;
    // Only a letter would be read as part of the control word: "\alpha" and "x" need the space,
    // while a digit, brace or backslash ends the word by itself.
    if (endsInWord && IsAsciiLetter(static_cast<unsigned char>(piece[0])))
        out += ' ';
    out += piece;
}
