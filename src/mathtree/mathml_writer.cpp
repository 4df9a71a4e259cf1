/*
 * Writes a math tree as one MathML string: a math element whose semantics holds the markup first
 * and then the same formula as TeX and StarMath annotations. WriteMathMl drives it, and
 * MathMlWriter makes the markup by walking the tree: Node picks what to write by the node's kind
 * and recurses into the children. The methods append to one shared string, so the order of calls
 * is the order of the output. One serves where MathML counts an element's children, Node where any
 * number may stand.
 */
#include "mathtree/mathml_writer.h"

#include "mathtree/math_marks.h"
#include "mathtree/math_tree_reading.h"
#include "mathtree/star_math_writer.h"
#include "mathtree/tex_writer.h"
#include "mathtree/utf8.h"
#include "mathtree/xml_escape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

// Both characters show nothing on the page but tell a reader how neighbours belong together;
// CharacterTex turns them into nothing when MathML is read back.
constexpr char32_t kInvisibleTimes = 0x2062;
constexpr char32_t kFunctionApplication = 0x2061;

// An empty value gives no attribute at all, so callers can pass "" for a default without testing
// for it. The leading space lets results follow a tag name directly.
std::string Attribute(std::string_view name, std::string_view value)
{
    return value.empty() ? std::string() : " " + std::string(name) + "=\"" + EscapeXml(value) + "\"";
}

// Black is the default every reader draws; a colour of the palette or the system is left to it.
std::string ColorAttribute(ColorValue color)
{
    if (color <= 0)
        return {};
    // The lowest byte is red, so 255 gives #FF0000 and 0xFF0000 gives #0000FF. The buffer fits the
    // hash, six digits and the closing zero exactly.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    return Attribute("mathcolor", hex);
}

bool IsUpperGreek(std::string_view text)
{
    const auto c = SingleCharacter(text);
    return c && *c >= 0x0391 && *c <= 0x03A9;
}

// The mathvariant of a token where it differs from what MathML gives the token by itself: a
// single-letter <mi> is italic, everything else upright.
std::string_view VariantName(const MathNode& node)
{
    const bool italicByItself = node.Kind == MathNodeKind::Identifier && SingleCharacter(node.Text).has_value();
    switch (node.Variant) {
    // TeX sets a capital Greek letter upright in its normal style, but a one-letter mi would be
    // drawn italic, so Γ needs "normal" here and x doesn't.
    case MathVariant::Normal: return italicByItself && IsUpperGreek(node.Text) ? "normal" : "";
    case MathVariant::Upright: return italicByItself ? "normal" : "";
    case MathVariant::Italic: return italicByItself ? "" : "italic";
    case MathVariant::Bold: return "bold";
    case MathVariant::BoldItalic: return "bold-italic";
    case MathVariant::Calligraphic:
    case MathVariant::Script: return "script";
    case MathVariant::Fraktur: return "fraktur";
    case MathVariant::DoubleStruck: return "double-struck";
    case MathVariant::SansSerif: return "sans-serif";
    case MathVariant::Monospace: return "monospace";
    }
    return "";
}

std::string EmLength(double em)
{
    char text[32];
    // A width of 1/6 is written as 0.1667em, which SpaceTex still recognises as a thin space. An
    // infinite or NaN width becomes 0em, since neither is a MathML length.
    std::snprintf(text, sizeof text, "%.4g", std::isfinite(em) ? em : 0.0);
    return std::string(text) + "em";
}

std::string ColumnAlignOf(const MathNode& table)
{
    std::string aligns;
    auto add = [&aligns](std::string_view align) { aligns += (aligns.empty() ? "" : " ") + std::string(align); };
    for (const char column : table.ColumnAlign)
        add(column == 'l' ? "left" : column == 'r' ? "right" : "center");
    if (aligns.empty() && table.Environment == "cases")
        add("left");
    if (aligns.empty() && (table.Environment.starts_with("align") || table.Environment.starts_with("eqnarray") ||
                           table.Environment == "split"))
        aligns = "right left";
    return aligns;
}

size_t ColumnCount(const MathNode& table)
{
    size_t columns = table.ColumnAlign.size();
    for (const auto& row : table.Cells)
        columns = std::max(columns, row.size());
    return columns;
}

// A table's rules as MathML draws them: a line at each inner boundary or none, and a frame all
// round only where every outer edge is ruled, since MathML's frame has no one-sided form. A
// doubled rule is one line, and a \cline a line across the whole table, MathML having neither.
std::string RulesOf(const MathNode& table)
{
    // Index 0 is the edge before the first column or row and index n the one after the nth; an
    // index beyond the vector counts as unruled.
    const auto columnRuled = [&table](size_t c) { return c < table.ColumnRules.size() && table.ColumnRules[c] > 0; };
    const auto rowRuled = [&table](size_t r) { return r < table.RowRules.size() && !table.RowRules[r].empty(); };
    const auto lines = [](size_t count, const auto& ruled) {
        std::string values;
        bool any = false;
        // Starts at 1 and stops before count, so the outer edges are left to the frame: three
        // columns ruled only at boundary 1 give "solid none". With no inner rule the string is
        // empty and Attribute leaves it out.
        for (size_t i = 1; i < count; ++i) {
            values += std::string(i > 1 ? " " : "") + (ruled(i) ? "solid" : "none");
            any = any || ruled(i);
        }
        return any ? values : std::string();
    };
    const size_t columns = ColumnCount(table), rows = table.Cells.size();
    const bool framed = columnRuled(0) && columnRuled(columns) && rowRuled(0) && rowRuled(rows);
    return Attribute("rowlines", lines(rows, rowRuled)) + Attribute("columnlines", lines(columns, columnRuled)) +
           Attribute("frame", framed ? "solid" : "");
}

