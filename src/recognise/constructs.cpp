#include "recognise/constructs.h"

#include "formula/item_geometry.h"
#include "recognise/structure.h"
#include "tex/tex_font.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

int32_t CentreX(const TRect& r) { return (r.Left + r.Right) / 2; }
int32_t CentreY(const TRect& r) { return (r.Top + r.Bottom) / 2; }

TRect Joined(const TRect& a, const TRect& b)
{
    if (IsEmptyRect(a) && a.Left == 0 && a.Right == 0 && a.Top == 0 && a.Bottom == 0)
        return b;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

int MaxPoints(const std::vector<Element>& elements)
{
    int points = 0;
    for (const Element& e : elements)
        points = std::max(points, e.Points);
    return points;
}

// Moves the marked elements out of elements into the result, keeping the order of both.
std::vector<Element> TakeMarked(std::vector<Element>& elements, const std::vector<bool>& marked)
{
    std::vector<Element> taken;
    std::vector<Element> kept;
    for (size_t i = 0; i < elements.size(); ++i)
        (marked[i] ? taken : kept).push_back(std::move(elements[i]));
    elements = std::move(kept);
    return taken;
}

// The candidates that lie one after another from the edge at from, away from it (down when
// downwards), with no gap wider than a row's leading between them.
std::vector<size_t> Contiguous(const std::vector<Element>& elements, std::vector<size_t> candidates, int32_t from,
                               bool downwards, int32_t leading)
{
    std::sort(candidates.begin(), candidates.end(), [&](size_t a, size_t b) {
        return downwards ? elements[a].Ink.Top < elements[b].Ink.Top : elements[a].Ink.Bottom > elements[b].Ink.Bottom;
    });
    std::vector<size_t> kept;
    int32_t edge = from;
    for (size_t i : candidates) {
        const TRect& ink = elements[i].Ink;
        const int32_t gap = downwards ? ink.Top - edge : edge - ink.Bottom;
        if (gap > leading)
            break;
        edge = downwards ? std::max(edge, ink.Bottom) : std::min(edge, ink.Top);
        kept.push_back(i);
    }
    return kept;
}

Element Construct(MathNode node, const TRect& ink, int32_t baseline, int points)
{
    Element e;
    e.Kind = fkSelect;
    e.Node = std::move(node);
    e.Ink = ink;
    e.Baseline = baseline;
    e.Points = points;
    return e;
}

MathNode Node(MathNodeKind kind, std::vector<MathNode> children)
{
    MathNode node;
    node.Kind = kind;
    node.Children = std::move(children);
    return node;
}

std::vector<size_t> Sorted(std::vector<size_t> indices, const std::vector<Element>& elements, bool widestFirst)
{
    std::stable_sort(indices.begin(), indices.end(), [&](size_t a, size_t b) {
        const int32_t wa = elements[a].Ink.Right - elements[a].Ink.Left;
        const int32_t wb = elements[b].Ink.Right - elements[b].Ink.Left;
        return widestFirst ? wa > wb : wa < wb;
    });
    return indices;
}

bool ClaimOneLine(std::vector<Element>& elements, size_t lineIndex)
{
    const Element& line = elements[lineIndex];
    const TRect bar = line.Ink;
    const int32_t y = bar.Top;
    std::vector<size_t> above;
    std::vector<size_t> below;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i == lineIndex)
            continue;
        const TRect& ink = elements[i].Ink;
        if (ink.Left < bar.Left - 1 || ink.Right > bar.Right + 1)
            continue;
        if (CentreY(ink) < y && ink.Bottom <= y + 1)
            above.push_back(i);
        else if (CentreY(ink) > y && ink.Top >= y)
            below.push_back(i);
    }
    const int32_t leading = 12;
    above = Contiguous(elements, above, y, false, leading);
    below = Contiguous(elements, below, bar.Bottom, true, leading);
    // Another line alone on one side is no numerator: a double underline is two underlines.
    for (std::vector<size_t>* side : {&above, &below}) {
        if (std::all_of(side->begin(), side->end(), [&](size_t i) { return elements[i].Kind == fkHLine; }))
            side->clear();
    }
    if (above.empty() && below.empty())
        return false;
    std::vector<bool> marked(elements.size(), false);
    marked[lineIndex] = true;
    std::vector<bool> over(elements.size(), false);
    for (size_t i : above)
        marked[i] = over[i] = true;
    for (size_t i : below)
        marked[i] = true;
    const ColorValue color = line.Node.Color;
    const int lineItem = line.Node.Item;
    const std::string braceTex = line.LineMark;  // the line leaves the elements below
    std::vector<Element> numerator;
    std::vector<Element> denominator;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i == lineIndex || !marked[i])
            continue;
        (over[i] ? numerator : denominator).push_back(elements[i]);
    }
    std::vector<Element> taken = TakeMarked(elements, marked);
    TRect ink = bar;
    for (const Element& e : taken)
        ink = Joined(ink, e.Ink);
    const int points = std::max(MaxPoints(numerator), MaxPoints(denominator));
    if (braceTex.find("arrow") != std::string::npos) {
        // An arrow over a row (\overrightarrow{AB}), or one of a row with labels over and under it
        // (\xrightarrow[n]{f}).
        const bool over = numerator.empty();
        ReadRow body = ReadStructure(over ? std::move(denominator) : std::move(numerator));
        MathNode arrow = Node(MathNodeKind::Accent, {std::move(body.Node)});
        arrow.Color = color;
        arrow.Item = lineItem;
        const bool right = braceTex.find("right") != std::string::npos;
        if (over) {
            arrow.Tex = braceTex;
            elements.push_back(Construct(std::move(arrow), ink, body.Baseline, body.Points));
            return true;
        }
        arrow.Tex = right ? "\\xrightarrow" : "\\xleftarrow";
        arrow.Class = MathClass::Rel;
        arrow.Children.push_back(ReadStructure(std::move(denominator)).Node);
        elements.push_back(Construct(std::move(arrow), ink, y + AxisAt(points), 0));
        elements.back().OnAxis = true;
        return true;
    }
    if (!braceTex.empty()) {
        // A brace under (or over) what it spans, its label beyond it as a script.
        const bool under = braceTex == "\\underbrace";
        ReadRow body = ReadStructure(under ? std::move(numerator) : std::move(denominator));
        MathNode brace = Node(MathNodeKind::Accent, {std::move(body.Node)});
        brace.Tex = braceTex;
        brace.Color = color;
        brace.Item = lineItem;
        MathNode label = ReadStructure(under ? std::move(denominator) : std::move(numerator)).Node;
        MathNode node =
            label.Children.empty()
                ? std::move(brace)
                : Node(MathNodeKind::Scripts, under ? std::vector<MathNode>{brace, label, Node(MathNodeKind::Row, {})}
                                                    : std::vector<MathNode>{brace, Node(MathNodeKind::Row, {}), label});
        elements.push_back(Construct(std::move(node), ink, body.Baseline, body.Points));
        return true;
    }
    if (numerator.empty() || denominator.empty()) {
        const bool overline = numerator.empty();
        ReadRow body = ReadStructure(overline ? std::move(denominator) : std::move(numerator));
        MathNode accent = Node(MathNodeKind::Accent, {std::move(body.Node)});
        accent.Tex = overline ? "\\overline" : "\\underline";
        accent.Color = color;
        accent.Item = lineItem;
        elements.push_back(Construct(std::move(accent), ink, body.Baseline, body.Points));
        return true;
    }
    ReadRow top = ReadStructure(std::move(numerator));
    ReadRow bottom = ReadStructure(std::move(denominator));
    MathNode fraction = Node(MathNodeKind::Fraction, {std::move(top.Node), std::move(bottom.Node)});
    fraction.Color = color;
    fraction.Item = lineItem;
    elements.push_back(Construct(std::move(fraction), ink, y + AxisAt(points), points));
    elements.back().OnAxis = true;
    elements.back().InnerPoints = top.TextPoints;
    return true;
}

