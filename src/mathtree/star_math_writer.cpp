/*
 * Writes a formula tree as StarMath source text. WriteStarMath runs WithNumbersJoined over the
 * tree and gives the result to StarMathWriter, where Node wraps colour around what Bare writes and
 * Bare goes by the node's kind, calling Node again for the children. Letters, numbers, signs and
 * text then get their font from WithVariant. Braces mark where an operand begins and ends. A node
 * with nothing to write gives an empty string, which is left out of a row and becomes {} where an
 * operand is needed.
 */
#include "mathtree/star_math_writer.h"

#include "mathtree/math_marks.h"
#include "mathtree/math_symbols.h"
#include "mathtree/math_tree_reading.h"
#include "mathtree/utf8.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// The function names StarMath sets upright by themselves; any other goes after "func".
constexpr std::string_view kFunctions[] = {"sin",  "cos",  "tan",    "cot",    "sinh",   "cosh",
                                           "tanh", "coth", "arcsin", "arccos", "arctan", "arccot",
                                           "ln",   "log",  "exp",    "lim",    "liminf", "limsup"};

// Braces group without being drawn, so what they hold counts as one operand: {a + 1} over {b}
// divides the whole sum.
std::string Group(const std::string& text) { return "{" + text + "}"; }

std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        // A backslash goes before these two so that the string does not end early: a"b becomes
        // "a\"b".
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string ColorName(ColorValue color)
{
    // Red sits in the lowest byte and blue in the third, so 0xFF0000 is blue. Colours outside the
    // table are split the same way: 0x0080FF gives "rgb 255 128 0".
    constexpr std::pair<ColorValue, std::string_view> kNames[] = {
        {0x0000FF, "red"},  {0xFF0000, "blue"},    {0x00FFFF, "yellow"},
        {0xFFFF00, "cyan"}, {0xFF00FF, "magenta"}, {0xFFFFFF, "white"},
    };
    for (const auto& [value, name] : kNames) {
        if (value == color)
            return std::string(name);
    }
    return "rgb " + std::to_string(color & 0xFF) + " " + std::to_string((color >> 8) & 0xFF) + " " +
           std::to_string((color >> 16) & 0xFF);
}

// A Greek letter by its StarMath name, "%i" for the italic shape: TeX sets small Greek italic
// and capitals upright unless told otherwise.
std::string GreekName(std::string_view name, const MathNode& node)
{
    // The name begins with %, so its case shows at index 1. With the Normal variant %alpha turns
    // into %ialpha, while %GAMMA stays as it is.
    const bool capital = name.size() > 1 && name[1] >= 'A' && name[1] <= 'Z';
    const bool italic = node.Variant == MathVariant::Italic || node.Variant == MathVariant::BoldItalic ||
                        (node.Variant == MathVariant::Normal && !capital);
    return italic ? "%i" + std::string(name.substr(1)) : std::string(name);
}

std::string FunctionName(const std::string& name)
{
    // max is not in the list and becomes "func max".
    return std::find(std::begin(kFunctions), std::end(kFunctions), name) != std::end(kFunctions) ? name
                                                                                                 : "func " + name;
}

std::string Letters(const MathNode& node)
{
    const std::string text = ShownText(node);
    // A symbol's name wins over the raw character, and a lone ASCII character without one is
    // written as it is. Longer text is quoted unless it is a function name, since StarMath could
    // take a bare word for a command.
    if (const auto c = SingleCharacter(text)) {
        const MathSymbol* symbol = SymbolOfCharacter(*c);
        if (symbol != nullptr && symbol->StarMath.starts_with('%'))
            return GreekName(symbol->StarMath, node);
        if (symbol != nullptr && !symbol->StarMath.empty())
            return std::string(symbol->StarMath);
        // text[0] exists because SingleCharacter found a character, and a byte of a longer UTF-8
        // sequence matches none of the five letters. R gives "setR".
        if (node.Variant == MathVariant::DoubleStruck &&
            std::string_view("NZQRC").find(text[0]) != std::string_view::npos)
            return "set" + text;
        if (*c >= 0x80)
            return Quoted(text);
        return text;
    }
    if (IsFunctionName(node))
        return FunctionName(text);
    return Quoted(text);
}