class MathMlWriter {
public:
    std::string Take() { return std::move(out_); }

    void Top(const MathNode& root)
    {
        // semantics takes its first child as the formula and the rest as annotations, so a root of
        // several elements must be held in one mrow.
        out_ += "<mrow>";
        if (root.Kind == MathNodeKind::Row)
            Contents(root);
        else
            Node(root);
        out_ += "</mrow>";
    }

private:
    std::string out_;

    void Token(std::string_view name, const MathNode& node, std::string_view text, const std::string& more = {})
    {
        out_ += "<" + std::string(name) + Attribute("mathvariant", VariantName(node)) + ColorAttribute(node.Color) +
                more + ">" + EscapeXml(text) + "</" + std::string(name) + ">";
    }

    void Operator(std::string_view text, const std::string& attributes = {})
    {
        out_ += "<mo" + attributes + ">" + EscapeXml(text) + "</mo>";
    }

    void Open(std::string_view name, const MathNode& node, const std::string& attributes = {})
    {
        out_ += "<" + std::string(name) + ColorAttribute(node.Color) + attributes + ">";
    }

    void Close(std::string_view name) { out_ += "</" + std::string(name) + ">"; }

    void Contents(const MathNode& row)
    {
        const MathNode* previous = nullptr;
        for (const MathNode& child : row.Children) {
            // An unknown node is skipped without becoming previous, so the juncture is judged
            // between the neighbours that are written: in 2, unknown, x it is that of 2 and x.
            if (child.Kind == MathNodeKind::Unknown)
                continue;
            if (previous != nullptr) {
                const Juncture juncture = JunctureBetween(*previous, child);
                if (juncture == Juncture::InvisibleTimes)
                    Operator(Utf8Of(kInvisibleTimes));
                else if (juncture == Juncture::FunctionApplication)
                    Operator(Utf8Of(kFunctionApplication));
            }
            Node(child);
            previous = &child;
        }
    }

    // The node as exactly one element, as a script's base or a fraction's part needs.
    void One(const MathNode& node)
    {
        // A row of one is unwrapped, however deep it is nested, so x as a base becomes a plain mi
        // rather than an mrow around it.
        if (node.Kind == MathNodeKind::Row && node.Children.size() == 1)
            return One(node.Children[0]);
        // A row may write no element or many, and an unknown node writes none; the mrow makes it
        // one even when empty, so the parts after it keep their places. Every other kind already
        // writes exactly one element in Node.
        if (node.Kind == MathNodeKind::Row || node.Kind == MathNodeKind::Unknown) {
            Open("mrow", node);
            Node(node);
            return Close("mrow");
        }
        Node(node);
    }

    // The node as the elements it stands for.
    void Node(const MathNode& node)
    {
        switch (node.Kind) {
        case MathNodeKind::Row: return Contents(node);
        case MathNodeKind::Identifier: return Token("mi", node, ShownText(node));
        case MathNodeKind::Number: return Token("mn", node, node.Text);
        case MathNodeKind::Operator: return Token("mo", node, ShownText(node));
        case MathNodeKind::Text: return Token("mtext", node, node.Text);
        case MathNodeKind::Space: out_ += "<mspace" + Attribute("width", EmLength(node.Em)) + "/>"; return;
        case MathNodeKind::Scripts: return Scripts(node);
        case MathNodeKind::Fraction:
            if (node.Bar)
                return Fraction(node, "");
            // a fraction without a bar is a binomial coefficient, its brackets part of it
            return Fenced(
                "(", node, [&] { Fraction(node, Attribute("linethickness", "0")); }, ")");
        case MathNodeKind::Root: return Root(node);
        case MathNodeKind::Fenced:
            return Fenced(
                node.Open, node, [&] { Contents(node); }, node.Close);
        case MathNodeKind::Table: return Table(node);
        case MathNodeKind::Accent: return Accent(node);
        case MathNodeKind::Enclose:
            // a frame as MathML Core draws one: the CSS border of a row
            Open("mrow", node, Attribute("style", "border: 0.06em solid; padding: 0.15em"));
            Contents(node);
            return Close("mrow");
        case MathNodeKind::Lines: return Lines(node);
        case MathNodeKind::Unknown: return;
        }
    }

    void Fraction(const MathNode& node, const std::string& attributes)
    {
        Open("mfrac", node, attributes);
        One(ChildOf(node, 0));
        One(ChildOf(node, 1));
        Close("mfrac");
    }

