#include "recognise/alternatives.h"

#include "recognise/glyph_meanings.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

MathNode WithTex(const MathNode& node, std::string_view tex)
{
    MathNode other = node;
    other.Tex = std::string(tex);
    return other;
}

std::vector<MathNode> Spellings(const MathNode& node, std::initializer_list<std::string_view> spellings)
{
    std::vector<MathNode> others;
    for (std::string_view tex : spellings) {
        if (tex != node.Tex)
            others.push_back(WithTex(node, tex));
    }
    return others;
}

std::vector<MathNode> GlyphAlternatives(const MathNode& node, TexLook look)
{
    const GlyphMeaning asRead{node.Kind, node.Text, node.Tex, node.Class, node.Variant, false};
    std::vector<MathNode> others;
    for (const GlyphMeaning& meaning : MeaningsAlike(look, asRead)) {
        if (meaning.Tex == node.Tex && meaning.Text == node.Text && meaning.Variant == node.Variant)
            continue;
        MathNode other = node;
        other.Kind = meaning.Kind;
        other.Text = meaning.Text;
        other.Tex = meaning.Tex;
        other.Class = meaning.Class;
        other.Variant = meaning.Variant;
        others.push_back(std::move(other));
    }
    return others;
}

std::vector<MathNode> WordAlternatives(const MathNode& node)
{
    std::vector<MathNode> others = Spellings(node, {"", "\\mathrm{" + node.Text + "}"});
    // A label in parentheses drawn by \tag or \eqref.
    if (node.Text.size() > 2 && node.Text.front() == '(' && node.Text.back() == ')') {
        const std::string inner = node.Text.substr(1, node.Text.size() - 2);
        for (const std::string& tex : {"\\tag{" + inner + "}", "\\eqref{" + inner + "}", "\\tag*{" + node.Text + "}"})
            others.push_back(WithTex(node, tex));
    }
    MathNode op = WithTex(node, "\\operatorname{" + node.Text + "}");
    op.Class = MathClass::Op;
    others.push_back(std::move(op));
    return others;
}

// Where a line without a relation goes: wholly on the left, on the right, or on the right after
// a \quad, as a continued line is set (&\quad + d).
enum class Continued : uint8_t { Left, Right, RightIndented };

// The lines of a one-column table cut before the first relation of each (and after it too for
// eqnarray), as align's & cuts them, a line without one placed as continued says; none when the
// table has more columns.
std::optional<MathNode> SplitAtRelations(const MathNode& node, bool relationApart, Continued continued)
{
    MathNode split = node;
    for (auto& row : split.Cells) {
        if (row.size() != 1)
            return std::nullopt;
        std::vector<MathNode>& line = row.front().Children;
        auto relation =
            std::find_if(line.begin(), line.end(), [](const MathNode& n) { return n.Class == MathClass::Rel; });
        const bool continuedRight = relation == line.end() && continued != Continued::Left;
        if (continuedRight)
            relation = line.begin();
        MathNode left;
        left.Children.assign(line.begin(), relation);
        MathNode right;
        if (continuedRight && continued == Continued::RightIndented) {
            MathNode quad;
            quad.Kind = MathNodeKind::Space;
            quad.Em = 1;
            right.Children.push_back(std::move(quad));
        }
        right.Children.insert(right.Children.end(), relation, line.end());
        std::vector<MathNode> cells = {std::move(left)};
        if (relationApart && !right.Children.empty()) {
            MathNode rel;
            rel.Children.push_back(right.Children.front());
            right.Children.erase(right.Children.begin());
            cells.push_back(std::move(rel));
        }
        cells.push_back(std::move(right));
        row = std::move(cells);
    }
    split.ColumnAlign.clear();
    return split;
}

// The label a tag cell holds, spaces left out; none when it holds anything else.
std::optional<MathNode> TagIn(const MathNode& cell)
{
    std::optional<MathNode> tag;
    for (const MathNode& child : cell.Children) {
        if (child.Kind == MathNodeKind::Space)
            continue;
        const bool label = child.Kind == MathNodeKind::Text && child.Text.size() > 2 && child.Text.front() == '(' &&
                           child.Text.back() == ')';
        if (!label || tag)
            return std::nullopt;
        tag = child;
    }
    if (tag)
        tag->Tex = "\\tag{" + tag->Text.substr(1, tag->Text.size() - 2) + "}";
    return tag;
}

