#include "recognise/fitting.h"

#include "mathtree/tex_writer.h"
#include "recognise/alternatives.h"
#include "recognise/spaces.h"
#include "tex/tex_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <string_view>

namespace {

constexpr int kRounds = 24;
constexpr size_t kLaterMismatches = 12;
constexpr int kLayouts = 80;  // tries a formula may take before it is left as it stands

struct Placed {
    const std::vector<std::string>* Fonts = nullptr;  // the items' FontIndex counts in these
    std::vector<const TFormulaItem*> Items;
    std::vector<int> Index;  // each one's place among the items given
    int32_t Left = INT32_MAX;
    int32_t Top = INT32_MAX;
};

Placed Drawn(std::span<const TFormulaItem* const> items, const std::vector<std::string>& fonts)
{
    Placed placed;
    placed.Fonts = &fonts;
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
    // The next few items after it that nodes were read from and that stand off only sideways,
    // with how far: a closing bracket, which no node names, moves with what its body lacks, and a
    // numerator with the width of its denominator.
    std::vector<std::pair<size_t, int32_t>> Later;
};

std::string_view FontOf(const TFormulaItem& item, const std::vector<std::string>& fonts)
{
    const auto index = static_cast<size_t>(item.FontIndex);
    const bool text = item.Kind == fkText || item.Kind == fkSymbol;
    return text && index < fonts.size() ? std::string_view(fonts[index]) : std::string_view();
}

// Nearer the items: differing later, or where it differed before only in its place across (which
// a space then mends: a line's start that an environment moves), or less far across.
bool Nearer(const Mismatch& a, const Mismatch& b)
{
    if (a.At != b.At)
        return a.At > b.At;
    if (a.OnlySideways != b.OnlySideways)
        return a.OnlySideways;
    return a.OnlySideways && std::abs(a.Sideways) < std::abs(b.Sideways);
}

bool SameButPlace(const TFormulaItem& a, const std::vector<std::string>& aFonts, const TFormulaItem& b,
                  const std::vector<std::string>& bFonts)
{
    return a.Kind == b.Kind && a.Text == b.Text && a.FontSize == b.FontSize && a.Bold == b.Bold &&
           a.Italic == b.Italic && a.Color == b.Color && FontOf(a, aFonts) == FontOf(b, bFonts);
}

// Compared with the first items put on each other, so that a difference shows where it is and
// not as everything moved. named tells the items a node of the tree was read from.
Mismatch Compare(const Placed& placed, const TFormulaFragment& laid, const std::vector<bool>& named)
{
    Mismatch m;
    const size_t n = std::min(placed.Items.size(), laid.Items.size());
    if (n == 0)
        return m;
    const int64_t dx = int64_t{laid.Items[0]->Rect.Left} - placed.Items[0]->Rect.Left;
    const int64_t dy = int64_t{laid.Items[0]->Rect.Top} - placed.Items[0]->Rect.Top;
    bool found = false;
    for (size_t i = 0; i < n; ++i) {
        const TFormulaItem& want = *placed.Items[i];
        const TFormulaItem& got = *laid.Items[i];
        const TRect at = OffsetRect(want.Rect, dx, dy);
        const bool same = SameButPlace(want, *placed.Fonts, got, laid.Fonts);
        if (same && at == got.Rect)
            continue;
        const bool sideways = same && at.Top == got.Rect.Top && at.Right - at.Left == got.Rect.Right - got.Rect.Left &&
                              at.Bottom == got.Rect.Bottom;
        if (!found) {
            found = true;
            m.At = i;
            m.Sideways = at.Left - got.Rect.Left;
            m.OnlySideways = sideways;
        } else if (named[i]) {
            if (!sideways || m.Later.size() == kLaterMismatches)
                return m;
            m.Later.emplace_back(i, at.Left - got.Rect.Left);
        }
    }
    if (found)
        return m;
    m.At = placed.Items.size() != laid.Items.size() ? n : SIZE_MAX;
    m.OnlySideways = false;
    return m;
}

void CollectItems(const MathNode& node, std::vector<int>& items)
{
    if (node.Item >= 0)
        items.push_back(node.Item);
    for (const MathNode& child : node.Children)
        CollectItems(child, items);
    for (const auto& row : node.Cells)
        for (const MathNode& cell : row)
            CollectItems(cell, items);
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

// The tree without the explicit space right before the node at path, or as it is when there is none.
MathNode WithoutSpaceBefore(MathNode tree, std::span<const size_t> path)
{
    if (path.empty())
        return tree;
    MathNode& parent = At(tree, path.first(path.size() - 1));
    const size_t at = path.back();
    if (parent.Kind == MathNodeKind::Row && at > 0 && at <= parent.Children.size() &&
        parent.Children[at - 1].Kind == MathNodeKind::Space)
        parent.Children.erase(parent.Children.begin() + static_cast<std::ptrdiff_t>(at) - 1);
    return tree;
}

// Runs of explicit spaces as one space of their width at the size.
void JoinSpaces(MathNode& node, int points)
{
    std::vector<MathNode> children;
    const double em = points * 96.0 / 72.0;
    for (MathNode& child : node.Children) {
        if (child.Kind == MathNodeKind::Space && !children.empty() && children.back().Kind == MathNodeKind::Space) {
            const auto pixels = static_cast<int32_t>(std::lround(children.back().Em * em) + std::lround(child.Em * em));
            children.back() = SpaceOfPixels(pixels, points);
            continue;
        }
        JoinSpaces(child, points);
        children.push_back(std::move(child));
    }
    node.Children = std::move(children);
    for (auto& row : node.Cells)
        for (MathNode& cell : row)
            JoinSpaces(cell, points);
}

class Fitter {
public:
    Fitter(const Placed& placed, const TexLayoutOptions& options, TexLook look)
        : placed_(placed), options_(options), look_(look)
    {
    }

    std::optional<Mismatch> MismatchOf(const MathNode& candidate) const
    {
        // Spellings that write the same TeX lay out the same: each is laid out once.
        std::string tex = WriteTex(candidate);
        if (const auto known = tried_.find(tex); known != tried_.end())
            return known->second;
        std::optional<Mismatch> mismatch = Measured(candidate, tex);
        tried_.emplace(std::move(tex), mismatch);
        return mismatch;
    }

    std::optional<Mismatch> Measured(const MathNode& candidate, const std::string& tex) const
    {
        if (++layouts_ > kLayouts)
            return std::nullopt;
        const auto laid = LayoutTex(tex, options_);
        const auto* fragment = std::get_if<TFormulaFragment>(&laid);
        if (fragment == nullptr)
            return std::nullopt;
        std::vector<int> read;
        CollectItems(candidate, read);
        std::sort(read.begin(), read.end());
        std::vector<bool> named(placed_.Items.size());
        for (size_t i = 0; i < named.size(); ++i)
            named[i] = std::binary_search(read.begin(), read.end(), placed_.Index[i]);
        return Compare(placed_, *fragment, named);
    }

    // A tree that lays out nearer the items than the mismatch says; none when no step helps.
    std::optional<std::pair<MathNode, Mismatch>> Step(const MathNode& tree, const Mismatch& now) const
    {
        std::vector<size_t> before;
        const bool hasBefore = now.At > 0 && PathTo(tree, placed_.Index[now.At - 1], before);
        std::vector<size_t> here;
        if (!PathTo(tree, placed_.Index[now.At], here)) {
            // An item no node names (a closing bracket) moves with what comes before it or with
            // what its body lacks.
            if (hasBefore) {
                if (auto better = TryAlternatives(tree, now, before, before.size() + 1))
                    return better;
            }
            return SpaceLater(tree, now);
        }
        if (auto better = TryAlternatives(tree, now, here, 1))
            return better;
        if (hasBefore) {
            if (auto better = TryAlternatives(tree, now, before, 1))
                return better;
        }
        if (now.OnlySideways) {
            MathNode candidate = tree;
            if (InsertSpace(candidate, here, now.Sideways, PointsOf(*placed_.Items[now.At]))) {
                if (auto next = MismatchOf(candidate); next && next->At > now.At)
                    return std::pair{std::move(candidate), *next};
            }
        }
        if (auto better = TryAlternatives(tree, now, here, here.size() + 1))
            return better;
        return SpaceLater(tree, now);
    }

private:
    // A space before one of the items further on that stand off sideways, which the first
    // difference follows from: it differs no more once that space is there.
    std::optional<std::pair<MathNode, Mismatch>> SpaceLater(const MathNode& tree, const Mismatch& now) const
    {
        for (const auto& [at, sideways] : now.Later) {
            std::vector<size_t> path;
            MathNode candidate = tree;
            if (!PathTo(tree, placed_.Index[at], path) ||
                !InsertSpace(candidate, path, sideways, PointsOf(*placed_.Items[at])))
                continue;
            if (auto next = MismatchOf(candidate); next && next->At > now.At)
                return std::pair{std::move(candidate), *next};
        }
        return std::nullopt;
    }

    // The size a space before the item is measured at.
    int PointsOf(const TFormulaItem& item) const
    {
        return item.Kind == fkText || item.Kind == fkSymbol ? std::max(1, item.FontSize) : options_.PointSize;
    }

    // Each other spelling of the node on the path and of the constructs around it, up to levels
    // of them, the nearest first: a matrix's environment sets the style of what its cells hold.
    std::optional<std::pair<MathNode, Mismatch>> TryAlternatives(const MathNode& tree, const Mismatch& now,
                                                                 const std::vector<size_t>& path, size_t levels) const
    {
        if (path.empty() && tree.Item < 0)
            return std::nullopt;
        for (size_t up = 0; up < levels && up <= path.size(); ++up) {
            const std::span<const size_t> to = std::span(path).first(path.size() - up);
            // The spelling that brings the layout nearest, of those that bring it nearer at all.
            std::optional<std::pair<MathNode, Mismatch>> best;
            for (MathNode& other : AlternativesOf(At(tree, to), look_)) {
                MathNode candidate = tree;
                At(candidate, to) = std::move(other);
                // A spelling that makes its own space (\tag's gap) wants the one read before it gone.
                for (MathNode tried : {candidate, WithoutSpaceBefore(candidate, to)}) {
                    const std::optional<Mismatch> next = MismatchOf(tried);
                    if (next && Nearer(*next, best ? best->second : now))
                        best = std::pair{std::move(tried), *next};
                }
            }
            if (best)
                return best;
        }
        return std::nullopt;
    }

    const Placed& placed_;
    const TexLayoutOptions& options_;
    TexLook look_;
    mutable int layouts_ = 0;
    mutable std::map<std::string, std::optional<Mismatch>> tried_;
};

}  // namespace

void FitToItems(MathNode& tree, std::span<const TFormulaItem* const> items, const std::vector<std::string>& fonts,
                TexLook look, int points)
{
    const Placed placed = Drawn(items, fonts);
    if (placed.Items.empty())
        return;
    const SignList signs = SignsOf(placed);
    const TexLayoutOptions options{points, true, &signs, look};
    const Fitter fitter(placed, options, look);
    std::optional<Mismatch> now = fitter.MismatchOf(tree);
    bool spaced = false;
    for (int round = 0; round < kRounds && now && now->At < placed.Items.size(); ++round) {
        auto better = fitter.Step(tree, *now);
        if (!better)
            return;
        tree = std::move(better->first);
        now = better->second;
        spaced = true;
    }
    if (!spaced || !now || now->At != SIZE_MAX)
        return;
    // Spaces put one after another in steps, as one where that still lays out the same: \, for 2 + 1 px.
    MathNode joined = tree;
    JoinSpaces(joined, points);
    if (joined != tree) {
        if (const std::optional<Mismatch> again = fitter.MismatchOf(joined); again && again->At == SIZE_MAX)
            tree = std::move(joined);
    }
}