std::vector<size_t> IndicesOfKind(const std::vector<Element>& elements, TFormulaKind kind)
{
    std::vector<size_t> found;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].Kind == kind)
            found.push_back(i);
    }
    return found;
}

}  // namespace

int32_t AxisAt(int points)
{
    TexFonts fonts(std::max(points, 1));
    return fonts.Params(TexStyle()).Px(TexParam::AxisHeight);
}

TRect InkOf(const std::vector<Element>& elements)
{
    TRect ink{};
    for (const Element& e : elements)
        ink = Joined(ink, e.Ink);
    return ink;
}

void ClaimFractions(std::vector<Element>& elements)
{
    for (;;) {
        bool claimed = false;
        for (size_t i : Sorted(IndicesOfKind(elements, fkHLine), elements, true)) {
            if (ClaimOneLine(elements, i)) {
                claimed = true;
                break;
            }
        }
        if (!claimed)
            return;
    }
}

namespace {

void ClaimOneRoot(std::vector<Element>& elements, size_t rootIndex, const TRect& box)
{
    const RootGeometry root = RootGeometryFor(box);
    std::vector<bool> radicand(elements.size(), false);
    std::vector<bool> index(elements.size(), false);
    std::vector<bool> marked(elements.size(), false);
    marked[rootIndex] = true;
    const int32_t middle = CentreY(root.Ink);
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i == rootIndex)
            continue;
        const TRect& ink = elements[i].Ink;
        const int32_t x = CentreX(ink);
        const int32_t y = CentreY(ink);
        if (x >= root.Opening.Left && x < root.Opening.Right && y >= root.Bar.Top && y < root.Opening.Bottom + 2) {
            radicand[i] = marked[i] = true;
        } else if (ink.Right <= root.Bar.Left + 1 && ink.Right >= root.Ink.Left - 1 && ink.Bottom <= middle &&
                   ink.Bottom > root.Ink.Top - 8) {
            index[i] = marked[i] = true;
        }
    }
    std::vector<Element> inside;
    std::vector<Element> small;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (radicand[i])
            inside.push_back(elements[i]);
        else if (index[i])
            small.push_back(elements[i]);
    }
    const ColorValue color = elements[rootIndex].Node.Color;
    const int rootItem = elements[rootIndex].Node.Item;
    std::vector<Element> taken = TakeMarked(elements, marked);
    const TRect ink = Joined(root.Ink, InkOf(taken));
    ReadRow body = ReadStructure(std::move(inside));
    ReadRow degree = ReadStructure(std::move(small));
    MathNode node = Node(MathNodeKind::Root, {std::move(body.Node), std::move(degree.Node)});
    node.Color = color;
    node.Item = rootItem;
    const int32_t baseline = body.Points > 0 ? body.Baseline : root.Ink.Bottom - 4;
    elements.push_back(Construct(std::move(node), ink, baseline, body.Points));
    if (body.Points == 0)
        elements.back().OnAxis = true;
}

}  // namespace