std::string WithVariant(const MathNode& node, std::string text)
{
    // StarMath slants a single letter by itself, so an upright one needs "nitalic" and an italic
    // one needs nothing. Names with % are left out because GreekName has settled their slant.
    // node.Text is tested, as text may already be a StarMath name. Bold x gives "nitalic bold x",
    // bold 2 gives "bold 2".
    const bool letter =
        node.Kind == MathNodeKind::Identifier && SingleCharacter(node.Text).has_value() && !text.starts_with('%');
    switch (node.Variant) {
    case MathVariant::Upright: return letter ? "nitalic " + text : text;
    case MathVariant::Bold: return (letter ? "nitalic bold " : "bold ") + text;
    case MathVariant::BoldItalic: return "bold ital " + text;
    case MathVariant::Italic: return node.Kind == MathNodeKind::Identifier ? text : "ital " + text;
    case MathVariant::SansSerif: return "font sans " + text;
    case MathVariant::Monospace: return "font fixed " + text;
    default: return text;
    }
}

std::string OperatorText(const MathNode& node)
{
    const std::string text = ShownText(node);
    if (IsFunctionName(node))
        return FunctionName(text);
    // These signs stand for themselves and skip the symbol table. The quotes put on an unnamed
    // sign at the end are what Scripts looks for to choose "oper".
    if (text.size() == 1 && std::string_view("+-=/*,;.:'").find(text[0]) != std::string_view::npos)
        return text;
    if (const auto c = SingleCharacter(text)) {
        const MathSymbol* symbol = SymbolOfCharacter(*c);
        if (symbol != nullptr && !symbol->StarMath.empty())
            return std::string(symbol->StarMath);
    }
    return Quoted(text);
}

std::string Space(double em)
{
    // Written this way round so that NaN leaves here along with zero and negative widths.
    if (!(em > 0))
        return {};
    if (em < 0.4)
        return "`";
    // 0.4 rounds to 0 and is raised to one ~, 2.6 gives three, and 100 is held at 20.
    return std::string(static_cast<size_t>(std::clamp(std::lround(em), 1L, 20L)), '~');
}

class StarMathWriter {
public:
    std::string Node(const MathNode& node)
    {
        std::string text = Bare(node);
        // A colour applies to the next operand, hence the braces: a red x + 1 is "color red {x +
        // 1}". Black, being 0, is written without a command.
        if (node.Color > 0 && !text.empty())
            text = "color " + ColorName(node.Color) + " " + Group(text);
        return text;
    }

private:
    std::string Bare(const MathNode& node)
    {
        switch (node.Kind) {
        case MathNodeKind::Row: return Contents(node);
        case MathNodeKind::Identifier: return WithVariant(node, Letters(node));
        case MathNodeKind::Number: return WithVariant(node, node.Text);
        case MathNodeKind::Operator: return WithVariant(node, OperatorText(node));
        case MathNodeKind::Text: return WithVariant(node, Quoted(node.Text));
        case MathNodeKind::Space: return Space(node.Em);
        case MathNodeKind::Scripts: return Scripts(node);
        case MathNodeKind::Fraction:
            // binom draws no parentheses of its own, so Fenced adds them.
            return node.Bar ? Group(Node(ChildOf(node, 0))) + " over " + Group(Node(ChildOf(node, 1)))
                            : Fenced("(", "binom" + Group(Node(ChildOf(node, 0))) + Group(Node(ChildOf(node, 1))), ")");
        case MathNodeKind::Root:
            // nroot takes the index first while the tree holds the radicand first: the cube root
            // of x is "nroot{3}{x}".
            return IsEmptyRow(ChildOf(node, 1))
                       ? "sqrt" + Group(Node(ChildOf(node, 0)))
                       : "nroot" + Group(Node(ChildOf(node, 1))) + Group(Node(ChildOf(node, 0)));
        case MathNodeKind::Fenced: return Fenced(node.Open, Contents(node), node.Close);
        case MathNodeKind::Table: return Table(node);
        case MathNodeKind::Accent: return Accent(node);
        case MathNodeKind::Enclose: return Contents(node);  // StarMath draws no frame
        case MathNodeKind::Lines: return Joined(node.Children, " newline ");
        case MathNodeKind::Unknown: return {};
        }
        return {};
    }

