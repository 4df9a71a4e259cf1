#include "recognise/row_assembly.h"

#include "recognise/constructs.h"
#include "recognise/spaces.h"
#include "recognise/table.h"
#include "tex/tex_size_switches.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace {

// The size of scripts of scripts at the sizes formulas are set at; none are smaller.
constexpr int kSmallest = 7;

bool IsGlyph(const Element& e) { return e.Kind == fkText || e.Kind == fkSymbol; }

MathNode Row(std::vector<MathNode> children = {})
{
    MathNode row;
    row.Children = std::move(children);
    return row;
}

// The baseline most of the largest text sits on.
int32_t MainBaseline(const std::vector<Element>& elements, int points)
{
    std::map<int32_t, int> votes;
    for (const Element& e : elements) {
        if (e.Points == points && !e.OnAxis)
            ++votes[e.Baseline];
    }
    for (int round = 0; round < 2 && votes.empty(); ++round) {
        for (const Element& e : elements) {
            if (round == 1 || e.Points == points)
                ++votes[e.Baseline];
        }
    }
    return std::max_element(votes.begin(), votes.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The size switch that sets a glyph of the points in a row of the formula's size, empty when none does.
std::string_view SwitchTo(int points, int formulaPoints)
{
    for (const auto& [name, ratio] : kSizeSwitches) {
        if (std::lround(formulaPoints * ratio) == points)
            return name;
    }
    return {};
}

bool OnBaseline(const Element& e, int32_t baseline)
{
    return IsGlyph(e) && e.Points > 0 && !e.OnAxis && std::abs(e.Baseline - baseline) <= 1;
}

// The formula's size when the glyphs on the baseline come in several sizes, each a size switch's
// of it ({\tiny a} ... {\Huge j}): the one of those sizes the most glyphs have. 0 when they all
// have one size, or no size explains them.
int SwitchedRowPoints(const std::vector<Element>& elements, int32_t baseline)
{
    std::map<int, int> counts;
    for (const Element& e : elements) {
        if (OnBaseline(e, baseline))
            ++counts[e.Points];
    }
    if (counts.size() < 2)
        return 0;
    int best = 0;
    int bestCount = 0;
    for (const auto& [size, count] : counts) {
        const bool explains = std::all_of(counts.begin(), counts.end(), [size = size](const auto& other) {
            return !SwitchTo(other.first, size).empty();
        });
        if (explains && count >= bestCount) {
            best = size;
            bestCount = count;
        }
    }
    return best;
}

MathNode ScriptsNode(MathNode base, std::vector<Element> sub, std::vector<Element> sup)
{
    MathNode scripts;
    scripts.Kind = MathNodeKind::Scripts;
    scripts.Children.push_back(std::move(base));
    scripts.Children.push_back(AssembleRow(std::move(sub)).Node);
    scripts.Children.push_back(AssembleRow(std::move(sup)).Node);
    return scripts;
}

class Assembler {
public:
    Assembler(int points, int textPoints, int32_t baseline, int32_t axis, bool switched)
        : points_(points),
          textPoints_(textPoints),
          baseline_(baseline),
          axis_(axis),
          baseBaseline_(baseline),
          switched_(switched)
    {
    }

    void Add(const Element& e)
    {
        if (switched_ && e.Points != points_ && OnBaseline(e, baseline_)) {
            AddSized(e);
            return;
        }
        if (std::vector<Element>* group = ScriptGroupJoined(e)) {
            group->push_back(e);
            return;
        }
        if (IsScript(e)) {
            (e.Baseline < baseBaseline_ ? sup_ : sub_).push_back(e);
            return;
        }
        Flush();
        SpaceAfterGlyph(e);
        baseBaseline_ = e.OnAxis ? baseline_ : e.Baseline;
        last_ = IsGlyph(e) && e.Node.Class == MathClass::Ord ? &e : nullptr;
        children_.push_back(e.Node);
        MarkFractionStyle(e, children_.back());
    }

    MathNode Finish()
    {
        Flush();
        return Row(std::move(children_));
    }

private:
    // A glyph on the baseline in a size of its own, in the group its size switch sets; glyphs one
    // after another in one size share the group.
    void AddSized(const Element& e)
    {
        Flush();
        baseBaseline_ = e.Baseline;
        last_ = nullptr;
        const std::string size = "\\" + std::string(SwitchTo(e.Points, points_));
        if (children_.empty() || children_.back().Kind != MathNodeKind::Row || children_.back().Size != size) {
            children_.push_back(Row());
            children_.back().Size = size;
        }
        children_.back().Children.push_back(e.Node);
    }

    bool IsScript(const Element& e) const
    {
        if (e.Points == 0 || e.Points > points_)
            return false;
        // In scriptscript size scripts keep the size: raised or lowered clearly, they are scripts still.
        if (e.Points == points_)
            return e.Points <= kSmallest && !e.OnAxis && !children_.empty() && std::abs(e.Baseline - baseBaseline_) > 1;
        if (e.OnAxis) {
            // A fraction is raised or lowered as a whole: its axis off the row's.
            return std::abs(e.Baseline - baseBaseline_) > std::max(2, axis_ / 2);
        }
        return std::abs(e.Baseline - baseBaseline_) > 1 || children_.empty();
    }

    // A smaller element right after a script, touching it, is a script of that script even where it
    // comes back to the row's baseline (L^p in f_{L^p}): the group nearer it takes it.
    std::vector<Element>* ScriptGroupJoined(const Element& e)
    {
        if (e.Points == 0 || e.Points >= points_ || (sub_.empty() && sup_.empty()))
            return nullptr;
        const auto touches = [&](const std::vector<Element>& group) {
            const bool smaller =
                std::all_of(group.begin(), group.end(), [&](const Element& g) { return e.Points < g.Points; });
            return !group.empty() && smaller && e.Ink.Left <= InkOf(group).Right + 2 && e.Ink.Left >= InkOf(group).Left;
        };
        const auto distance = [&](const std::vector<Element>& group) {
            const TRect ink = InkOf(group);
            const int32_t middle = (e.Ink.Top + e.Ink.Bottom) / 2;
            return middle < ink.Top ? ink.Top - middle : middle > ink.Bottom ? middle - ink.Bottom : 0;
        };
        std::vector<Element>* best = nullptr;
        for (std::vector<Element>* group : {&sub_, &sup_}) {
            if (touches(*group) && (best == nullptr || distance(*group) < distance(*best)))
                best = group;
        }
        return best;
    }

    // A fraction beside text of the row's size is in display style when its numerator is as large
    // as that text, in text style when it is smaller; the writer spells what its place does not give.
    void MarkFractionStyle(const Element& e, MathNode& node) const
    {
        if (node.Kind != MathNodeKind::Fraction || textPoints_ == 0 || e.InnerPoints == 0)
            return;
        node.Tex = e.InnerPoints >= textPoints_ ? "\\dfrac" : "\\tfrac";
    }

    // Two ordinary glyphs of separate items have no space between them unless one was asked for:
    // without it they would be drawn as one text.
    void SpaceAfterGlyph(const Element& e)
    {
        if (last_ == nullptr || !IsGlyph(e) || e.Node.Class != MathClass::Ord || last_->Node.Item == e.Node.Item)
            return;
        const int32_t gap = e.LayoutLeft - last_->LayoutRight;
        if (gap != 0)
            children_.push_back(SpaceOfPixels(gap, e.Points));
    }

    void Flush()
    {
        if (sub_.empty() && sup_.empty())
            return;
        MathNode base = Row();
        if (!children_.empty()) {
            base = std::move(children_.back());
            children_.pop_back();
        }
        // A subscript wholly right of the superscript belongs to the base with it: {x^2}_i.
        const bool nested = !sub_.empty() && !sup_.empty() && InkOf(sub_).Left >= InkOf(sup_).Right;
        MathNode scripts =
            ScriptsNode(std::move(base), nested ? std::vector<Element>{} : std::move(sub_), std::move(sup_));
        if (nested)
            scripts = ScriptsNode(Row({std::move(scripts)}), std::move(sub_), {});
        sub_.clear();
        sup_.clear();
        last_ = nullptr;
        children_.push_back(std::move(scripts));
    }

    int points_;
    int textPoints_;  // of the text beside the constructs; 0 when there is none
    int32_t baseline_;
    int32_t axis_;
    int32_t baseBaseline_;  // of the last base, which scripts are set against
    std::vector<MathNode> children_;
    std::vector<Element> sub_, sup_;
    const Element* last_ = nullptr;  // the last base when it is an ordinary glyph of text
    bool switched_;                  // the row's glyphs on its baseline come in sizes switched from points_
};

}  // namespace

ReadRow AssembleRow(std::vector<Element> elements, bool tables)
{
    if (elements.empty())
        return {Row(), 0, 0, 0};
    int points = 0;
    for (const Element& e : elements)
        points = std::max(points, e.Points);
    if (tables)
        ClaimStacks(elements, points);
    std::stable_sort(elements.begin(), elements.end(), [](const Element& a, const Element& b) {
        return a.Ink.Left != b.Ink.Left ? a.Ink.Left < b.Ink.Left : a.Ink.Top < b.Ink.Top;
    });
    if (std::optional<ReadRow> table = tables ? ReadTable(elements, points) : std::nullopt)
        return std::move(*table);
    const int32_t baseline = MainBaseline(elements, points);
    const int switched = SwitchedRowPoints(elements, baseline);
    if (switched > 0)
        points = switched;
    int textPoints = 0;
    for (const Element& e : elements) {
        if (!e.OnAxis && e.Kind != fkSelect)
            textPoints = std::max(textPoints, e.Points);
    }
    Assembler assembler(points, textPoints, baseline, AxisAt(points), switched > 0);
    for (const Element& e : elements)
        assembler.Add(e);
    return {assembler.Finish(), baseline, points, textPoints};
}