void ClaimRoots(std::vector<Element>& elements)
{
    for (;;) {
        const std::vector<size_t> roots = Sorted(IndicesOfKind(elements, fkSqr), elements, true);
        if (roots.empty())
            return;
        const size_t i = roots.front();
        ClaimOneRoot(elements, i, elements[i].Box);
    }
}

namespace {

// The row right over (or under) the operator: the elements of one baseline overlapping its
// width and those joining them side by side, when they are centred on it.
std::vector<size_t> LimitRow(const std::vector<Element>& elements, size_t opIndex, bool over)
{
    const TRect op = elements[opIndex].Ink;
    std::vector<size_t> near;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i == opIndex)
            continue;
        const TRect& ink = elements[i].Ink;
        const bool side = over ? ink.Bottom <= op.Top + 1 : ink.Top >= op.Bottom - 1;
        if (side && ink.Right > op.Left && ink.Left < op.Right)
            near.push_back(i);
    }
    if (near.empty())
        return {};
    const auto closest = std::min_element(near.begin(), near.end(), [&](size_t a, size_t b) {
        return over ? elements[a].Ink.Bottom > elements[b].Ink.Bottom : elements[a].Ink.Top < elements[b].Ink.Top;
    });
    const TRect first = elements[*closest].Ink;
    const int32_t gap = over ? op.Top - first.Bottom : first.Top - op.Bottom;
    if (gap > 16)
        return {};
    // The band of the closest one, widened by what sits in it side by side.
    std::vector<size_t> row;
    TRect band = first;
    bool grew = true;
    std::vector<bool> in(elements.size(), false);
    while (grew) {
        grew = false;
        for (size_t i = 0; i < elements.size(); ++i) {
            if (i == opIndex || in[i])
                continue;
            const TRect& ink = elements[i].Ink;
            const bool overlapsBand = ink.Bottom > band.Top && ink.Top < band.Bottom;
            const bool besideBand = ink.Left <= band.Right + 3 && ink.Right >= band.Left - 3;
            const bool sideOk = over ? ink.Bottom <= op.Top + 1 : ink.Top >= op.Bottom - 1;
            if (overlapsBand && besideBand && sideOk) {
                in[i] = true;
                row.push_back(i);
                band = Joined(band, ink);
                grew = true;
            }
        }
    }
    // Centred on the operator, a hand's few pixels off let pass.
    const int32_t off = std::abs((band.Left + band.Right) - (op.Left + op.Right));
    if (off > std::max<int32_t>(5, (op.Right - op.Left) / 3))
        return {};
    return row;
}

