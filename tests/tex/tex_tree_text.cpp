/*
 * Turns a parsed formula into the one-line text that the structure tables compare. TreeText joins
 * the texts of the atoms, AtomText adds class, limits and scripts around a nucleus, and an
 * overload of NucleusText prints each kind of nucleus, calling TreeText again for nested lists.
 * The recursion is therefore as deep as the formula. ParsedTree and ParseMessage put the parser in
 * front and give a string for both outcomes.
 */
#include "tex_tree_text.h"

#include "tex/tex_parser.h"

#include <QString>

namespace {

std::string Utf8(char32_t c) { return QString::fromUcs4(&c, 1).toStdString(); }

// The enumerator's value is the index, so the names must stand in the order of AtomClass. The
// first one is empty, which is why ordinary atoms show no prefix.
const char* ClassText(AtomClass c)
{
    constexpr const char* kNames[] = {"", "op:", "bin:", "rel:", "open:", "close:", "punct:", "inner:"};
    return kNames[static_cast<int>(c)];
}

// Indexed by value like the class names, so a delimiter added to the enum needs its text at the
// same place here.
const char* DelimiterText(Delimiter d)
{
    constexpr const char* kNames[] = {".", "(", ")", "[", "]", "{", "}", "|", "||", "<", ">",
                                      "lfloor", "rfloor", "lceil", "rceil", "/", "\\"};
    return kNames[static_cast<int>(d)];
}

std::string Braced(const MathList& list) { return "{" + TreeText(list) + "}"; }

// Prints the character and not the font byte, so a glyph that is missing from the fonts still
// shows.
std::string NucleusText(const SymbolNucleus& n) { return Utf8(n.glyph.unicode); }
std::string NucleusText(const WordNucleus& n) { return "word(" + n.text + ")"; }
std::string NucleusText(const GroupNucleus& n) { return Braced(n.body); }

std::string NucleusText(const FractionNucleus& n)
{
    std::string name = n.bar ? "frac" : "binom";
    // An unset style adds no letter; any set style other than Display prints as t.
    if (n.style)
        name = (*n.style == MathStyle::Display ? "d" : "t") + name;
    // For \binom{n}{k} this adds "()" to the name, giving binom()(n|k). Only the left side is
    // tested, so a lone right delimiter would not show.
    if (n.left != Delimiter::None)
        name += DelimiterText(n.left) + std::string(DelimiterText(n.right));
    return name + "(" + TreeText(n.numerator) + "|" + TreeText(n.denominator) + ")";
}

std::string NucleusText(const RadicalNucleus& n)
{
    return "sqrt" + (n.index ? "[" + TreeText(*n.index) + "]" : std::string()) + "(" + TreeText(n.radicand) + ")";
}

std::string NucleusText(const AccentNucleus& n)
{
    // The order must match the accent kinds, as the kind is the index.
    constexpr const char* kNames[] = {"bar", "overline", "hat", "widehat", "tilde", "widetilde", "vec", "dot", "ddot"};
    return std::string(kNames[static_cast<int>(n.kind)]) + "(" + TreeText(n.base) + ")";
}

std::string NucleusText(const BigOperatorNucleus& n) { return Utf8(n.glyph.unicode); }

std::string NucleusText(const DelimitedNucleus& n)
{
    return std::string("left") + DelimiterText(n.left) + " " + TreeText(n.body) + " right" + DelimiterText(n.right);
}

std::string NucleusText(const BigDelimiterNucleus& n) { return "big" + std::to_string(n.size) + DelimiterText(n.delimiter); }

std::string NucleusText(const MatrixNucleus& n)
{
    std::string text = std::string("matrix") + DelimiterText(n.left) + DelimiterText(n.right) + "[";
    for (ColumnAlign a : n.columns)
        text += a == ColumnAlign::Left ? 'l' : a == ColumnAlign::Center ? 'c' : 'r';
    text += "](";
    for (size_t r = 0; r < n.rows.size(); ++r) {
        // The first cell of a later row brings the semicolon and later cells bring commas, so rows
        // {a,b} and {c} give a,b;c. A row without cells adds nothing, not even its semicolon.
        for (size_t c = 0; c < n.rows[r].size(); ++c)
            text += (c > 0 ? "," : r > 0 ? ";" : "") + TreeText(n.rows[r][c]);
    }
    return text + ")";
}

std::string NucleusText(const SpaceNucleus& n) { return "space" + std::to_string(SpaceInMu(n.amount)); }

std::string NucleusText(const StyleNucleus& n)
{
    constexpr const char* kNames[] = {"display", "text", "script", "scriptscript"};
    return std::string("style:") + kNames[static_cast<int>(n.style)];
}

std::string AtomText(const Atom& atom)
{
    std::string text = ClassText(atom.atomClass);
    // The generic lambda lets overload resolution pick the printer for the type held, so a new
    // kind of nucleus needs its own overload.
    text += std::visit([](const auto& n) { return NucleusText(n); }, atom.nucleus);
    // Only operators print a placement. D stands for whatever is neither Side nor AboveBelow.
    if (atom.atomClass == AtomClass::Op)
        text += atom.limits == LimitsPlacement::Side ? "/S" : atom.limits == LimitsPlacement::AboveBelow ? "/L" : "/D";
    // Presence is tested, not content, so an empty script that exists still prints as ^{}.
    if (atom.superscript)
        text += "^" + Braced(*atom.superscript);
    if (atom.subscript)
        text += "_" + Braced(*atom.subscript);
    return text;
}

}  // namespace

std::string TreeText(const MathList& list)
{
    std::string text;
    for (const Atom& atom : list.atoms)
        text += (text.empty() ? "" : " ") + AtomText(atom);
    return text;
}

std::string ParsedTree(std::string_view tex)
{
    const auto result = ParseTex(tex);
    if (const auto* error = std::get_if<TexError>(&result))
        return "error: " + TexErrorMessage(*error);
    return TreeText(std::get<TexFormula>(result).list);
}

// The message is returned by value because the error lives in the local result.
std::string ParseMessage(std::string_view tex)
{
    const auto result = ParseTex(tex);
    const auto* error = std::get_if<TexError>(&result);
    return error ? TexErrorMessage(*error) : std::string();
}
