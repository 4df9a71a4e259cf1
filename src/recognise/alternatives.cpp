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

// The lines of a one-column table cut before the first relation of each (and after it too for
// eqnarray), as align's & cuts them, a line without one wholly on the left or, when
// continuedRight, on the right (&\quad + d); none when the table has more columns.
std::optional<MathNode> SplitAtRelations(const MathNode& node, bool relationApart, bool continuedRight)
{
    MathNode split = node;
    for (auto& row : split.Cells) {
        if (row.size() != 1)
            return std::nullopt;
        std::vector<MathNode>& line = row.front().Children;
        auto relation =
            std::find_if(line.begin(), line.end(), [](const MathNode& n) { return n.Class == MathClass::Rel; });
        if (relation == line.end() && continuedRight)
            relation = line.begin();
        MathNode left;
        left.Children.assign(line.begin(), relation);
        MathNode right;
        right.Children.assign(relation, line.end());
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
    // Lines of a formula, which matrices and arrays look like; aligned at their relations.
    if (node.Environment == "matrix" || node.Environment == "array") {
        for (std::string_view environment : {"align*", "aligned", "eqnarray*", "split"}) {
            for (const bool continuedRight : {false, true}) {
                if (std::optional<MathNode> split =
                        SplitAtRelations(node, environment == "eqnarray*", continuedRight)) {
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