// What is over or under a relation is smaller than it, as \stackrel sets it; a line of a matrix
// under another is not.
bool SmallerThan(const std::vector<Element>& elements, const std::vector<size_t>& row, int points)
{
    return std::all_of(row.begin(), row.end(), [&](size_t i) { return elements[i].Points < points; });
}

void ClaimOneOperator(std::vector<Element>& elements, size_t opIndex)
{
    std::vector<size_t> over = LimitRow(elements, opIndex, true);
    std::vector<size_t> under = LimitRow(elements, opIndex, false);
    if (elements[opIndex].Node.Class != MathClass::Op) {
        const int points = elements[opIndex].Points;
        if (!SmallerThan(elements, over, points))
            over.clear();
        if (!SmallerThan(elements, under, points))
            under.clear();
    }
    elements[opIndex].Limits = false;
    if (over.empty() && under.empty())
        return;
    std::vector<bool> marked(elements.size(), false);
    std::vector<bool> above(elements.size(), false);
    marked[opIndex] = true;
    for (size_t i : over)
        marked[i] = above[i] = true;
    for (size_t i : under)
        marked[i] = true;
    std::vector<Element> upper;
    std::vector<Element> lower;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i != opIndex && marked[i])
            (above[i] ? upper : lower).push_back(elements[i]);
    }
    Element op = elements[opIndex];
    std::vector<Element> taken = TakeMarked(elements, marked);
    const TRect ink = InkOf(taken);
    MathNode scripts = Node(MathNodeKind::Scripts,
                            {op.Node, ReadStructure(std::move(lower)).Node, ReadStructure(std::move(upper)).Node});
    scripts.Limits = true;
    Element e = Construct(std::move(scripts), ink, op.Baseline, op.Points);
    e.OnAxis = op.OnAxis;
    e.Ink = ink;
    elements.push_back(std::move(e));
}

}  // namespace

void ClaimLimits(std::vector<Element>& elements)
{
    for (;;) {
        size_t found = elements.size();
        for (size_t i = 0; i < elements.size(); ++i) {
            if (elements[i].Limits) {
                found = i;
                break;
            }
        }
        if (found == elements.size())
            return;
        ClaimOneOperator(elements, found);
    }
}

