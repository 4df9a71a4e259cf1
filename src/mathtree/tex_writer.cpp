/*
 * Turns a tree of MathNode into TeX source by a recursive walk. WriteTex starts a Writer on the
 * root in display style, and Node picks the spelling by kind, handing down whether the children
 * still stand in display style: fraction parts, scripts and table cells do not. The text gathers
 * in out_ through Put, which keeps a control word from running into a letter after it. The colour
 * in force is held in color_, so a row writes a colour command just where the colour changes and
 * puts the outer one back at its end.
 */
#include "mathtree/tex_writer.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <span>
#include <string_view>

namespace {

// The operators whose limits TeX sets above and below in display style unless told otherwise.
constexpr std::array<std::string_view, 16> kLimitsInDisplay = {
    "\\sum", "\\prod", "\\coprod", "\\bigcup", "\\bigcap", "\\lim", "\\liminf", "\\limsup",
    "\\max", "\\min",  "\\sup",    "\\inf",    "\\det",    "\\gcd", "\\Pr",     "\\mathop"};

std::string_view VariantCommand(MathVariant variant)
{
    switch (variant) {
    case MathVariant::Normal: break;
    case MathVariant::Upright: return "\\mathrm";
    case MathVariant::Italic: return "\\mathit";
    case MathVariant::Bold: return "\\mathbf";
    case MathVariant::BoldItalic: return "\\boldsymbol";
    case MathVariant::Calligraphic: return "\\mathcal";
    case MathVariant::Script: return "\\mathscr";
    case MathVariant::Fraktur: return "\\mathfrak";
    case MathVariant::DoubleStruck: return "\\mathbb";
    case MathVariant::SansSerif: return "\\mathsf";
    case MathVariant::Monospace: return "\\mathtt";
    }
    return {};
}

// Whether the text ends in a control word (\alpha), which a letter after it would lengthen: its
// backslash is not itself escaped, as the one of a line break (\\) is.
bool EndsWithControlWord(const std::string& out)
{
    size_t i = out.size();
    while (i > 0 && std::isalpha(static_cast<unsigned char>(out[i - 1])))
        --i;
    if (i == out.size())
        return false;
    // An odd count of backslashes before the letters means that the last one starts a command:
    // \alpha has one, while \\x has two, a line break and then a plain x.
    size_t backslashes = 0;
    while (i > backslashes && out[i - 1 - backslashes] == '\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

class Writer {
public:
    std::string Take() { return std::move(out_); }

    // Children are reached by fixed places without a check, so the tree must supply them: two for
    // a fraction or a root, three for scripts (base, lower, upper), at least one for a fence, an
    // accent or a box.
    void Node(const MathNode& node, bool display)
    {
        switch (node.Kind) {
        case MathNodeKind::Row:
            if (node.Size.empty()) {
                RowOf(node.Children, display);
                break;
            }
            Put("{");
            Put(node.Size);
            RowOf(node.Children, display);
            Put("}");
            break;
        case MathNodeKind::Identifier:
        case MathNodeKind::Number:
        case MathNodeKind::Operator: Atom(node); break;
        case MathNodeKind::Text: TextOf(node); break;
        case MathNodeKind::Space: Space(node.Em); break;
        case MathNodeKind::Scripts: Scripts(node, display); break;
        case MathNodeKind::Fraction:
            if (!node.Bar && (node.Tex == "\\atop" || node.Tex == "\\brack" || node.Tex == "\\brace")) {
                // The infix stacks of plain TeX: {n \atop k}.
                Put("{");
                // The parts need no braces of their own, as the infix command splits the group
                // around it in two. Put supplies the space in {n\atop k}.
                Node(node.Children[0], false);
                Put(node.Tex);
                Node(node.Children[1], false);
                Put("}");
                break;
            }
            Put(FractionCommand(node, display));
            Group(node.Children[0], false);
            Group(node.Children[1], false);
            break;
        case MathNodeKind::Root:
            Put("\\sqrt");
            // A root without an index still has its second child, a node with no children.
            if (!node.Children[1].Children.empty()) {
                Put("[");
                Node(node.Children[1], false);
                Put("]");
            }
            Group(node.Children[0], display);
            break;
        // Tex holds the size without its side: \big around ( and ) gives \bigl( and \bigr), and an
        // empty Tex gives \left( and \right).
        case MathNodeKind::Fenced:
            // A delimiter of a fixed size (\bigl) or one that grows with the body (\left).
            Put((node.Tex.empty() ? "\\left" : node.Tex + "l") + node.Open);
            Node(node.Children[0], display);
            Put((node.Tex.empty() ? "\\right" : node.Tex + "r") + node.Close);
            break;
        case MathNodeKind::Accent:
            Put(node.Tex);
            // An arrow that stretches under its label takes the one under it first: \xrightarrow[n]{f}.
            if (node.Children.size() > 1 && !node.Children[1].Children.empty()) {
                Put("[");
                Node(node.Children[1], false);
                Put("]");
            }
            Group(node.Children[0], display);
            break;
        case MathNodeKind::Enclose:
            Put("\\boxed");
            Group(node.Children[0], display);
            break;
        case MathNodeKind::Table: Table(node); break;
        case MathNodeKind::Lines:
            for (size_t i = 0; i < node.Children.size(); ++i) {
                if (i > 0)
                    Put("\\\\");
                Node(node.Children[i], display);
            }
            break;
        case MathNodeKind::Unknown: break;
        }
    }

private:
    // Adds a space just where one is needed: \alpha then x gives \alpha x, while \alpha then 2
    // gives \alpha2, as a digit cannot lengthen the word. The test looks at the seam between out_
    // and the piece alone, so text joined before the call must already be sound inside.
    void Put(std::string_view piece)
    {
        if (!piece.empty() && std::isalpha(static_cast<unsigned char>(piece.front())) && EndsWithControlWord(out_))
            out_ += ' ';
        out_ += piece;
    }

    void Group(const MathNode& node, bool display)
    {
        Put("{");
        Node(node, display);
        Put("}");
    }

    // Puts a backslash before characters that TeX would act on instead of printing, so 50% becomes
    // 50\%. A bare percent sign would hide the rest of the line, the closing brace included.
    static std::string Escaped(std::string_view text)
    {
        std::string escaped;
        for (char c : text) {
            if (c == '{' || c == '}' || c == '#' || c == '%' || c == '&' || c == '$' || c == '_')
                escaped += '\\';
            escaped += c;
        }
        return escaped;
    }

    void TextOf(const MathNode& node)
    {
        if (!node.Tex.empty()) {
            Put(node.Tex);
            return;
        }
        const std::string_view command = node.Variant == MathVariant::Bold         ? "\\textbf{"
                                         : node.Variant == MathVariant::Italic     ? "\\textit{"
                                         : node.Variant == MathVariant::BoldItalic ? "\\textbf{\\textit{"
                                                                                   : "\\text{";
        Put(std::string(command) + Escaped(node.Text) + (node.Variant == MathVariant::BoldItalic ? "}}" : "}"));
    }

    // \frac where its place gives the style the fraction was read in (\dfrac and \tfrac say which).
    static std::string FractionCommand(const MathNode& node, bool display)
    {
        if (!node.Bar)
            return "\\binom";
        // A style command is shortened when it asks for what the place gives anyway: \dfrac
        // becomes \frac in display style and stays \dfrac inside a script.
        if (node.Tex.empty() || (node.Tex == "\\dfrac" && display) || (node.Tex == "\\tfrac" && !display))
            return "\\frac";
        return node.Tex;
    }

    static std::string Spelling(const MathNode& node) { return node.Tex.empty() ? node.Text : node.Tex; }

    void Colour(ColorValue color)
    {
        // A negative value changes nothing, and neither does the colour already in force. As
        // color_ starts black, an all-black formula holds no colour command.
        if (color == color_ || color < 0)
            return;
        // Six digits and the terminator fit, as each part is masked to one byte. Red sits in the
        // lowest byte, so 0xFF8000 is written as 0080FF.
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X", static_cast<unsigned>(color & 0xFF),
                      static_cast<unsigned>((color >> 8) & 0xFF), static_cast<unsigned>((color >> 16) & 0xFF));
        Put("\\color[HTML]{" + std::string(hex) + "}");
        color_ = color;
    }

    void Atom(const MathNode& node)
    {
        const std::string_view command = VariantCommand(node.Variant);
        if (command.empty()) {
            Put(Spelling(node));
            return;
        }
        Put(command);
        Put("{" + Spelling(node) + "}");
    }

    void RowOf(const std::vector<MathNode>& children, bool display)
    {
        // Kept so that the row ends in the colour it began in. A brace closing after the row makes
        // TeX drop a colour set inside it, and color_ would otherwise still name that colour.
        const ColorValue outer = color_;
        for (size_t i = 0; i < children.size();) {
            const MathNode& child = children[i];
            if (child.Kind != MathNodeKind::Row && child.Kind != MathNodeKind::Space)
                Colour(ColorOf(child));
            // The run is at least 1, so the loop moves on. Its letters share the head's colour, so
            // the one Colour call above holds for all of them.
            const size_t run = SameAlphabetRun(children, i);
            if (run > 1) {
                AlphabetRun(std::span(children).subspan(i, run));
                i += run;
                continue;
            }
            Node(child, display);
            ++i;
        }
        if (color_ != outer)
            Colour(outer);
    }

    // Letters of one alphabet read from one item go in one command (\mathrm{abc}): apart, each
    // would be a text of its own.
    static size_t SameAlphabetRun(const std::vector<MathNode>& children, size_t first)
    {
        const MathNode& head = children[first];
        const auto letter = [](const MathNode& n) {
            return n.Kind == MathNodeKind::Identifier || n.Kind == MathNodeKind::Number;
        };
        if (!letter(head) || head.Item < 0 || VariantCommand(head.Variant).empty())
            return 1;
        // Grows while item, alphabet and colour match the head: upright s, i, n from one item give
        // 3 and end as \mathrm{sin}, while an n from another item would get a \mathrm of its own.
        size_t end = first + 1;
        while (end < children.size() && letter(children[end]) && children[end].Item == head.Item &&
               children[end].Variant == head.Variant && children[end].Color == head.Color)
            ++end;
        return end - first;
    }

    void AlphabetRun(std::span<const MathNode> run)
    {
        // A writer of its own spaces the letters among themselves, so \alpha and b give \alpha b
        // inside the braces.
        Writer inner;
        for (const MathNode& letter : run)
            inner.Put(Spelling(letter));
        Put(VariantCommand(run.front().Variant));
        Put("{" + inner.Take() + "}");
    }

    // The colour a construct's own strokes take: the operator's for scripts, the node's otherwise.
    static ColorValue ColorOf(const MathNode& node)
    {
        // Scripts on scripts are followed down to the innermost base. A base that is a row may
        // hold several colours, so the node's own is taken there.
        if (node.Kind == MathNodeKind::Scripts && !node.Children.empty())
            return node.Children[0].Kind == MathNodeKind::Row ? node.Color : ColorOf(node.Children[0]);
        return node.Color;
    }

    void Space(double em)
    {
        constexpr std::array<std::pair<double, std::string_view>, 6> kNamed = {{{3.0 / 18, "\\,"},
                                                                                {4.0 / 18, "\\:"},
                                                                                {5.0 / 18, "\\;"},
                                                                                {-3.0 / 18, "\\!"},
                                                                                {1.0, "\\quad"},
                                                                                {2.0, "\\qquad"}}};
        for (const auto& [amount, name] : kNamed) {
            // The tolerance allows for an amount that differs from 3.0 / 18 in its last bits. An
            // amount of 0.5 matches no name and becomes \hspace{0.5000em}.
            if (std::abs(amount - em) < 1e-9) {
                Put(name);
                return;
            }
        }
        char text[32];
        std::snprintf(text, sizeof text, "\\hspace{%.4fem}", em);
        Put(text);
    }

    static bool TakesLimitsInDisplay(const MathNode& base)
    {
        for (std::string_view name : kLimitsInDisplay) {
            if (base.Tex == name)
                return true;
        }
        return false;
    }

    // Over and under a base that is no operator: \overset{!}{=}, \underset{n}{\to}, \stackrel.
    void OverUnder(const MathNode& node, bool display)
    {
        const bool under = !node.Children[1].Children.empty();
        const bool over = !node.Children[2].Children.empty();
        if (under) {
            Put("\\underset");
            Group(node.Children[1], false);
            Put("{");
        }
        if (over) {
            Put(node.Tex == "\\stackrel" ? "\\stackrel" : "\\overset");
            Group(node.Children[2], false);
        }
        Group(node.Children[0], display);
        if (under)
            Put("}");
    }

    void Scripts(const MathNode& node, bool display)
    {
        const MathNode& base = node.Children[0];
        // TeX accepts \limits after an operator and nothing else, so limits on another base, such
        // as =, are stacked instead. A row goes on to the grouping below.
        if (node.Limits && base.Class != MathClass::Op && base.Kind != MathNodeKind::Row) {
            OverUnder(node, display);
            return;
        }
        const bool simple = base.Kind == MathNodeKind::Identifier || base.Kind == MathNodeKind::Number ||
                            base.Kind == MathNodeKind::Operator || base.Kind == MathNodeKind::Fraction ||
                            base.Kind == MathNodeKind::Root || base.Kind == MathNodeKind::Fenced ||
                            base.Kind == MathNodeKind::Accent || base.Kind == MathNodeKind::Text;
        if (simple && base.Kind != MathNodeKind::Row)
            Node(base, display);
        else if (base.Kind == MathNodeKind::Row && base.Class == MathClass::Op) {
            // An operator made of a row (\sum\nolimits') takes limits of its own.
            Put("\\mathop");
            Group(base, display);
        } else {
            // The braces make the script belong to the whole base: {ab}^{2}, where ab^{2} would
            // raise the 2 over b alone. A base with scripts of its own comes here too, since
            // x^{2}^{3} is an error in TeX.
            Group(base, display);
        }
        if (base.Kind == MathNodeKind::Operator || base.Class == MathClass::Op) {
            // A command is written just where TeX would place the limits otherwise. With Limits
            // set, \sum needs none in display style but takes \limits inside a fraction, and \int
            // takes it in both; without Limits, \sum in display style takes \nolimits.
            const bool byDefault = display && TakesLimitsInDisplay(base);
            if (node.Limits && !byDefault)
                Put("\\limits");
            else if (!node.Limits && byDefault)
                Put("\\nolimits");
        }
        // An absent script is an empty row. An atom has no children either, so the kind is tested
        // too, or a bare n as script would be lost.
        if (!node.Children[1].Children.empty() || node.Children[1].Kind != MathNodeKind::Row) {
            Put("_");
            Group(node.Children[1], false);
        }
        if (!node.Children[2].Children.empty() || node.Children[2].Kind != MathNodeKind::Row) {
            Put("^");
            Group(node.Children[2], false);
        }
    }

    void Table(const MathNode& node)
    {
        const std::string environment = node.Environment.empty() ? "matrix" : node.Environment;
        const bool substack = environment == "substack";
        Put(substack ? "\\substack{" : "\\begin{" + environment + "}");
        if (environment == "array")
            Put("{" + ArrayPreamble(node) + "}");
        // RowRules[r] is the rule above row r, and the entry one past the last row is the rule
        // below the table. A list that is too short means no rule.
        const auto rulesAt = [&node](size_t r) { return r < node.RowRules.size() ? node.RowRules[r] : std::string(); };
        for (size_t r = 0; r < node.Cells.size(); ++r) {
            if (r > 0)
                Put("\\\\");
            Put(rulesAt(r));
            for (size_t c = 0; c < node.Cells[r].size(); ++c) {
                if (c > 0)
                    Put("&");
                Node(node.Cells[r][c], false);
            }
        }
        // A rule has to stand at the start of a row, so the bottom one needs a line break before
        // it.
        if (!rulesAt(node.Cells.size()).empty()) {
            Put("\\\\");
            Put(rulesAt(node.Cells.size()));
        }
        Put(substack ? "}" : "\\end{" + environment + "}");
    }

    // An array's preamble: its columns with the vertical rules between them, "|c|c|".
    static std::string ArrayPreamble(const MathNode& node)
    {
        std::string preamble;
        // ColumnRules counts the bars before each column, with one more entry for the right edge;
        // missing entries count as 0. Counts 1, 0, 2 around the columns l and r give |lr||.
        const auto rules = [&node](size_t c) {
            return std::string(c < node.ColumnRules.size() ? static_cast<size_t>(node.ColumnRules[c]) : 0, '|');
        };
        for (size_t c = 0; c < node.ColumnAlign.size(); ++c)
            preamble += rules(c) + node.ColumnAlign[c];
        return preamble + rules(node.ColumnAlign.size());
    }

    std::string out_;
    ColorValue color_ = kColorBlack;
};

}  // namespace

std::string WriteTex(const MathNode& root)
{
    Writer writer;
    writer.Node(root, true);
    return writer.Take();
}
