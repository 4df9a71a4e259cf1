/*
 * Converts a MathML element tree to TeX by recursive descent. ReadMathMlAsTex parses the text with
 * a depth limit, hands the root to TexOfMathMl and reports unreadable or blank input as an error.
 * Element adds the colour around what Uncoloured returns; Uncoloured picks a converter by element
 * name, and the converters come back to Element for their parts. Rows, fences and accents are
 * recognised from the characters of their tokens, because TeX has commands of its own for them.
 * The converter holds no state, so each fragment depends only on its element and what is inside
 * it.
 */
#include "mathtree/mathml_reader.h"

#include "mathtree/math_marks.h"
#include "mathtree/mathml_token_tex.h"
#include "mathtree/utf8.h"
#include "mathtree/xml_elements.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace {

// Deep enough for any formula a program writes, shallow enough that the TeX it becomes stays
// within the TeX reader's nesting.
constexpr int kMaxDepth = 40;

using Elements = std::vector<const XmlElement*>;

// Text between elements is dropped, so positions count elements alone: in an msub, 1 is the
// subscript even when the source is indented. The pointers refer into the element, which must
// outlive the list.
Elements ElementsOf(const XmlElement& element)
{
    Elements elements;
    for (const XmlElement& child : element.Children) {
        if (!child.IsText())
            elements.push_back(&child);
    }
    return elements;
}

// The fallback stands in only when there is no value; an empty value is passed on as empty.
std::string AttributeOr(const XmlElement& element, std::string_view name, std::string_view fallback = {})
{
    return element.Attribute(name).value_or(std::string(fallback));
}

bool IsLargeOperatorCharacter(char32_t c)
{
    return c == 0x2211 || c == 0x220F || c == 0x2210 || (c >= 0x222B && c <= 0x2233) || c == 0x22C0 || c == 0x22C1 ||
           c == 0x22C2 || c == 0x22C3 || c == 0x2A00 || c == 0x2A01 || c == 0x2A02;
}

// TeX sets the scripts of these beside the sign by default, so UnderOver has to add \limits.
bool IsIntegral(char32_t c) { return c >= 0x222B && c <= 0x2233; }

// The one character of an <mo> (or an <mi>, as some tools write brackets and accents).
std::optional<char32_t> TokenCharacter(const XmlElement& element)
{
    if (element.Name != "mo" && element.Name != "mi" && element.Name != "mtext")
        return std::nullopt;
    // Blanks go first, so a bracket written on a line of its own still counts as one character.
    std::string text = element.AllText();
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }),
               text.end());
    return SingleCharacter(text);
}

// The bars are in this list and in the closing one, since the same character stands on both sides.
bool IsOpening(char32_t c)
{
    return c == '(' || c == '[' || c == '{' || c == 0x27E8 || c == 0x2329 || c == 0x230A || c == 0x2308 || c == '|' ||
           c == 0x2016;
}
bool IsClosing(char32_t c)
{
    return c == ')' || c == ']' || c == '}' || c == 0x27E9 || c == 0x232A || c == 0x230B || c == 0x2309 || c == '|' ||
           c == 0x2016;
}

// The TeX spelling of a bracket character for \left and \right.
std::string DelimiterTex(std::optional<char32_t> c)
{
    // "." is what \left and \right take for an invisible delimiter, so a missing bracket still
    // leaves the pair balanced.
    if (!c)
        return ".";
    // The delimiter table holds only the 0x27E8 and 0x27E9 angle brackets, so the other pair is
    // mapped to them before the lookup.
    const char32_t normal = *c == 0x2329 ? 0x27E8 : *c == 0x232A ? 0x27E9 : *c;
    if (const MathDelimiter* delimiter = DelimiterOfCharacter(normal))
        return std::string(delimiter->Tex);
    return ".";
}

// The marks that accents are written with beside the ones the accent table names.
char32_t AccentMark(char32_t c)
{
    // Each pair leads to the character the accent table is keyed by: 0x02C6 and the combining
    // 0x0302 both become '^', which finds \hat or \widehat.
    constexpr std::pair<char32_t, char32_t> kSame[] = {
        {0x02C6, '^'},    {0x0302, '^'},    {0x02DC, '~'}, {0x0303, '~'},    {0x203E, 0x00AF},
        {0x0305, 0x00AF}, {0x2015, 0x00AF}, {0x0332, '_'}, {0x20D7, 0x2192}, {0x0307, 0x02D9},
        {0x0308, 0x00A8}, {0x0301, 0x00B4}, {0x0300, '`'}, {0x0306, 0x02D8}, {0x030C, 0x02C7},
        {0x030A, 0x02DA}, {0x2212, 0x00AF}, {'-', 0x00AF}, {0x2014, 0x00AF},
    };
    for (const auto& [mark, same] : kSame) {
        if (mark == c)
            return same;
    }
    return c;
}

