#include "recognise/fitting.h"

#include "mathtree/tex_writer.h"
#include "recognise/spaces.h"
#include "tex/tex_layout.h"

#include <algorithm>
#include <climits>
#include <map>

namespace {

constexpr int kRounds = 24;

struct Placed {
    std::vector<const TFormulaItem*> Items;
    std::vector<int> Index;  // each one's place among the items given
    int32_t Left = INT32_MAX;
    int32_t Top = INT32_MAX;
};

Placed Drawn(std::span<const TFormulaItem* const> items)
{
    Placed placed;
    for (size_t i = 0; i < items.size(); ++i) {
        const TFormulaItem* item = items[i];
        if (item == nullptr || item->Kind == fkBound || item->Kind == fkSelect)
            continue;
        placed.Items.push_back(item);
        placed.Index.push_back(static_cast<int>(i));
        placed.Left = std::min(placed.Left, item->Rect.Left);
        placed.Top = std::min(placed.Top, item->Rect.Top);
    }
    return placed;
}

// The size the formula was laid out at: that of most of its text.
int FormulaPoints(const Placed& placed)
{
    std::map<int, int> votes;
    for (const TFormulaItem* item : placed.Items) {
        if (item->Kind == fkText || item->Kind == fkSymbol)
            ++votes[item->FontSize];
    }
    if (votes.empty())
        return 12;
    return std::max_element(votes.begin(), votes.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

SignList SignsOf(const Placed& placed)
{
    SignList signs;
    for (const TFormulaItem* item : placed.Items) {
        if (item->Sign != nullptr && FindSign(signs, item->Sign->Name) == nullptr) {
            signs.emplace_back();
            signs.back().Assign(*item->Sign);
        }
    }
    return signs;
}

struct Mismatch {
    size_t At = 0;         // the first item in the layout's order that differs; all of them when none
    int32_t Sideways = 0;  // how far right it should be, when only its place across differs
    bool OnlySideways = false;
};

bool SameButPlace(const TFormulaItem& a, const TFormulaItem& b)
{
    return a.Kind == b.Kind && a.Text == b.Text && a.FontSize == b.FontSize && a.Bold == b.Bold &&
           a.Italic == b.Italic && a.Color == b.Color;
}

Mismatch Compare(const Placed& placed, const TFormulaFragment& laid)
{
    Mismatch m;
    const size_t n = std::min(placed.Items.size(), laid.Items.size());
    for (; m.At < n; ++m.At) {
        const TFormulaItem& want = *placed.Items[m.At];
        const TFormulaItem& got = *laid.Items[m.At];
        const TRect at = OffsetRect(want.Rect, -int64_t{placed.Left}, -int64_t{placed.Top});
        if (SameButPlace(want, got) && at == got.Rect)
            continue;
        m.Sideways = at.Left - got.Rect.Left;
        m.OnlySideways = SameButPlace(want, got) && at.Top == got.Rect.Top &&
                         at.Right - at.Left == got.Rect.Right - got.Rect.Left && at.Bottom == got.Rect.Bottom;
        return m;
    }
    if (placed.Items.size() != laid.Items.size())
        m.OnlySideways = false;
    else
        m.At = SIZE_MAX;
    return m;
}

struct Step {
    MathNode* Parent;
    size_t Child;
};

bool PathTo(MathNode& node, int item, std::vector<Step>& path)
{
    if (node.Item == item && node.Kind != MathNodeKind::Row)
        return true;
    for (size_t i = 0; i < node.Children.size(); ++i) {
        path.push_back({&node, i});
        if (PathTo(node.Children[i], item, path))
            return true;
        path.pop_back();
    }
    return false;
}

// Puts the space before the item's node, in the innermost row where something precedes it.
bool InsertSpace(MathNode& tree, int item, int32_t pixels, int points)
{
    std::vector<Step> path;
    if (!PathTo(tree, item, path))
        return false;
    const Step* chosen = nullptr;
    for (auto step = path.rbegin(); step != path.rend(); ++step) {
        if (step->Parent->Kind != MathNodeKind::Row)
            continue;
        if (chosen == nullptr || step->Child > 0) {
            chosen = &*step;
            if (step->Child > 0)
                break;
        }
    }
    if (chosen == nullptr)
        return false;
    auto& children = chosen->Parent->Children;
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(chosen->Child), SpaceOfPixels(pixels, points));
    return true;
}

}  // namespace

void FitToItems(MathNode& tree, std::span<const TFormulaItem* const> items, TexLook look)
{
    const Placed placed = Drawn(items);
    if (placed.Items.empty())
        return;
    const SignList signs = SignsOf(placed);
    const TexLayoutOptions options{FormulaPoints(placed), true, &signs, look};
    const auto mismatchOf = [&](const MathNode& candidate) -> std::optional<Mismatch> {
        const auto laid = LayoutTex(WriteTex(candidate), options);
        const auto* fragment = std::get_if<TFormulaFragment>(&laid);
        if (fragment == nullptr)
            return std::nullopt;
        return Compare(placed, *fragment);
    };
    std::optional<Mismatch> now = mismatchOf(tree);
    for (int round = 0; round < kRounds && now && now->At != SIZE_MAX && now->OnlySideways; ++round) {
        MathNode candidate = tree;
        const TFormulaItem& off = *placed.Items[now->At];
        const int points = off.Kind == fkText || off.Kind == fkSymbol ? off.FontSize : options.PointSize;
        if (!InsertSpace(candidate, placed.Index[now->At], now->Sideways, points))
            return;
        const std::optional<Mismatch> next = mismatchOf(candidate);
        if (!next || next->At <= now->At)
            return;
        tree = std::move(candidate);
        now = next;
    }
}