    void Scripts(const MathNode& node)
    {
        const MathNode& base = ChildOf(node, 0);
        const MathNode& sub = ChildOf(node, 1);
        const MathNode& sup = ChildOf(node, 2);
        const bool hasSub = !IsEmptyRow(sub), hasSup = !IsEmptyRow(sup);
        if (!hasSub && !hasSup)
            return One(base);
        // The element's name must match the number of children that follow: x with only a
        // superscript is msup with two, and a sum with Limits and both scripts is munderover with
        // three, in the order base, sub, sup.
        const char* name = node.Limits ? (hasSub && hasSup ? "munderover"
                                          : hasSub         ? "munder"
                                                           : "mover")
                                       : (hasSub && hasSup ? "msubsup"
                                          : hasSub         ? "msub"
                                                           : "msup");
        Open(name, node);
        One(base);
        if (hasSub)
            One(sub);
        if (hasSup)
            One(sup);
        Close(name);
    }

    void Root(const MathNode& node)
    {
        const MathNode& index = ChildOf(node, 1);
        // msqrt accepts any number of children, so the radicand goes through Node. mroot needs
        // exactly two, the radicand first and the index second, the reverse of TeX's \sqrt[3]{x}.
        if (IsEmptyRow(index)) {
            Open("msqrt", node);
            Node(ChildOf(node, 0));
            return Close("msqrt");
        }
        Open("mroot", node);
        One(ChildOf(node, 0));
        One(index);
        Close("mroot");
    }

    void Delimiter(std::string_view tex, std::string_view form)
    {
        const MathDelimiter* delimiter = DelimiterOfTex(tex);
        // There are three cases: a delimiter that isn't in the table is written as its own TeX
        // text, one with Unicode 0 writes nothing, and the rest give their character.
        const std::string text = delimiter == nullptr      ? std::string(tex)
                                 : delimiter->Unicode == 0 ? std::string()
                                                           : Utf8Of(delimiter->Unicode);
        if (!text.empty())
            Operator(text, Attribute("fence", "true") + Attribute("form", form));
    }

    // Brackets as operators in a row of their own, which stretch to what lies between them.
    template <class Body>
    void Fenced(std::string_view open, const MathNode& node, Body body, std::string_view close)
    {
        Open("mrow", node);
        Delimiter(open, "prefix");
        body();
        Delimiter(close, "postfix");
        Close("mrow");
    }

    void Table(const MathNode& node)
    {
        const MathTableFence fence = TableFenceOf(node.Environment);
        if (fence.Open == "." && fence.Close == ".")
            return Grid(node);
        Fenced(
            fence.Open, node, [&] { Grid(node); }, fence.Close);
    }

    void Grid(const MathNode& node)
    {
        Open("mtable", node, Attribute("columnalign", ColumnAlignOf(node)) + RulesOf(node));
        for (const auto& row : node.Cells) {
            out_ += "<mtr>";
            // mtd takes any number of elements, so a cell goes through Node without an mrow. A row
            // shorter than the others just ends early, and MathML treats the rest as empty cells.
            for (const MathNode& cell : row) {
                out_ += "<mtd>";
                Node(cell);
                out_ += "</mtd>";
            }
            out_ += "</mtr>";
        }
        Close("mtable");
    }

    void Accent(const MathNode& node)
    {
        const MathAccent* accent = AccentOfTex(node.Tex);
        if (accent == nullptr)
            return One(ChildOf(node, 0));
        const char* name = accent->Under ? "munder" : "mover";
        Open(name, node, Attribute(accent->Under ? "accentunder" : "accent", "true"));
        One(ChildOf(node, 0));
        // stretchy is written even when false, because MathML by default stretches characters such
        // as ^ over their base.
        Operator(Utf8Of(accent->Unicode), Attribute("stretchy", accent->Stretchy ? "true" : "false"));
        Close(name);
    }

    void Lines(const MathNode& node)
    {
        // An mtable sets its cells in the smaller inline style by default; displaystyle keeps
        // fractions and sums in the lines at full size.
        Open("mtable", node, Attribute("displaystyle", "true") + Attribute("columnalign", "left"));
        for (const MathNode& line : node.Children) {
            out_ += "<mtr><mtd>";
            Node(line);
            out_ += "</mtd></mtr>";
        }
        Close("mtable");
    }
};

std::string Annotation(std::string_view encoding, const std::string& text)
{
    if (text.empty())
        return {};
    // TeX's & between cells and < in formulas must be escaped, or the XML would no longer parse.
    return "<annotation" + Attribute("encoding", encoding) + ">" + EscapeXml(text) + "</annotation>";
}

}  // namespace

std::string WriteMathMl(const MathNode& root, const MathMlOptions& options)
{
    MathMlWriter writer;
    // Only the markup is made from the tree with its numbers joined; both annotations are written
    // from root as it was passed.
    writer.Top(WithNumbersJoined(root));
    std::string out = options.XmlDeclaration ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" : "";
    out += "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"><semantics>";
    out += writer.Take();
    out += Annotation("application/x-tex", WriteTex(root));
    out += Annotation("StarMath 5.0", WriteStarMath(root));
    out += "</semantics></math>";
    return out;
}