bool ZeroThickness(const XmlElement& fraction)
{
    const std::string thickness = AttributeOr(fraction, "linethickness");
    char* end = nullptr;
    const double value = std::strtod(thickness.c_str(), &end);
    // A missing or unreadable thickness parses nothing, leaves end at the start and keeps the bar;
    // "0pt" parses as 0 and drops it.
    return end != thickness.c_str() && value == 0;
}

// Searches at any depth, so a fraction inside an mrow makes its surroundings tall as well.
bool HasTallPart(const XmlElement& element)
{
    if (element.Name == "mfrac" || element.Name == "mtable" || element.Name == "munderover")
        return true;
    return std::any_of(element.Children.begin(), element.Children.end(),
                       [](const XmlElement& child) { return !child.IsText() && HasTallPart(child); });
}

// No bracket inside closes before it opens, so the row's first and last brackets are a pair.
bool Balanced(const Elements& inside)
{
    // In "(a)+(b)" the inside is "a)+(b": the depth falls to -1 at the first ')', and the row is
    // written without pairing its outer brackets. Bars are skipped because they do not show which
    // way they face. An opening bracket left open inside does not fail the test.
    int depth = 0;
    for (const XmlElement* element : inside) {
        const auto c = TokenCharacter(*element);
        if (!c || *c == '|' || *c == 0x2016)
            continue;
        depth += IsOpening(*c) ? 1 : IsClosing(*c) ? -1 : 0;
        if (depth < 0)
            return false;
    }
    return true;
}

