#include "recognise/fitting.h"

#include "mathtree/tex_writer.h"
#include "recognise/alternatives.h"
#include "recognise/spaces.h"
#include "tex/tex_layout.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kRounds = 24;
constexpr int kLayouts = 160;  // tries a formula may take before it is left as it stands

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

// Compared with the first items put on each other, so that a difference shows where it is and
// not as everything moved.
Mismatch Compare(const Placed& placed, const TFormulaFragment& laid)
{
    Mismatch m;
    const size_t n = std::min(placed.Items.size(), laid.Items.size());
    if (n == 0)
        return m;
    const int64_t dx = int64_t{laid.Items[0]->Rect.Left} - placed.Items[0]->Rect.Left;
    const int64_t dy = int64_t{laid.Items[0]->Rect.Top} - placed.Items[0]->Rect.Top;
    for (; m.At < n; ++m.At) {
        const TFormulaItem& want = *placed.Items[m.At];
        const TFormulaItem& got = *laid.Items[m.At];
        const TRect at = OffsetRect(want.Rect, dx, dy);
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

// A node's children, then its cells row by row, by one count.
size_t PartCount(const MathNode& node)
{
    size_t count = node.Children.size();
    for (const auto& row : node.Cells)
        count += row.size();
    return count;
}

template <typename Node>
Node& PartOf(Node& node, size_t i)
{
    if (i < node.Children.size())
        return node.Children[i];
    i -= node.Children.size();
    for (auto& row : node.Cells) {
        if (i < row.size())
            return row[i];
        i -= row.size();
    }
    return node;
}

// The part indices from the root down to the node read from the item.
bool PathTo(const MathNode& node, int item, std::vector<size_t>& path)
{
    if (node.Item == item && node.Kind != MathNodeKind::Row)
        return true;
    for (size_t i = 0; i < PartCount(node); ++i) {
        path.push_back(i);
        if (PathTo(PartOf(node, i), item, path))
            return true;
        path.pop_back();
    }
    return false;
}

template <typename Node>
Node& At(Node& root, std::span<const size_t> path)
{
    Node* node = &root;
    for (size_t i : path)
        node = &PartOf(*node, i);
    return *node;
}

// Puts the space before the item's node, in the innermost row where something precedes it.
bool InsertSpace(MathNode& tree, const std::vector<size_t>& path, int32_t pixels, int points)
{
    std::optional<size_t> chosen;  // the depth of the row's child on the path
    for (size_t depth = path.size(); depth-- > 0;) {
        if (At(tree, std::span<const size_t>(path).first(depth)).Kind != MathNodeKind::Row)
            continue;
        if (!chosen || path[depth] > 0) {
            chosen = depth;
            if (path[depth] > 0)
                break;
        }
    }
    if (!chosen)
        return false;
    auto& children = At(tree, std::span<const size_t>(path).first(*chosen)).Children;
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(path[*chosen]), SpaceOfPixels(pixels, points));
    return true;
}

class Fitter {
public:
    Fitter(const Placed& placed, const TexLayoutOptions& options, TexLook look)
        : placed_(placed), options_(options), look_(look)
    {
    }

    std::optional<Mismatch> MismatchOf(const MathNode& candidate) const
    {
        if (++layouts_ > kLayouts)
            return std::nullopt;
        const auto laid = LayoutTex(WriteTex(candidate), options_);
        const auto* fragment = std::get_if<TFormulaFragment>(&laid);
        if (fragment == nullptr)
            return std::nullopt;
        return Compare(placed_, *fragment);
    }

    // A tree that lays out nearer the items than the mismatch says; none when no step helps.
    std::optional<std::pair<MathNode, Mismatch>> Step(const MathNode& tree, const Mismatch& now) const
    {
        std::vector<size_t> before;
        const bool hasBefore = now.At > 0 && PathTo(tree, placed_.Index[now.At - 1], before);
        std::vector<size_t> here;
        if (!PathTo(tree, placed_.Index[now.At], here)) {
            // An item no node names (a closing bracket) belongs with the one drawn before it.
            if (!hasBefore)
                return std::nullopt;
            return TryAlternatives(tree, now, before, before.size() + 1);
        }
        if (auto better = TryAlternatives(tree, now, here, 1))
            return better;
        if (hasBefore) {
            if (auto better = TryAlternatives(tree, now, before, 1))
                return better;
        }
        if (now.OnlySideways) {
            MathNode candidate = tree;
            const TFormulaItem& off = *placed_.Items[now.At];
            const int points = off.Kind == fkText || off.Kind == fkSymbol ? off.FontSize : options_.PointSize;
            if (InsertSpace(candidate, here, now.Sideways, points)) {
                if (auto next = MismatchOf(candidate); next && next->At > now.At)
                    return std::pair{std::move(candidate), *next};
            }
        }
        return TryAlternatives(tree, now, here, here.size() + 1);
    }

private:
    // Each other spelling of the node on the path and of the constructs around it, up to levels
    // of them, the nearest first: a matrix's environment sets the style of what its cells hold.
    std::optional<std::pair<MathNode, Mismatch>> TryAlternatives(const MathNode& tree, const Mismatch& now,
                                                                 const std::vector<size_t>& path, size_t levels) const
    {
        if (path.empty() && tree.Item < 0)
            return std::nullopt;
        for (size_t up = 0; up < levels && up <= path.size(); ++up) {
            const std::span<const size_t> to = std::span(path).first(path.size() - up);
            for (MathNode& other : AlternativesOf(At(tree, to), look_)) {
                MathNode candidate = tree;
                At(candidate, to) = std::move(other);
                if (auto next = MismatchOf(candidate); next && next->At > now.At)
                    return std::pair{std::move(candidate), *next};
            }
        }
        return std::nullopt;
    }

    const Placed& placed_;
    const TexLayoutOptions& options_;
    TexLook look_;
    mutable int layouts_ = 0;
};

}  // namespace

void FitToItems(MathNode& tree, std::span<const TFormulaItem* const> items, TexLook look, int points)
{
    const Placed placed = Drawn(items);
    if (placed.Items.empty())
        return;
    const SignList signs = SignsOf(placed);
    const TexLayoutOptions options{points, true, &signs, look};
    const Fitter fitter(placed, options, look);
    std::optional<Mismatch> now = fitter.MismatchOf(tree);
    for (int round = 0; round < kRounds && now && now->At < placed.Items.size(); ++round) {
        auto better = fitter.Step(tree, *now);
        if (!better)
            return;
        tree = std::move(better->first);
        now = better->second;
    }
}
