/*
 * Replaces brackets and bars, with what stands between them, by single fenced elements. Each round
 * of ClaimFences pairs the signs afresh, picks the widest pair and has ClaimPair move its contents
 * through ReadStructure into a new element. Going from the outside in, inner brackets travel with
 * the body and are left to ReadStructure. A sign without a partner makes a pair too, with its
 * other side open.
 */
#include "recognise/fences.h"

#include "mathtree/math_marks.h"
#include "recognise/constructs.h"
#include "recognise/structure.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

bool IsOpening(TFormulaKind k) { return k == fkOpen1 || k == fkOpen2 || k == fkOpen3; }
bool IsClosing(TFormulaKind k) { return k == fkClose1 || k == fkClose2 || k == fkClose3; }

std::string_view Spelling(TFormulaKind kind)
{
    // The default is TeX's empty delimiter, which draws nothing.
    switch (kind) {
    case fkOpen1: return "(";
    case fkOpen2: return "[";
    case fkOpen3: return "\\{";
    case fkClose1: return ")";
    case fkClose2: return "]";
    case fkClose3: return "\\}";
    case fkVLine: return "|";
    default: return ".";
    }
}

// Indexes into the elements, valid only until ClaimPair rebuilds the vector. One side may be
// missing, never both.
struct Pair {
    std::optional<size_t> Open;
    std::optional<size_t> Close;
};

bool SameHeight(const TRect& a, const TRect& b)
{
    // One pixel of difference is allowed at each end: 10 to 50 matches 11 to 49 but not 12 to 50.
    return std::abs(a.Top - b.Top) <= 1 && std::abs(a.Bottom - b.Bottom) <= 1;
}

// The brackets in reading order, matched as they nest; bars pair with the next bar as tall.
std::vector<Pair> Pairs(const std::vector<Element>& elements)
{
    std::vector<size_t> order;
    for (size_t i = 0; i < elements.size(); ++i) {
        const TFormulaKind k = elements[i].Kind;
        if (IsOpening(k) || IsClosing(k) || k == fkVLine || !elements[i].Delimiter.empty())
            order.push_back(i);
    }
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return elements[a].Ink.Left < elements[b].Ink.Left; });
    std::vector<Pair> pairs;
    std::vector<size_t> open;
    for (size_t n = 0; n < order.size(); ++n) {
        const size_t i = order[n];
        const Element& e = elements[i];
        // Delimiters spelled with \r, such as \rfloor, close; others open.
        bool closes = IsClosing(e.Kind) || e.Delimiter.starts_with("\\r");
        if (e.Kind == fkVLine) {
            const auto sameBar = [&](size_t j) {
                return elements[j].Kind == fkVLine && elements[j].Delimiter == e.Delimiter &&
                       SameHeight(elements[j].Ink, e.Ink);
            };
            // Only the innermost open sign is asked, so a bar does not close over a bracket opened
            // after its partner while another equal bar follows. In |x| the first bar opens
            // because a later one matches, and the second closes it.
            const bool barOpen = !open.empty() && sameBar(open.back());
            const bool laterBar = std::any_of(order.begin() + static_cast<std::ptrdiff_t>(n) + 1, order.end(), sameBar);
            // A lone bar closes what precedes it, unless nothing does.
            const bool preceded = std::any_of(elements.begin(), elements.end(),
                                              [&](const Element& other) { return other.Ink.Right <= e.Ink.Left; });
            closes = barOpen || (!laterBar && preceded);
        }
        if (!closes) {
            open.push_back(i);
        } else if (!open.empty()) {
            // The innermost opening is taken whatever its shape, so [0, 1) makes one pair.
            pairs.push_back({open.back(), i});
            open.pop_back();
        } else {
            pairs.push_back({std::nullopt, i});
        }
    }
    for (size_t i : open)
        pairs.push_back({i, std::nullopt});
    return pairs;
}

// A missing side reaches far out, which ranks unpaired signs before closed pairs. The limits are
// halved to keep the subtraction in range: 1073741823 + 1073741824 is just INT32_MAX.
int32_t Width(const std::vector<Element>& elements, const Pair& p)
{
    const int32_t left = p.Open ? elements[*p.Open].Ink.Left : INT32_MIN / 2;
    const int32_t right = p.Close ? elements[*p.Close].Ink.Right : INT32_MAX / 2;
    return right - left;
}

// Where the body of a closing bar without an opening starts: after the last relation before it
// (an evaluation bar takes what the equals sign gives), else at the start.
int32_t EvaluationStart(const std::vector<Element>& elements, const TRect& close)
{
    int32_t start = INT32_MIN / 2;
    for (const Element& e : elements) {
        // The relation's middle must lie within the bar's height, so one in a limit below the
        // bar's foot does not cut the body short. The rightmost that fits wins.
        const int32_t y = (e.Ink.Top + e.Ink.Bottom) / 2;
        if (e.Node.Class == MathClass::Rel && e.Ink.Right <= close.Left && y >= close.Top && y <= close.Bottom)
            start = std::max(start, e.Ink.Right);
    }
    return start;
}