// A piece of TeX that stands as one argument by itself: one character or one control word.
bool IsOneToken(const std::string& tex)
{
    if (SingleCharacter(tex))
        return true;
    // "\alpha" passes; "\alpha x" and "\mathrm{x}" do not, for the space and the braces are no
    // letters.
    return tex.size() > 1 && tex[0] == '\\' &&
           std::all_of(tex.begin() + 1, tex.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

std::string Braced(const std::string& tex) { return "{" + tex + "}"; }

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    for (size_t start = 0; start < text.size();) {
        // Clamping the missing position to the size ends the loop after the last word. Runs of
        // spaces give no empty words.
        const size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// A table's lines: at each inner boundary whether one is drawn (the last value holding for the
// boundaries after it), and whether a frame goes all round.
struct TableRules {
    // Entry 0 is the boundary between the first and second column, not the table's left edge.
    std::vector<bool> Columns;
    std::vector<bool> Rows;
    bool Frame = false;
};

// Dashed lines count too, and are written with the same rules as solid ones.
bool IsLine(const std::string& value) { return value == "solid" || value == "dashed"; }

std::vector<bool> LinesOf(const std::string& values)
{
    std::vector<bool> lines;
    // Words such as "none" are kept as false, so later values stay at their own boundary.
    for (const std::string& word : Words(values))
        lines.push_back(IsLine(word));
    return lines;
}

TableRules RulesOf(const XmlElement& table)
{
    return {LinesOf(AttributeOr(table, "columnlines")), LinesOf(AttributeOr(table, "rowlines")),
            IsLine(AttributeOr(table, "frame"))};
}

bool LineAt(const std::vector<bool>& lines, size_t boundary)
{
    // With "solid none", boundary 0 has a line and boundaries 1, 2 and 5 have none. The empty test
    // must come first, since size() - 1 would wrap around on an empty list.
    return !lines.empty() && lines[std::min(boundary, lines.size() - 1)];
}

// A frame counts because its left and right sides are vertical rules, which only an array preamble
// can hold.
bool HasColumnRules(const TableRules& rules)
{
    return rules.Frame || std::find(rules.Columns.begin(), rules.Columns.end(), true) != rules.Columns.end();
}

class TexOfMathMl {
public:
    std::string Element(const XmlElement& element)
    {
        std::string tex = Uncoloured(element);
        // mathcolor wins over color, which is read only when the first is absent.
        const std::string color = HtmlColor(AttributeOr(element, "mathcolor", AttributeOr(element, "color")));
        // An empty piece is left unwrapped, so a formula with nothing in it is still seen as blank
        // at the end.
        if (!color.empty() && !tex.empty())
            return "\\textcolor[HTML]{" + color + "}{" + tex + "}";
        return tex;
    }

private:
    std::string Uncoloured(const XmlElement& element)
    {
        const std::string& name = element.Name;
        const std::string variant = AttributeOr(element, "mathvariant");
        if (name == "mi")
            return TokenTex(MathMlToken::Identifier, element.AllText(), variant);
        if (name == "mn")
            return TokenTex(MathMlToken::Number, element.AllText(), variant);
        if (name == "mo")
            return TokenTex(MathMlToken::Operator, element.AllText(), variant);
        if (name == "mtext")
            return TextTex(element.AllText(), variant);
        if (name == "ms")
            return TextTex("\"" + element.AllText() + "\"", variant);
        if (name == "mspace")
            return SpaceTex(AttributeOr(element, "width"));
        if (name == "mfrac")
            return Fraction(element);
        // A square root takes all its children as one row, while mroot has fixed places for
        // radicand and index.
        if (name == "msqrt")
            return "\\sqrt" + Braced(Row(ElementsOf(element)));
        if (name == "mroot")
            return Root(element);
        if (name == "msub" || name == "msup" || name == "msubsup")
            return Scripts(element);
        if (name == "munder" || name == "mover" || name == "munderover")
            return UnderOver(element);
        if (name == "mmultiscripts")
            return Multiscripts(element);
        if (name == "mtable")
            return Table(element, "");
        if (name == "mfenced")
            return Fenced(element);
        if (name == "mphantom")
            return "\\phantom" + Braced(Row(ElementsOf(element)));
        if (name == "semantics")
            return Semantics(element);
        // Only the first child is written; the others are alternatives to it.
        if (name == "maction")
            return Part(element, 0);
        // These give nothing instead of falling through to Row, which would put annotation text
        // into the formula. An empty result for "none" also marks an absent script for
        // WithScripts.
        if (name == "annotation" || name == "annotation-xml" || name == "none" || name == "mprescripts" ||
            name == "mglyph")
            return {};
        // math, mrow, mstyle, mpadded, menclose, merror and any element MathML does not name
        return Row(ElementsOf(element));
    }

    std::string Part(const XmlElement& element, size_t index)
    {
        const Elements parts = ElementsOf(element);
        // A missing part reads as empty, so an msup with one child becomes its base alone.
        return index < parts.size() ? Element(*parts[index]) : std::string();
    }

    // A row's children, brackets around a matrix or a tall body becoming their TeX forms.
    std::string Row(const Elements& elements)
    {
        // Two elements at least, so the first and last differ and the range between them is valid.
        if (elements.size() >= 2) {
            const auto open = TokenCharacter(*elements.front());
            const auto close = TokenCharacter(*elements.back());
            const bool closed = close && IsClosing(*close);
            // Without a closing bracket the last element belongs to the inside.
            const Elements inside(elements.begin() + 1, elements.end() - (closed ? 1 : 0));
            // Only '{' may stand without a partner, as it does before a list of cases; other lone
            // brackets are written as ordinary tokens.
            if (open && IsOpening(*open) && (closed || *open == '{') && Balanced(inside))
                return Bracketed(*elements.front(), inside, closed ? close : std::nullopt);
        }
        std::string out;
        for (const XmlElement* element : elements)
            AppendTex(out, Element(*element));
        return out;
    }

    std::string Bracketed(const XmlElement& opening, const Elements& inside, std::optional<char32_t> close)
    {
        const std::optional<char32_t> open = TokenCharacter(opening);
        // a matrix environment has no column rules: a ruled table is an array in brackets
        if (inside.size() == 1 && inside[0]->Name == "mtable" && !HasColumnRules(RulesOf(*inside[0]))) {
            constexpr std::array<std::pair<std::array<char32_t, 2>, std::string_view>, 5> kMatrices = {{
                {{'(', ')'}, "pmatrix"},
                {{'[', ']'}, "bmatrix"},
                {{'{', '}'}, "Bmatrix"},
                {{'|', '|'}, "vmatrix"},
                {{0x2016, 0x2016}, "Vmatrix"},
            }};
            for (const auto& [pair, environment] : kMatrices) {
                // Both sides have to match. A table between '[' and ')' goes on to the \left and
                // \right form below.
                if (open == pair[0] && close == pair[1])
                    return Table(*inside[0], environment);
            }
            if (open == '{' && !close)
                return Table(*inside[0], "cases");
        }
        // A fraction without a bar in round brackets is a binomial, and \binom draws the brackets
        // itself: n over k gives \binom{n}{k}.
        if (inside.size() == 1 && inside[0]->Name == "mfrac" && ZeroThickness(*inside[0]) && open == '(' &&
            close == ')')
            return "\\binom" + Braced(Part(*inside[0], 0)) + Braced(Part(*inside[0], 1));
        std::string body;
        for (const XmlElement* element : inside)
            AppendTex(body, Element(*element));
        const bool tall =
            std::any_of(inside.begin(), inside.end(), [](const XmlElement* e) { return HasTallPart(*e); });
        // "(x)" stays as it is, while brackets around a fraction become \left( and \right) to grow
        // with it, unless the opening one says stretchy="false". A missing closing bracket needs
        // this form in any case, as only \right. can stand for it.
        if ((tall && AttributeOr(opening, "stretchy") != "false") || !close) {
            std::string out = "\\left" + DelimiterTex(open);
            AppendTex(out, body);
            AppendTex(out, "\\right" + DelimiterTex(close));
            return out;
        }
        // Both brackets are present here: Row tested the opening one and the branch above took the
        // missing closing one.
        std::string out = CharacterTex(*open);
        AppendTex(out, body);
        AppendTex(out, CharacterTex(*close));
        return out;
    }

    std::string Fraction(const XmlElement& element)
    {
        // \atop divides the whole group it stands in, so the braces keep it from taking in the
        // neighbours.
        if (ZeroThickness(element))
            return "{" + Part(element, 0) + " \\atop " + Part(element, 1) + "}";
        return "\\frac" + Braced(Part(element, 0)) + Braced(Part(element, 1));
    }

    std::string Root(const XmlElement& element)
    {
        const std::string index = Part(element, 1);
        // TeX ends the optional argument at the first ']', so an index holding brackets is hidden
        // in braces.
        const bool plain = index.find_first_of("[]") == std::string::npos;
        return "\\sqrt[" + (plain ? index : Braced(index)) + "]" + Braced(Part(element, 0));
    }

    std::string Base(const XmlElement& element, size_t index)
    {
        const std::string base = Part(element, index);
        // A script binds to one token: "x" can stay bare, but "x+1" needs braces or the script
        // would go to the 1 alone.
        return IsOneToken(base) ? base : Braced(base);
    }

    // An empty script is left out rather than written as empty braces: "x", "1" and "2" give
    // x_{1}^{2}, and without the "1" it is x^{2}.
    static std::string WithScripts(std::string base, const std::string& sub, const std::string& sup)
    {
        if (!sub.empty())
            base += "_" + Braced(sub);
        if (!sup.empty())
            base += "^" + Braced(sup);
        return base;
    }

    std::string Scripts(const XmlElement& element)
    {
        const bool hasSub = element.Name != "msup";
        const std::string sub = hasSub ? Part(element, 1) : std::string();
        // The superscript is the second child of an msup but the third of an msubsup.
        const std::string sup = element.Name == "msup"      ? Part(element, 1)
                                : element.Name == "msubsup" ? Part(element, 2)
                                                            : "";
        return WithScripts(Base(element, 0), sub, sup);
    }

    std::string UnderOver(const XmlElement& element)
    {
        const Elements parts = ElementsOf(element);
        if (parts.empty())
            return {};
        const bool under = element.Name != "mover";
        const bool over = element.Name != "munder";
        const XmlElement& base = *parts[0];
        const std::string underTex = under ? Part(element, 1) : std::string();
        // The upper part moves from place 1 in an mover to place 2 in an munderover, where the
        // lower part comes first.
        const std::string overTex = over ? Part(element, under ? 2 : 1) : std::string();
        const auto baseCharacter = TokenCharacter(base);
        const std::string baseTex = Base(element, 0);
        if (baseCharacter && IsLargeOperatorCharacter(*baseCharacter))
            return WithScripts(baseTex + (IsIntegral(*baseCharacter) ? "\\limits" : ""), underTex, overTex);
        // The braced spellings are tested as well because Base wraps an \overbrace with its
        // argument, which is more than one token.
        if (base.Name == "mo" || baseTex.starts_with("\\lim") || baseTex.starts_with("\\max") ||
            baseTex.starts_with("\\min") || baseTex.starts_with("\\sup") || baseTex.starts_with("\\inf") ||
            baseTex.starts_with("\\overbrace") || baseTex.starts_with("\\underbrace") ||
            baseTex.starts_with("{\\overbrace") || baseTex.starts_with("{\\underbrace"))
            return WithScripts(baseTex, underTex, overTex);
        if (element.Name != "munderover") {
            if (const auto accent = AccentOf(element, under))
                return *accent;
        }
        // Uses Part and not Base, since the braces are added below.
        std::string out = Part(element, 0);
        if (under)
            out = "\\underset" + Braced(underTex) + Braced(out);
        if (over)
            out = "\\overset" + Braced(overTex) + Braced(out);
        return out;
    }

    std::optional<std::string> AccentOf(const XmlElement& element, bool under)
    {
        const Elements parts = ElementsOf(element);
        if (parts.size() < 2)
            return std::nullopt;
        const auto mark = TokenCharacter(*parts[1]);
        if (!mark)
            return std::nullopt;
        const std::string base = Part(element, 0);
        const std::string stretchy = AttributeOr(*parts[1], "stretchy");
        // Without a stretchy attribute the base decides: "x" gives \hat{x}, while "x+1" gives
        // \widehat{x+1}. With one, only "true" asks for the wide form.
        const bool wide = stretchy.empty() ? !IsOneToken(base) : stretchy == "true";
        const MathAccent* accent = AccentOfCharacter(AccentMark(*mark), under, wide);
        // The table has no accent for this mark on this side, so the caller falls back as for any
        // other part.
        if (accent == nullptr)
            return std::nullopt;
        return std::string(accent->Tex) + Braced(base);
    }

    std::string Multiscripts(const XmlElement& element)
    {
        const Elements parts = ElementsOf(element);
        if (parts.empty())
            return {};
        std::string before, after = Base(element, 0);
        bool pre = false;
        // Scripts come in pairs of lower and upper, and mprescripts sends the pairs after it
        // before the base. X with a, b, mprescripts, c, none gives {}_{c}{X}_{a}^{b}.
        for (size_t i = 1; i < parts.size(); ++i) {
            if (parts[i]->Name == "mprescripts") {
                pre = true;
                continue;
            }
            const std::string sub = Element(*parts[i]);
            // A lower script with no partner must not take mprescripts as its upper one, or the
            // switch to the front would be lost.
            const std::string sup =
                i + 1 < parts.size() && parts[i + 1]->Name != "mprescripts" ? Element(*parts[++i]) : "";
            // Bracing what is already built lets a second pair follow: TeX refuses two subscripts
            // on one base. The front pairs hang on an empty group each for the same reason.
            if (pre)
                before += WithScripts("{}", sub, sup);
            else
                after = WithScripts(Braced(after), sub, sup);
        }
        return before + after;
    }

    std::string Table(const XmlElement& table, std::string_view environment)
    {
        const TableRules rules = RulesOf(table);
        std::string rows = rules.Frame ? "\\hline " : "";
        size_t columns = 0;
        size_t index = 0;
        for (const XmlElement* row : ElementsOf(table)) {
            Elements cells = ElementsOf(*row);
            if (row->Name == "mlabeledtr" && !cells.empty())
                cells.erase(cells.begin());  // the label, which TeX's matrices have no place for
            // A child that is no row is kept as a row of one cell.
            if (row->Name != "mtr" && row->Name != "mlabeledtr")
                cells = {row};
            // The row break goes between rows only; boundary index - 1 is the one just above this
            // row, and \hline has to follow the break.
            if (index > 0)
                rows += std::string(" \\\\ ") + (LineAt(rules.Rows, index - 1) ? "\\hline " : "");
            std::string line;
            for (size_t i = 0; i < cells.size(); ++i) {
                line += (i ? " & " : "") + (cells[i]->Name == "mtd" ? Row(ElementsOf(*cells[i])) : Element(*cells[i]));
            }
            rows += line;
            // Rows may differ in length; the widest sets how many columns the preamble declares.
            columns = std::max(columns, cells.size());
            ++index;
        }
        // \hline is allowed only after a row has ended, so the last row needs a break here.
        if (rules.Frame)
            rows += " \\\\ \\hline";
        std::string name(environment);
        std::string preamble;
        // Only a table without a given environment gets a preamble; the matrix environments take
        // none.
        if (name.empty()) {
            preamble = ArrayPreamble(AttributeOr(table, "columnalign"), rules, columns);
            name = preamble.empty() ? "matrix" : "array";
        }
        return "\\begin{" + name + "}" + (preamble.empty() ? "" : Braced(preamble)) + rows + "\\end{" + name + "}";
    }

    // An array's preamble, when the table aligns its columns otherwise than centred or rules them.
    static std::string ArrayPreamble(const std::string& aligns, const TableRules& rules, size_t columns)
    {
        std::vector<char> letters;
        for (const std::string& word : Words(aligns))
            letters.push_back(word == "left" ? 'l' : word == "right" ? 'r' : 'c');
        // True for an empty list too, so a table without columnalign and without column rules
        // becomes a plain matrix.
        const bool centred = std::all_of(letters.begin(), letters.end(), [](char c) { return c == 'c'; });
        if (centred && !HasColumnRules(rules))
            return {};
        // Reached only when there are column rules to draw; the columns still need a letter.
        if (letters.empty())
            letters.push_back('c');
        std::string preamble = rules.Frame ? "|" : "";
        // With "left right", lines "solid none" and three columns this gives l|rr: the last
        // alignment and the last line value hold for what follows. At least one column is written
        // even for a table without cells.
        for (size_t i = 0; i < std::max<size_t>(columns, 1); ++i) {
            if (i > 0 && LineAt(rules.Columns, i - 1))
                preamble += '|';
            preamble += letters[std::min(i, letters.size() - 1)];
        }
        return preamble + (rules.Frame ? "|" : "");
    }

    std::string Fenced(const XmlElement& element)
    {
        // Only the first character of the attribute is used; an empty one means no bracket and
        // ends as ".".
        const auto first = [](const std::string& text) -> std::optional<char32_t> {
            if (text.empty())
                return std::nullopt;
            size_t pos = 0;
            return NextCharacter(text, pos);
        };
        std::string separators = AttributeOr(element, "separators", ",");
        // Blanks are no separators, so a value made of spaces writes the parts with nothing
        // between them.
        separators.erase(std::remove(separators.begin(), separators.end(), ' '), separators.end());
        std::string body;
        size_t separator = 0;
        const Elements parts = ElementsOf(element);
        for (size_t i = 0; i < parts.size(); ++i) {
            if (i > 0 && !separators.empty()) {
                // The last separator repeats once the list runs out: ";," with four parts gives
                // a;b,c,d.
                size_t pos = std::min(separator, separators.size() - 1);
                AppendTex(body, CharacterTex(NextCharacter(separators, pos)));
                separator = pos;
            }
            AppendTex(body, Element(*parts[i]));
        }
        const auto open = first(AttributeOr(element, "open", "("));
        const auto close = first(AttributeOr(element, "close", ")"));
        // Unlike in Bracketed, the brackets take \left and \right whatever the height of the body.
        std::string out = "\\left" + DelimiterTex(open);
        AppendTex(out, body);
        AppendTex(out, "\\right" + DelimiterTex(close));
        return out;
    }

    // The presentation as it is laid out; its TeX annotation only when the presentation gives none.
    std::string Semantics(const XmlElement& element)
    {
        std::string presentation = Part(element, 0);
        if (!presentation.empty())
            return presentation;
        for (const XmlElement* part : ElementsOf(element)) {
            const std::string encoding = AttributeOr(*part, "encoding");
            // Annotations in other encodings are passed over, and the text is taken as TeX without
            // being converted.
            if (part->Name == "annotation" && (encoding == "application/x-tex" || encoding == "TeX" ||
                                               encoding == "LaTeX" || encoding == "application/x-latex"))
                return ValidUtf8(part->AllText());
        }
        return {};
    }
};

}  // namespace

std::variant<std::string, MathMlReadError> ReadMathMlAsTex(std::string_view text)
{
    // The limit holds for the parsed tree, and so also bounds the recursion of the converters.
    const XmlReadResult read = ReadXmlElement(text, "math", kMaxDepth);
    if (!read.Element)
        return MathMlReadError{"The MathML cannot be read: " + read.Error + "."};
    std::string tex = TexOfMathMl().Element(*read.Element);
    // An empty mrow gives an empty string and an error, so a caller that receives TeX has
    // something other than spaces.
    if (tex.find_first_not_of(' ') == std::string::npos)
        return MathMlReadError{"The MathML holds nothing to lay out."};
    return tex;
}