    std::string Joined(const std::vector<MathNode>& nodes, std::string_view separator)
    {
        std::string out;
        for (const MathNode& node : nodes) {
            const std::string text = Node(node);
            // Skipped before the separator is added, so that two separators never meet.
            if (text.empty())
                continue;
            if (!out.empty())
                out += separator;
            out += text;
        }
        return out;
    }

    // A large operator takes the next atom as its operand; one at the row's end gets an empty one.
    std::string Contents(const MathNode& row)
    {
        std::string out = Joined(row.Children, " ");
        if (!row.Children.empty() && IsLargeOperator(row.Children.back()))
            out += " {}";
        return out;
    }

    std::string Scripts(const MathNode& node)
    {
        const MathNode& base = ChildOf(node, 0);
        const MathNode& sub = ChildOf(node, 1);
        const MathNode& sup = ChildOf(node, 2);
        std::string out;
        if (IsLargeOperator(base) || (node.Limits && IsFunctionName(base))) {
            // The base goes without braces so that the limits attach to the operator itself. A sum
            // from i = 1 to n becomes "sum from{i = 1} to{n}".
            out = Node(base);
            if (out.starts_with('"'))  // a sign StarMath has no name for takes limits as a user operator
                out = "oper " + ShownText(base);
            if (!IsEmptyRow(sub))
                out += " from" + Group(Node(sub));
            if (!IsEmptyRow(sup))
                out += " to" + Group(Node(sup));
            return out;
        }
        // The braces make a script apply to the whole base and give an empty base something to
        // carry it: {}^{2}. csub and csup centre the scripts below and above the base, where _ and
        // ^ set them at its side.
        out = Group(Node(base));
        if (!IsEmptyRow(sub))
            out += (node.Limits ? " csub" : "_") + Group(Node(sub));
        if (!IsEmptyRow(sup))
            out += (node.Limits ? " csup" : "^") + Group(Node(sup));
        return out;
    }

    static std::string Fenced(std::string_view open, const std::string& body, std::string_view close)
    {
        // left and right come as a pair with something between them, so a delimiter that is not
        // found becomes "none" and an empty body becomes {}.
        const MathDelimiter* left = DelimiterOfTex(open);
        const MathDelimiter* right = DelimiterOfTex(close);
        return "left " + std::string(left ? left->StarOpen : "none") + " " + (body.empty() ? "{}" : body) + " right " +
               std::string(right ? right->StarClose : "none");
    }

    std::string Table(const MathNode& node)
    {
        const bool cases = node.Environment == "cases";
        std::string out;
        for (const auto& row : node.Cells) {
            if (!out.empty())
                out += " ## ";
            std::string cells;
            for (const MathNode& cell : row) {
                if (!cells.empty())
                    cells += " # ";
                // An empty cell is written as {} to hold its column. This also keeps cells from
                // staying empty, which the separator test above relies on. A two by two identity
                // matrix gives "matrix{1 # 0 ## 0 # 1}".
                const std::string text = Node(cell);
                cells += (cases ? "alignl " : "") + (text.empty() ? "{}" : text);
            }
            out += cells;
        }
        out = "matrix" + Group(out);
        const MathTableFence fence = TableFenceOf(node.Environment);
        // A "." on both sides means no fence, so the matrix goes out bare.
        if (fence.Open == "." && fence.Close == ".")
            return out;
        return Fenced(fence.Open, out, fence.Close);
    }

    std::string Accent(const MathNode& node)
    {
        const MathAccent* accent = AccentOfTex(node.Tex);
        const std::string base = Group(Node(ChildOf(node, 0)));
        if (accent == nullptr || accent->StarMath.empty())
            return base;
        // These two stand after the base and take a second operand for a label, left empty here;
        // other accents go before the base.
        if (accent->StarMath == "overbrace" || accent->StarMath == "underbrace")
            return base + " " + std::string(accent->StarMath) + " {}";
        return std::string(accent->StarMath) + base;
    }
};

}  // namespace

std::string WriteStarMath(const MathNode& root) { return StarMathWriter().Node(WithNumbersJoined(root)); }