namespace {

// The nearest element under the mark that it spans.
std::optional<size_t> BaseUnder(const std::vector<Element>& elements, size_t a)
{
    const TRect mark = elements[a].Ink;
    std::optional<size_t> nearest;
    for (size_t i = 0; i < elements.size(); ++i) {
        const TRect& ink = elements[i].Ink;
        if (i == a || ink.Right <= mark.Left || ink.Left >= mark.Right || CentreY(ink) <= mark.Bottom)
            continue;
        // A mark is never drawn larger than its base: a relation over a smaller one is no accent.
        if (ink.Top < mark.Bottom - 6 || ink.Top > mark.Bottom + 8 || elements[i].Points < elements[a].Points)
            continue;
        // Under the mark's middle: a taller neighbour beside the base reaches nearer the mark.
        const auto off = [&](size_t k) { return std::abs(CentreX(elements[k].Ink) - CentreX(mark)); };
        if (!nearest || off(i) < off(*nearest))
            nearest = i;
    }
    return nearest;
}

// Claims the accent at a over its base; gives how many of the claimed elements came before a.
// The base of the mark at a over nearest: nearest alone, or for a wide accent as large as its
// text the longest run on nearest's baseline the mark is centred over (\widehat{xyz}).
std::vector<size_t> BaseRun(const std::vector<Element>& elements, size_t a, size_t nearest, bool wide)
{
    if (!wide)
        return {nearest};
    std::vector<size_t> line;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i != a && elements[i].Baseline == elements[nearest].Baseline)
            line.push_back(i);
    }
    std::sort(line.begin(), line.end(),
              [&](size_t x, size_t y) { return elements[x].Ink.Left < elements[y].Ink.Left; });
    const auto at = static_cast<size_t>(std::find(line.begin(), line.end(), nearest) - line.begin());
    const int32_t middle = CentreX(elements[a].Ink);
    constexpr size_t kLongest = 16;
    std::vector<size_t> best = {nearest};
    for (size_t first = at >= kLongest ? at - kLongest : 0; first <= at; ++first) {
        TRect run = elements[line[first]].Ink;
        for (size_t last = first; last < line.size() && last - first < kLongest; ++last) {
            const TRect& ink = elements[line[last]].Ink;
            if (last > first && ink.Left > run.Right + 3)
                break;
            run = Joined(run, ink);
            if (last >= at && last - first + 1 > best.size() && std::abs(CentreX(run) - middle) <= 2)
                best.assign(line.begin() + static_cast<std::ptrdiff_t>(first),
                            line.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        }
    }
    return best;
}

size_t ClaimOneAccent(std::vector<Element>& elements, size_t a, size_t nearest)
{
    const std::vector<std::string>& accents = elements[a].Accents;
    const auto wide =
        std::find_if(accents.begin(), accents.end(), [](const std::string& t) { return t.starts_with("\\wide"); });
    const bool large = wide != accents.end() && elements[a].Points >= elements[nearest].Points;
    std::vector<bool> marked(elements.size(), false);
    marked[a] = true;
    const std::vector<size_t> run = BaseRun(elements, a, nearest, large);
    std::vector<Element> base;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (std::find(run.begin(), run.end(), i) != run.end()) {
            marked[i] = true;
            base.push_back(elements[i]);
        }
    }
    MathNode accent;
    accent.Kind = MathNodeKind::Accent;
    accent.Tex = large ? *wide : accents.front();
    accent.Color = elements[a].Node.Color;
    accent.Item = elements[a].Node.Item;
    const auto before =
        static_cast<size_t>(std::count(marked.begin(), marked.begin() + static_cast<std::ptrdiff_t>(a), true));
    std::vector<Element> taken = TakeMarked(elements, marked);
    ReadRow body = ReadStructure(std::move(base));
    accent.Children.push_back(std::move(body.Node));
    elements.push_back(Construct(std::move(accent), InkOf(taken), body.Baseline, body.Points));
    return before;
}

}  // namespace

void ClaimAccents(std::vector<Element>& elements)
{
    for (size_t a = 0; a < elements.size();) {
        const std::optional<size_t> base = elements[a].Accents.empty() ? std::nullopt : BaseUnder(elements, a);
        if (!base) {
            ++a;
            continue;
        }
        // The mark and its base leave: the next to look at moves up by those that were before it.
        a -= ClaimOneAccent(elements, a, *base);
    }
}

