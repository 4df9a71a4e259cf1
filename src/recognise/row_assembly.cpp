#include "recognise/row_assembly.h"

#include "recognise/constructs.h"
#include "recognise/spaces.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

std::string_view OpeningOf(TFormulaKind kind)
{
    switch (kind) {
    case fkOpen1: return "(";
    case fkOpen2: return "[";
    case fkOpen3: return "\\{";
    default: return {};
    }
}

std::string_view ClosingOf(TFormulaKind kind)
{
    switch (kind) {
    case fkClose1: return ")";
    case fkClose2: return "]";
    case fkClose3: return "\\}";
    default: return {};
    }
}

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
    if (votes.empty()) {
        for (const Element& e : elements)
            ++votes[e.Baseline];
    }
    return std::max_element(votes.begin(), votes.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

struct Frame {
    std::string Open;
    std::vector<MathNode> Children;
    int32_t Baseline = 0;  // of the last base, which scripts are set against
    std::vector<Element> Sub, Sup;
    ColorValue Color = kColorBlack;
    int Item = -1;                  // the opening bracket's
    const Element* Last = nullptr;  // the last base when it is a glyph of text
};

class Assembler {
public:
    Assembler(int points, int32_t baseline, int32_t axis) : points_(points), baseline_(baseline), axis_(axis)
    {
        frames_.push_back({});
        frames_.back().Baseline = baseline;
    }

    void Add(const Element& e)
    {
        Frame& frame = frames_.back();
        if (IsScript(e, frame)) {
            (e.Baseline < frame.Baseline ? frame.Sup : frame.Sub).push_back(e);
            return;
        }
        Flush(frame);
        if (const std::string_view open = OpeningOf(e.Kind); !open.empty()) {
            Open(std::string(open), e);
            return;
        }
        if (const std::string_view close = ClosingOf(e.Kind); !close.empty()) {
            Close(std::string(close), e.Node.Color);
            return;
        }
        if (e.Kind == fkVLine) {
            if (frames_.size() > 1 && frames_.back().Open == "|")
                Close("|", e.Node.Color);
            else
                Open("|", e);
            return;
        }
        SpaceAfterGlyph(frame, e);
        frame.Baseline = e.OnAxis ? baseline_ : e.Baseline;
        frame.Last = IsGlyph(e) && e.Node.Class == MathClass::Ord ? &e : nullptr;
        frame.Children.push_back(e.Node);
    }

    MathNode Finish()
    {
        while (frames_.size() > 1)
            Close(".", frames_.back().Color);
        Flush(frames_.back());
        return Row(std::move(frames_.back().Children));
    }

private:
    bool IsScript(const Element& e, const Frame& frame) const
    {
        if (e.OnAxis) {
            // A fraction or a sign is raised or lowered as a whole: clear of the axis or the baseline.
            return e.Points > 0 && e.Points < points_ &&
                   (e.Ink.Bottom <= frame.Baseline - axis_ || e.Ink.Top >= frame.Baseline);
        }
        if (e.Points == 0 || e.Points >= points_)
            return false;
        return std::abs(e.Baseline - frame.Baseline) > 1 || frame.Children.empty();
    }

    void Open(std::string open, const Element& e)
    {
        Frame frame;
        frame.Open = std::move(open);
        frame.Baseline = baseline_;
        frame.Color = e.Node.Color;
        frame.Item = e.Node.Item;
        frames_.push_back(std::move(frame));
    }

    // Two ordinary glyphs of separate items have no space between them unless one was asked for:
    // without it they would be drawn as one text.
    void SpaceAfterGlyph(Frame& frame, const Element& e)
    {
        const Element* last = frame.Last;
        if (last == nullptr || !IsGlyph(e) || e.Node.Class != MathClass::Ord || last->Node.Item == e.Node.Item)
            return;
        const int32_t gap = e.LayoutLeft - last->LayoutRight;
        if (gap != 0)
            frame.Children.push_back(SpaceOfPixels(gap, e.Points));
    }

    static MathNode Scripts(MathNode base, std::vector<Element> sub, std::vector<Element> sup)
    {
        MathNode scripts;
        scripts.Kind = MathNodeKind::Scripts;
        scripts.Children.push_back(std::move(base));
        scripts.Children.push_back(AssembleRow(std::move(sub)).Node);
        scripts.Children.push_back(AssembleRow(std::move(sup)).Node);
        return scripts;
    }

    void Flush(Frame& frame)
    {
        if (frame.Sub.empty() && frame.Sup.empty())
            return;
        MathNode base = Row();
        if (!frame.Children.empty()) {
            base = std::move(frame.Children.back());
            frame.Children.pop_back();
        }
        // A subscript wholly right of the superscript belongs to the base with it: {x^2}_i.
        const bool nested = !frame.Sub.empty() && !frame.Sup.empty() && InkOf(frame.Sub).Left >= InkOf(frame.Sup).Right;
        MathNode scripts =
            Scripts(std::move(base), nested ? std::vector<Element>{} : std::move(frame.Sub), std::move(frame.Sup));
        if (nested)
            scripts = Scripts(Row({std::move(scripts)}), std::move(frame.Sub), {});
        frame.Sub.clear();
        frame.Sup.clear();
        frame.Last = nullptr;
        frame.Children.push_back(std::move(scripts));
    }

    void Close(std::string close, ColorValue color)
    {
        Frame inner = std::move(frames_.back());
        Flush(inner);
        std::string open = inner.Open;
        if (frames_.size() == 1) {
            // A closing bracket with no opening: what came before is its body.
            open = ".";
            frames_.back() = Frame{};
        } else {
            frames_.pop_back();
        }
        MathNode fenced;
        fenced.Kind = MathNodeKind::Fenced;
        fenced.Open = open;
        fenced.Close = close;
        fenced.Color = open == "." ? color : inner.Color;
        fenced.Item = inner.Item;
        fenced.Children.push_back(Row(std::move(inner.Children)));
        Frame& outer = frames_.back();
        outer.Baseline = baseline_;
        outer.Last = nullptr;
        outer.Children.push_back(std::move(fenced));
    }

    int points_;
    int32_t baseline_;
    int32_t axis_;
    std::vector<Frame> frames_;
};

}  // namespace

ReadRow AssembleRow(std::vector<Element> elements)
{
    if (elements.empty())
        return {Row(), 0, 0};
    std::stable_sort(elements.begin(), elements.end(), [](const Element& a, const Element& b) {
        return a.Ink.Left != b.Ink.Left ? a.Ink.Left < b.Ink.Left : a.Ink.Top < b.Ink.Top;
    });
    int points = 0;
    for (const Element& e : elements)
        points = std::max(points, e.Points);
    const int32_t baseline = MainBaseline(elements, points);
    Assembler assembler(points, baseline, AxisAt(points));
    for (const Element& e : elements)
        assembler.Add(e);
    return {assembler.Finish(), baseline, points};
}