// At least one side of pair must be set, as Close is read unchecked when Open is missing.
void ClaimPair(std::vector<Element>& elements, const Pair& pair)
{
    const int32_t from = pair.Open ? 0 : EvaluationStart(elements, elements[*pair.Close].Ink);
    const TRect open = pair.Open ? elements[*pair.Open].Ink : TRect{from, 0, from, 0};
    const TRect close = pair.Close ? elements[*pair.Close].Ink : TRect{INT32_MAX / 2, 0, INT32_MAX / 2, 0};
    // The height comes from one sign only, the opening one if there is one.
    const TRect extent = pair.Open ? open : close;
    std::vector<bool> marked(elements.size(), false);
    std::vector<Element> body;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i == pair.Open || i == pair.Close)
            continue;
        const TRect& ink = elements[i].Ink;
        const int32_t x = (ink.Left + ink.Right) / 2;
        const int32_t y = (ink.Top + ink.Bottom) / 2;
        // Belonging goes by the middle of the ink, so a glyph that overlaps a bracket slightly
        // still counts. With the opening ending at 20 and the closing starting at 80, middles from
        // 20 to 80 are inside; scripts centred above or below the sign stay out.
        if (x > open.Right - 1 && x < close.Left + 1 && y >= extent.Top && y <= extent.Bottom) {
            marked[i] = true;
            body.push_back(elements[i]);
        }
    }
    MathNode fenced;
    fenced.Kind = MathNodeKind::Fenced;
    const auto spelling = [&](const std::optional<size_t>& side) -> std::string {
        if (!side)
            return ".";
        const Element& e = elements[*side];
        return e.Delimiter.empty() ? std::string(Spelling(e.Kind)) : e.Delimiter;
    };
    fenced.Open = spelling(pair.Open);
    fenced.Close = spelling(pair.Close);
    const Element& sign = elements[pair.Open ? *pair.Open : *pair.Close];
    fenced.Color = sign.Node.Color;
    fenced.Item = sign.Node.Item;
    TRect ink = extent;
    if (pair.Open)
        marked[*pair.Open] = true;
    if (pair.Close) {
        marked[*pair.Close] = true;
        ink = {std::min(ink.Left, close.Left), std::min(ink.Top, close.Top), std::max(ink.Right, close.Right),
               std::max(ink.Bottom, close.Bottom)};
    }
    if (!body.empty()) {
        const TRect inside = InkOf(body);
        ink = {std::min(ink.Left, inside.Left), std::min(ink.Top, inside.Top), std::max(ink.Right, inside.Right),
               std::max(ink.Bottom, inside.Bottom)};
    }
    // Moves the body away, so its ink had to be measured before.
    ReadRow read = ReadStructure(std::move(body));
    const bool matrix = read.Node.Kind == MathNodeKind::Table;
    const std::string_view environment = EnvironmentOfFence(fenced.Open, fenced.Close);
    Element e;
    e.Kind = fkSelect;
    e.Ink = ink;
    e.Points = read.Points;
    // A body read without a font size gives no usable baseline; the middle of the ink serves
    // instead.
    e.Baseline = read.Points > 0 ? read.Baseline : (ink.Top + ink.Bottom) / 2;
    e.OnAxis = true;
    // A table whose brackets have an environment becomes that environment and needs no fence; any
    // other body becomes the fence's child.
    if (matrix && !environment.empty()) {
        e.Node = std::move(read.Node);
        e.Node.Environment = std::string(environment);
        e.Node.Color = fenced.Color;
        e.Node.Item = fenced.Item;
    } else {
        fenced.Children.push_back(std::move(read.Node));
        e.Node = std::move(fenced);
    }
    std::vector<Element> kept;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (!marked[i])
            kept.push_back(std::move(elements[i]));
    }
    // Appended at the end and not in reading order; Pairs sorts by position itself.
    kept.push_back(std::move(e));
    elements = std::move(kept);
}

}  // namespace

void ClaimFences(std::vector<Element>& elements)
{
    // Pairs are found anew each round because ClaimPair renumbers the elements. Each round removes
    // at least one sign and adds an element of kind fkSelect without a Delimiter, which is never
    // paired, so the loop ends.
    for (;;) {
        std::vector<Pair> pairs = Pairs(elements);
        if (pairs.empty())
            return;
        const auto widest = std::max_element(pairs.begin(), pairs.end(), [&](const Pair& a, const Pair& b) {
            return Width(elements, a) < Width(elements, b);
        });
        ClaimPair(elements, *widest);
    }
}