void JoinIntegrals(std::vector<Element>& elements)
{
    std::vector<size_t> integrals = IndicesOfKind(elements, fkInt);
    std::sort(integrals.begin(), integrals.end(),
              [&](size_t x, size_t y) { return elements[x].Ink.Left < elements[y].Ink.Left; });
    std::vector<bool> marked(elements.size(), false);
    for (size_t n = 0; n < integrals.size(); ++n) {
        const size_t first = integrals[n];
        if (marked[first])
            continue;
        Element& head = elements[first];
        int count = 1;
        while (n + 1 < integrals.size() && count < 3) {
            const Element& next = elements[integrals[n + 1]];
            if (next.Ink.Top != head.Ink.Top || next.Ink.Left > head.Ink.Right + 2)
                break;
            marked[integrals[++n]] = true;
            head.Ink.Right = next.Ink.Right;
            ++count;
        }
        if (count > 1) {
            head.Node.Tex = count == 2 ? "\\iint" : "\\iiint";
            continue;
        }
        for (size_t i = 0; i < elements.size(); ++i) {
            const Element& ring = elements[i];
            if (ring.Kind == fkText && ring.Node.Text == "o" && CentreX(ring.Ink) > head.Ink.Left &&
                CentreX(ring.Ink) < head.Ink.Right && CentreY(ring.Ink) > head.Ink.Top &&
                CentreY(ring.Ink) < head.Ink.Bottom) {
                marked[i] = true;
                head.Node.Tex = "\\oint";
                break;
            }
        }
    }
    TakeMarked(elements, marked);
}

void JoinCorners(std::vector<Element>& elements)
{
    int points = 0;
    for (const Element& e : elements)
        points = std::max(points, e.Points);
    // Taller than the text's own bracket: grown about what it holds, as \left\lfloor draws it.
    const int32_t grown = static_cast<int32_t>((points > 0 ? points : 12) * 96 / 72 * 13 / 10);
    std::vector<bool> marked(elements.size(), false);
    for (size_t stem = 0; stem < elements.size(); ++stem) {
        if (elements[stem].Kind != fkVLine || marked[stem])
            continue;
        const TRect s = elements[stem].Ink;
        for (size_t arm = 0; arm < elements.size(); ++arm) {
            const TRect a = elements[arm].Ink;
            if (elements[arm].Kind != fkHLine || marked[arm] || a.Right - a.Left > 2 * (s.Bottom - s.Top))
                continue;
            const bool foot = a.Top == s.Bottom - 1;
            const bool head = a.Top == s.Top;
            const bool right = a.Left == s.Right;  // the arm reaches right: an opening corner
            const bool left = a.Right == s.Left;
            if (!(foot || head) || !(right || left))
                continue;
            Element& corner = elements[stem];
            corner.Node.Kind = MathNodeKind::Operator;
            corner.Node.Tex = foot ? (right ? "\\lfloor" : "\\rfloor") : (right ? "\\lceil" : "\\rceil");
            corner.Node.Class = right ? MathClass::Open : MathClass::Close;
            corner.Kind = fkSelect;
            corner.Ink = {std::min(s.Left, a.Left), s.Top, std::max(s.Right, a.Right), s.Bottom};
            if (s.Bottom - s.Top > grown)
                corner.Delimiter = corner.Node.Tex;
            marked[arm] = true;
            break;
        }
    }
    TakeMarked(elements, marked);
}

void JoinNegations(std::vector<Element>& elements)
{
    std::vector<bool> marked(elements.size(), false);
    for (size_t slash = 0; slash < elements.size(); ++slash) {
        if (elements[slash].Kind != fkText || elements[slash].Node.Tex != "/")
            continue;
        const TRect s = elements[slash].Ink;
        for (size_t i = 0; i < elements.size(); ++i) {
            Element& crossed = elements[i];
            const TRect& ink = crossed.Ink;
            if (i == slash || marked[i] || crossed.Node.Class != MathClass::Rel || CentreX(s) <= ink.Left ||
                CentreX(s) >= ink.Right || crossed.Node.Tex.starts_with("\\not"))
                continue;
            crossed.Node.Tex = "\\not" + (crossed.Node.Tex.empty() ? crossed.Node.Text : crossed.Node.Tex);
            crossed.Ink = {std::min(ink.Left, s.Left), std::min(ink.Top, s.Top), std::max(ink.Right, s.Right),
                           std::max(ink.Bottom, s.Bottom)};
            marked[slash] = true;
            break;
        }
    }
    TakeMarked(elements, marked);
}