// The lines of a table whose last column holds only the labels at their right, which \tag sets
// there, with each label written as a \tag of its line; none when the table is no such.
std::optional<MathNode> TagsIntoLines(const MathNode& node)
{
    MathNode lines = node;
    bool tagged = false;
    for (auto& row : lines.Cells) {
        if (row.size() != 2)
            return std::nullopt;
        const bool empty = std::all_of(row[1].Children.begin(), row[1].Children.end(),
                                       [](const MathNode& n) { return n.Kind == MathNodeKind::Space; });
        std::optional<MathNode> tag = TagIn(row[1]);
        if (!tag && !empty)
            return std::nullopt;
        if (tag) {
            row[0].Children.push_back(std::move(*tag));
            tagged = true;
        }
        row.pop_back();
    }
    if (!tagged)
        return std::nullopt;
    return lines;
}

std::vector<MathNode> TableAlternatives(const MathNode& node)
{
    std::vector<MathNode> others;
    // Two lines stacked without a bar (\binom, \atop, \brack) are a matrix too.
    if (node.Cells.size() == 2 && node.Cells[0].size() == 1 && node.Cells[1].size() == 1) {
        const std::string_view stack = node.Environment == "pmatrix"   ? "\\binom"
                                       : node.Environment == "bmatrix" ? "\\brack"
                                       : node.Environment == "Bmatrix" ? "\\brace"
                                       : node.Environment == "matrix"  ? "\\atop"
                                                                       : "";
        if (!stack.empty()) {
            MathNode fraction;
            fraction.Kind = MathNodeKind::Fraction;
            fraction.Bar = false;
            fraction.Tex = std::string(stack);
            fraction.Color = node.Color;
            fraction.Item = node.Item;
            fraction.Children = {node.Cells[0][0], node.Cells[1][0]};
            others.push_back(std::move(fraction));
        }
    }
    // Lines aligned at their relations inside a brace, which cases look like.
    if (node.Environment == "cases") {
        for (const Continued continued : {Continued::Left, Continued::Right}) {
            if (std::optional<MathNode> split = SplitAtRelations(node, false, continued)) {
                split->Environment = "aligned";
                MathNode fenced;
                fenced.Kind = MathNodeKind::Fenced;
                fenced.Open = "\\{";
                fenced.Close = ".";
                fenced.Color = node.Color;
                fenced.Item = node.Item;
                fenced.Children.emplace_back().Children.push_back(std::move(*split));
                others.push_back(std::move(fenced));
            }
        }
    }
    // Lines of a formula, which matrices and arrays look like; aligned at their relations.
    if (node.Environment == "matrix" || node.Environment == "array") {
        const std::optional<MathNode> tagged = TagsIntoLines(node);
        for (std::string_view environment : {"align*", "aligned", "eqnarray*", "split"}) {
            for (const Continued continued : {Continued::Left, Continued::Right, Continued::RightIndented}) {
                const MathNode& lines = tagged ? *tagged : node;
                if (std::optional<MathNode> split = SplitAtRelations(lines, environment == "eqnarray*", continued)) {
                    split->Environment = std::string(environment);
                    others.push_back(std::move(*split));
                }
            }
        }
        for (std::string_view environment :
             {"gather*", "multline*", "aligned", "align*", "eqnarray*", "matrix", "array"}) {
            if (environment == node.Environment)
                continue;
            MathNode other = node;
            other.Environment = std::string(environment);
            others.push_back(std::move(other));
        }
    }
    return others;
}

}  // namespace

std::vector<MathNode> AlternativesOf(const MathNode& node, TexLook look)
{
    switch (node.Kind) {
    case MathNodeKind::Identifier:
    case MathNodeKind::Number:
    case MathNodeKind::Operator: return GlyphAlternatives(node, look);
    case MathNodeKind::Text: return WordAlternatives(node);
    case MathNodeKind::Fraction: return Spellings(node, {"", "\\dfrac", "\\tfrac"});
    case MathNodeKind::Fenced:
        if (node.Open == "." || node.Close == ".")
            return {};
        return Spellings(node, {"", "\\big", "\\Big", "\\bigg", "\\Bigg"});
    case MathNodeKind::Accent:
        if (node.Tex == "\\overline")
            return Spellings(node, {"\\bar"});
        return {};
    case MathNodeKind::Table: return TableAlternatives(node);
    case MathNodeKind::Scripts:
        if (node.Limits && node.Children[0].Class != MathClass::Op)
            return Spellings(node, {"", "\\stackrel"});
        return {};
    default: return {};
    }
}
