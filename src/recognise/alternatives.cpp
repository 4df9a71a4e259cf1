#include "recognise/alternatives.h"

#include "recognise/glyph_meanings.h"

#include <array>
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
    MathNode op = WithTex(node, "\\operatorname{" + node.Text + "}");
    op.Class = MathClass::Op;
    others.push_back(std::move(op));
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
    case MathNodeKind::Table:
        // \binom's two lines in brackets are a matrix too.
        if (node.Environment == "pmatrix" && node.Cells.size() == 2 && node.Cells[0].size() == 1) {
            MathNode binom;
            binom.Kind = MathNodeKind::Fraction;
            binom.Bar = false;
            binom.Color = node.Color;
            binom.Item = node.Item;
            binom.Children = {node.Cells[0][0], node.Cells[1][0]};
            return {binom};
        }
        return {};
    case MathNodeKind::Scripts:
        if (node.Limits && node.Children[0].Class != MathClass::Op)
            return Spellings(node, {"", "\\stackrel"});
        return {};
    default: return {};
    }
}