void JoinBraces(std::vector<Element>& elements)
{
    std::vector<bool> marked(elements.size(), false);
    for (Element& line : elements) {
        if (line.Kind != fkHLine)
            continue;
        const TRect h = line.Ink;
        // The ticks: one at each end towards what the brace spans, one in the middle away from it.
        std::optional<size_t> left, right, middle;
        bool up = false;
        for (size_t i = 0; i < elements.size(); ++i) {
            const TRect& v = elements[i].Ink;
            if (elements[i].Kind != fkVLine || marked[i] || v.Bottom - v.Top > 4)
                continue;
            const bool above = std::abs(v.Bottom - h.Top) <= 1 && v.Top < h.Top;
            const bool below = std::abs(v.Top - h.Bottom) <= 1 && v.Bottom > h.Bottom;
            if (!above && !below)
                continue;
            if (std::abs(v.Left - h.Left) <= 1 || std::abs(v.Right - h.Right) <= 1) {
                (std::abs(v.Left - h.Left) <= 1 ? left : right) = i;
                up = above;
            } else if (std::abs(CentreX(v) - CentreX(h)) <= 1) {
                middle = i;
            }
        }
        if (!left || !right || !middle || (elements[*middle].Ink.Top >= h.Top) != up)
            continue;
        line.LineMark = up ? "\\underbrace" : "\\overbrace";
        marked[*left] = marked[*right] = marked[*middle] = true;
    }
    TakeMarked(elements, marked);
}

void JoinArrows(std::vector<Element>& elements)
{
    std::vector<bool> marked(elements.size(), false);
    for (Element& line : elements) {
        if (line.Kind != fkHLine || !line.LineMark.empty())
            continue;
        const TRect h = line.Ink;
        for (size_t i = 0; i < elements.size(); ++i) {
            const Element& head = elements[i];
            const bool right = head.Node.Tex == "\\to" || head.Node.Tex == "\\rightarrow" || head.Node.Text == "→";
            const bool left = head.Node.Tex == "\\leftarrow" || head.Node.Tex == "\\gets" || head.Node.Text == "←";
            if (marked[i] || (!right && !left) || std::abs(CentreY(head.Ink) - h.Top) > 1)
                continue;
            // The head's glyph overlaps the line's end it points to.
            const bool atEnd = right ? head.Ink.Right >= h.Right && head.Ink.Left < h.Right
                                     : head.Ink.Left <= h.Left && head.Ink.Right > h.Left;
            if (!atEnd)
                continue;
            line.LineMark = right ? "\\overrightarrow" : "\\overleftarrow";
            line.Ink = {std::min(h.Left, head.Ink.Left), h.Top, std::max(h.Right, head.Ink.Right), h.Bottom};
            marked[i] = true;
            break;
        }
    }
    TakeMarked(elements, marked);
}

void JoinDoubleBars(std::vector<Element>& elements)
{
    std::vector<bool> marked(elements.size(), false);
    for (size_t first = 0; first < elements.size(); ++first) {
        Element& bar = elements[first];
        if (bar.Kind != fkVLine || marked[first] || !bar.Delimiter.empty())
            continue;
        for (size_t second = 0; second < elements.size(); ++second) {
            const TRect& other = elements[second].Ink;
            const int32_t gap = other.Left - bar.Ink.Right;
            if (second == first || marked[second] || elements[second].Kind != fkVLine || gap < 1 || gap > 4 ||
                other.Top != bar.Ink.Top || other.Bottom != bar.Ink.Bottom)
                continue;
            bar.Delimiter = "\\|";
            bar.Ink.Right = other.Right;
            marked[second] = true;
            break;
        }
    }
    TakeMarked(elements, marked);
}
