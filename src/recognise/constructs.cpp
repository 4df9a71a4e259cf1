/*
 * Finds the two-dimensional parts of a formula in a flat list of elements, each with its ink
 * rectangle, kind, point size and baseline. The Join functions fuse strokes and signs that form
 * one symbol, changing one of them in place and dropping the others at the end. The Claim
 * functions take a symbol and what lies around it out of the list, read those groups through
 * ReadStructure and append one finished element. Braces and arrows have to be joined before
 * ClaimFractions, which learns from the LineMark left on a horizontal line what that line is.
 * Indices into the list hold only until TakeMarked rebuilds it.
 */
#include "recognise/constructs.h"

#include "formula/item_geometry.h"
#include "recognise/structure.h"
#include "tex/tex_font.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace {

int32_t CentreX(const TRect& r) { return (r.Left + r.Right) / 2; }
int32_t CentreY(const TRect& r) { return (r.Top + r.Bottom) / 2; }

// The smallest rectangle around both. An all-zero a stands for nothing yet, so that a union can
// start from TRect{}: with {10, 20, 30, 40} it gives that rectangle and not {0, 0, 30, 40}. Only a
// is looked at in this way; an all-zero b would pull the result to the origin.
TRect Joined(const TRect& a, const TRect& b)
{
    if (IsEmptyRect(a) && a.Left == 0 && a.Right == 0 && a.Top == 0 && a.Bottom == 0)
        return b;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

// Gives 0 for an empty list or one in which no element has a text size.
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
    // From here on indices and references into the old list are stale, so callers copy what they
    // still need from it before the call.
    elements = std::move(kept);
    return taken;
}

// The candidates that lie one after another from the edge at from, away from it (down when
// downwards), with no gap wider than a row's leading between them.
std::vector<size_t> Contiguous(const std::vector<Element>& elements, std::vector<size_t> candidates, int32_t from,
                               bool downwards, int32_t leading)
{
    // The nearest edge comes first, so that the walk below meets the candidates in the order they
    // lie away from the line.
    std::sort(candidates.begin(), candidates.end(), [&](size_t a, size_t b) {
        return downwards ? elements[a].Ink.Top < elements[b].Ink.Top : elements[a].Ink.Bottom > elements[b].Ink.Bottom;
    });
    std::vector<size_t> kept;
    int32_t edge = from;
    for (size_t i : candidates) {
        const TRect& ink = elements[i].Ink;
        // Going up from 100 with a leading of 12, ink from 80 to 97 leaves a gap of 3 and moves
        // the edge to 80; ink from 60 to 70 leaves 10 and is kept too; ink ending at 45 leaves 15
        // and ends the walk, whatever lies beyond it.
        const int32_t gap = downwards ? ink.Top - edge : edge - ink.Bottom;
        if (gap > leading)
            break;
        // The edge moves only outwards, so a low element beside a tall one does not draw it back
        // and make the next gap look wider than it is.
        edge = downwards ? std::max(edge, ink.Bottom) : std::min(edge, ink.Top);
        kept.push_back(i);
    }
    return kept;
}

Element Construct(MathNode node, const TRect& ink, int32_t baseline, int points)
{
    Element e;
    // The finished element gets a kind of its own, so that the searches for lines, roots,
    // integrals and text here pass it by; this is also what lets their loops come to an end.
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
    // Elements of the same width keep the order they have in the list, which makes the result
    // repeatable.
    std::stable_sort(indices.begin(), indices.end(), [&](size_t a, size_t b) {
        const int32_t wa = elements[a].Ink.Right - elements[a].Ink.Left;
        const int32_t wb = elements[b].Ink.Right - elements[b].Ink.Left;
        return widestFirst ? wa > wb : wa < wb;
    });
    return indices;
}

// Whether the element lies over or under a line other than the bar, as a numerator does.
bool AtAnotherBar(const std::vector<Element>& elements, const Element& e, const TRect& bar)
{
    constexpr int32_t kNear = 12;
    return std::any_of(elements.begin(), elements.end(), [&](const Element& line) {
        const TRect& other = line.Ink;
        // The line asked about is told from the others by its rectangle, as no index is at hand.
        // An element belongs to another line when it fits that line's width, give or take a pixel,
        // and ends or begins within 12 pixels of it.
        return line.Kind == fkHLine && other != bar && e.Ink.Left >= other.Left - 1 && e.Ink.Right <= other.Right + 1 &&
               (std::abs(e.Ink.Bottom - other.Top) <= kNear || std::abs(e.Ink.Top - other.Bottom) <= kNear);
    });
}

// Whether the candidate on one side of the bar stands in a row of another line rather than in the
// fraction: another candidate lies between it and the bar, and the row it sits in goes on beyond
// the bar's ends (an integral of align's line above over a fraction of the next).
bool InARowBeyond(const std::vector<Element>& elements, const std::vector<size_t>& side, size_t candidate,
                  const TRect& bar, bool over)
{
    const TRect& ink = elements[candidate].Ink;
    const bool overAnother = std::any_of(side.begin(), side.end(), [&](size_t i) {
        const TRect& other = elements[i].Ink;
        // Over the bar, what lies between has its middle below the candidate's ink; under the bar,
        // above it. It must also share some of the candidate's width, or it would merely stand
        // further along.
        const bool between = over ? CentreY(other) > ink.Bottom : CentreY(other) < ink.Top;
        return i != candidate && between && other.Left < ink.Right && other.Right > ink.Left;
    });
    if (!overAnother)
        return false;
    constexpr int32_t kBeside = 8;
    return std::any_of(elements.begin(), elements.end(), [&](const Element& e) {
        // With a bar from 10 to 50 and a candidate ending at 48, an element starting at 52 is past
        // the bar's end and 4 pixels from the candidate, so the candidate's row goes on beyond the
        // fraction. Its middle must also fall within the candidate's height. Elements at a bar of
        // their own do not count, since a neighbouring fraction's numerator says nothing about
        // this row.
        const bool beyond = e.Ink.Left > bar.Right + 1 || e.Ink.Right < bar.Left - 1;
        const bool beside = (e.Ink.Left >= ink.Right && e.Ink.Left - ink.Right <= kBeside) ||
                            (e.Ink.Right <= ink.Left && ink.Left - e.Ink.Right <= kBeside);
        const int32_t middle = CentreY(e.Ink);
        return e.Kind != fkHLine && beyond && beside && middle > ink.Top && middle < ink.Bottom &&
               !AtAnotherBar(elements, e, bar);
    });
}

// The candidates of one side of the bar less those that stand in a row beyond it.
std::vector<size_t> WithoutRowsBeyond(const std::vector<Element>& elements, const std::vector<size_t>& side,
                                      const TRect& bar, bool over)
{
    std::vector<size_t> kept;
    std::copy_if(side.begin(), side.end(), std::back_inserter(kept),
                 [&](size_t i) { return !InARowBeyond(elements, side, i, bar, over); });
    return kept;
}

// Makes one element of a horizontal line and what lies right over and under it: an arrow or a
// brace when the line is marked as one, an overline or underline when one side is empty, a
// fraction otherwise. Gives false, with the list unchanged, when neither side holds anything that
// counts.
bool ClaimOneLine(std::vector<Element>& elements, size_t lineIndex)
{
    const Element& line = elements[lineIndex];
    // A copy, as it is needed after the line itself has left the list.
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
        // With the bar at 50, ink from 30 to 51 has its middle at 40 and counts as above, the one
        // pixel of overlap let pass. Ink from 40 to 60 has its middle on the bar and belongs to
        // neither side, as a sign crossing the line would.
        if (CentreY(ink) < y && ink.Bottom <= y + 1)
            above.push_back(i);
        else if (CentreY(ink) > y && ink.Top >= y)
            below.push_back(i);
    }
    const int32_t leading = 12;
    // Rows of other lines are dropped before the walk, so that they cannot serve as stepping
    // stones to elements still further away.
    above = Contiguous(elements, WithoutRowsBeyond(elements, above, bar, true), y, false, leading);
    below = Contiguous(elements, WithoutRowsBeyond(elements, below, bar, false), bar.Bottom, true, leading);
    // Another line alone on one side is no numerator: a double underline is two underlines.
    for (std::vector<size_t>* side : {&above, &below}) {
        // An empty side passes this test as well, and clearing it changes nothing. A side that
        // holds a bar together with its digits stays, because the digits are no lines.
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
        // Both sides are copied in the order of the list, not in the order of their distance from
        // the bar that the walk gave.
        if (i == lineIndex || !marked[i])
            continue;
        (over[i] ? numerator : denominator).push_back(elements[i]);
    }
    std::vector<Element> taken = TakeMarked(elements, marked);
    TRect ink = bar;
    for (const Element& e : taken)
        ink = Joined(ink, e.Ink);
    // The larger text size of the two sides, 0 when neither holds text. The axis is taken at this
    // size, as the row the construct stands in is not known here.
    const int points = std::max(MaxPoints(numerator), MaxPoints(denominator));
    if (braceTex.find("arrow") != std::string::npos) {
        // An arrow over a row (\overrightarrow{AB}), or one of a row with labels over and under it
        // (\xrightarrow[n]{f}).
        const bool over = numerator.empty();
        // With nothing above the line the row below is the arrow's body; otherwise what is above
        // becomes the first child, the label over the arrow.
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
        // The label under the arrow is the second child. Its row is read even when nothing is
        // there, so that the node has two children either way.
        arrow.Children.push_back(ReadStructure(std::move(denominator)).Node);
        // The arrow has no text size of its own, hence the 0 points. Its baseline is worked out
        // from the labels' size and marked as such through OnAxis.
        elements.push_back(Construct(std::move(arrow), ink, y + AxisAt(points), 0));
        elements.back().OnAxis = true;
        return true;
    }
    if (!braceTex.empty()) {
        // A brace under (or over) what it spans, its label beyond it as a script.
        const bool under = braceTex == "\\underbrace";
        // An underbrace spans what is above its line, an overbrace what is below; the other side
        // is the label.
        ReadRow body = ReadStructure(under ? std::move(numerator) : std::move(denominator));
        MathNode brace = Node(MathNodeKind::Accent, {std::move(body.Node)});
        brace.Tex = braceTex;
        brace.Color = color;
        brace.Item = lineItem;
        MathNode label = ReadStructure(under ? std::move(denominator) : std::move(numerator)).Node;
        // A brace without a label stays a plain accent. Otherwise the children of the scripts are
        // base, lower and upper, so an underbrace's label goes second and an overbrace's third,
        // with an empty row in the place left over.
        MathNode node =
            label.Children.empty()
                ? std::move(brace)
                : Node(MathNodeKind::Scripts, under ? std::vector<MathNode>{brace, label, Node(MathNodeKind::Row, {})}
                                                    : std::vector<MathNode>{brace, Node(MathNodeKind::Row, {}), label});
        elements.push_back(Construct(std::move(node), ink, body.Baseline, body.Points));
        return true;
    }
    if (numerator.empty() || denominator.empty()) {
        // Nothing above means that the line is drawn over the row below it. The result keeps that
        // row's baseline and size, so that it stands among its neighbours as the bare row would.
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
    // The bar lies on the math axis, which is above the baseline, and y grows downwards: with the
    // bar at 50 and an axis height of 4 the fraction's baseline is 54.
    elements.push_back(Construct(std::move(fraction), ink, y + AxisAt(points), points));
    elements.back().OnAxis = true;
    // The numerator's own text size is kept beside Points, which is the larger of the two sides'
    // sizes.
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

// The height of the math axis over the baseline, in pixels, for text of this size. Sizes below 1
// count as 1, since constructs without text come here with 0.
int32_t AxisAt(int points)
{
    TexFonts fonts(std::max(points, 1));
    return fonts.Params(TexStyle()).Px(TexParam::AxisHeight);
}

// An empty list gives the all-zero rectangle, which Joined in turn takes as nothing when it comes
// first.
TRect InkOf(const std::vector<Element>& elements)
{
    TRect ink{};
    for (const Element& e : elements)
        ink = Joined(ink, e.Ink);
    return ink;
}

// Takes the widest line first: of bars 80 and 30 pixels wide, the short one in the long one's
// numerator leaves the list with it and is read as part of that numerator. Taken the other way
// round, a line inside could be settled before the whole it belongs to.
void ClaimFractions(std::vector<Element>& elements)
{
    for (;;) {
        bool claimed = false;
        for (size_t i : Sorted(IndicesOfKind(elements, fkHLine), elements, true)) {
            // A claim rebuilds the list, so the lines are looked up and sorted again after each.
            // Every claim removes at least one line and adds none, so the loop ends; lines that
            // claim nothing are left as they are.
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

// Replaces a root sign by a root node with two children, the radicand and the degree, either of
// which may have been read from an empty group.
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
        // An element is under the root when its middle is in the opening, so ink that sticks out a
        // little still counts. The lower bound reaches 2 pixels past the opening.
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
    // Colour and item are copied now, as the sign leaves the list two lines on.
    const ColorValue color = elements[rootIndex].Node.Color;
    const int rootItem = elements[rootIndex].Node.Item;
    std::vector<Element> taken = TakeMarked(elements, marked);
    const TRect ink = Joined(root.Ink, InkOf(taken));
    ReadRow body = ReadStructure(std::move(inside));
    ReadRow degree = ReadStructure(std::move(small));
    MathNode node = Node(MathNodeKind::Root, {std::move(body.Node), std::move(degree.Node)});
    node.Color = color;
    node.Item = rootItem;
    // An empty radicand has no baseline to pass on, so one is set 4 pixels above the sign's foot,
    // and OnAxis marks that it does not come from text.
    const int32_t baseline = body.Points > 0 ? body.Baseline : root.Ink.Bottom - 4;
    elements.push_back(Construct(std::move(node), ink, baseline, body.Points));
    if (body.Points == 0)
        elements.back().OnAxis = true;
}

}  // namespace

// Goes from the widest root inwards, so that a root within another is taken along in the radicand.
// Each round removes one sign at least and adds none.
void ClaimRoots(std::vector<Element>& elements)
{
    for (;;) {
        const std::vector<size_t> roots = Sorted(IndicesOfKind(elements, fkSqr), elements, true);
        if (roots.empty())
            return;
        const size_t i = roots.front();
        // The box is passed as a reference into the list. That holds because ClaimOneRoot reads it
        // first, before it rebuilds the list.
        ClaimOneRoot(elements, i, elements[i].Box);
    }
}

namespace {

// Whether an element lies on the operator's side, over or under it.
bool OnSide(const TRect& ink, const TRect& op, bool over)
{
    // One pixel of overlap with the operator is let pass on either side.
    return over ? ink.Bottom <= op.Top + 1 : ink.Top >= op.Bottom - 1;
}

// The closest element on the operator's side beyond a line (the operator itself at first)
// overlapping its width; none when there is none.
std::optional<size_t> ClosestBeyond(const std::vector<Element>& elements, const std::vector<bool>& in,
                                    const TRect& line, const TRect& op, bool over)
{
    std::optional<size_t> closest;
    for (size_t i = 0; i < elements.size(); ++i) {
        const TRect& ink = elements[i].Ink;
        // An element has to be beyond the last row found as well as on the operator's side, and it
        // must share some of the operator's width, not merely that of the row before.
        if (in[i] || !OnSide(ink, line, over) || !OnSide(ink, op, over) || ink.Right <= op.Left || ink.Left >= op.Right)
            continue;
        const TRect& best = elements[closest.value_or(i)].Ink;
        // Nearest means the lowest bottom edge over the operator and the highest top edge under
        // it. The first match is compared with itself and taken in any case.
        if (!closest || (over ? ink.Bottom > best.Bottom : ink.Top < best.Top))
            closest = i;
    }
    return closest;
}

// The band of one element, widened by what sits in it side by side; its elements marked in.
TRect GrowBand(const std::vector<Element>& elements, std::vector<bool>& in, std::vector<size_t>& row, size_t first,
               const TRect& op, bool over)
{
    TRect band = elements[first].Ink;
    // Each element that joins may widen the band enough for one passed over earlier, so the list
    // is gone through until nothing more joins. From a band ending at 20, an element at 23 is
    // taken; if it ends at 30, one at 33 follows.
    bool grew = true;
    while (grew) {
        grew = false;
        for (size_t i = 0; i < elements.size(); ++i) {
            if (in[i])
                continue;
            const TRect& ink = elements[i].Ink;
            // The first element must not be marked beforehand: it overlaps its own band and gets
            // into the row by this same test.
            const bool overlapsBand = ink.Bottom > band.Top && ink.Top < band.Bottom;
            const bool besideBand = ink.Left <= band.Right + 3 && ink.Right >= band.Left - 3;
            if (overlapsBand && besideBand && OnSide(ink, op, over)) {
                in[i] = true;
                row.push_back(i);
                band = Joined(band, ink);
                grew = true;
            }
        }
    }
    return band;
}

// Declared ahead because the overload for a single operator, which comes first, passes its work on
// to this one.
std::vector<size_t> LimitRow(const std::vector<Element>& elements, std::vector<bool> in, const TRect& op, bool over);

// The rows right over (or under) the operator: the elements of one baseline overlapping its width
// and those joining them side by side, when they are centred on it; then the lines of the same
// size stacked close beyond it, centred too (\substack).
std::vector<size_t> LimitRow(const std::vector<Element>& elements, size_t opIndex, bool over)
{
    std::vector<bool> in(elements.size(), false);
    // The operator counts as taken from the start, so that it is not found as a limit of its own.
    in[opIndex] = true;
    return LimitRow(elements, std::move(in), elements[opIndex].Ink, over);
}

// The same for an operator of several elements (those in), whose ink is op.
std::vector<size_t> LimitRow(const std::vector<Element>& elements, std::vector<bool> in, const TRect& op, bool over)
{
    std::vector<size_t> rows;
    TRect line = op;
    int points = 0;
    for (std::optional<size_t> next = ClosestBeyond(elements, in, line, op, over); next;
         next = ClosestBeyond(elements, in, line, op, over)) {
        const TRect& first = elements[*next].Ink;
        const int32_t gap = over ? line.Top - first.Bottom : first.Top - line.Bottom;
        const bool further = !rows.empty();
        // The first row may be up to 16 pixels from the operator. A further one must follow within
        // 4 pixels and have the same text size as the row before it, or it is taken for something
        // else that happens to stand there.
        if (gap > (further ? 4 : 16) || (further && elements[*next].Points != points))
            break;
        points = elements[*next].Points;
        std::vector<size_t> row;
        // The marks are tried on a copy: a band that turns out to be off centre must not leave its
        // elements marked.
        std::vector<bool> tried = in;
        const TRect band = GrowBand(elements, tried, row, *next, op, over);
        // Centred on the operator, a hand's few pixels off let pass.
        const int32_t off = std::abs((band.Left + band.Right) - (op.Left + op.Right));
        // The sums of the edges are twice the centres, so off is twice the distance. An operator
        // 30 pixels wide allows 10 here, that is 5 pixels between the centres; one of 12 allows
        // the least value 5, that is two and a half.
        if (off > std::max<int32_t>(5, (op.Right - op.Left) / 3))
            break;
        in = std::move(tried);
        rows.insert(rows.end(), row.begin(), row.end());
        line = band;
    }
    return rows;
}

// What is over or under a relation is smaller than it, as \stackrel sets it; a line of a matrix
// under another is not.
bool SmallerThan(const std::vector<Element>& elements, const std::vector<size_t>& row, int points)
{
    return std::all_of(row.begin(), row.end(), [&](size_t i) { return elements[i].Points < points; });
}

// A limit read; its lines one under another, in one column, as \substack sets them.
MathNode LimitOf(std::vector<Element> elements)
{
    MathNode limit = ReadStructure(std::move(elements)).Node;
    if (limit.Kind == MathNodeKind::Table && limit.Environment == "matrix" &&
        std::all_of(limit.Cells.begin(), limit.Cells.end(), [](const auto& row) { return row.size() == 1; }))
        limit.Environment = "substack";
    return limit;
}

// An operator with a script at its right shoulder (\sum\nolimits') and a limit centred under
// both, nearer its middle than the operator's: one operator made of them, \mathop{\sum\nolimits'}\limits_k.
bool ClaimPrimedOperator(std::vector<Element>& elements, size_t opIndex)
{
    // This reference holds until TakeMarked below, which is why baseline, size and axis flag are
    // copied before that call.
    const Element& op = elements[opIndex];
    std::vector<bool> marked(elements.size(), false);
    marked[opIndex] = true;
    TRect ink = op.Ink;
    std::vector<Element> shoulder;
    for (size_t i = 0; i < elements.size(); ++i) {
        const TRect& s = elements[i].Ink;
        // A script at the shoulder starts within 3 pixels of the operator's right edge, begins in
        // its upper half and does not reach below it. Elements without a text size, such as lines,
        // do not count.
        if (i != opIndex && elements[i].Points > 0 && std::abs(s.Left - op.Ink.Right) <= 3 &&
            s.Top < (op.Ink.Top + op.Ink.Bottom) / 2 && s.Bottom <= op.Ink.Bottom) {
            marked[i] = true;
            ink = Joined(ink, s);
            shoulder.push_back(elements[i]);
        }
    }
    if (shoulder.empty())
        return false;
    // The limit is sought under the operator and its scripts together, whose common centre lies
    // further right than the operator's.
    const std::vector<size_t> under = LimitRow(elements, marked, ink, false);
    std::vector<Element> lower;
    for (size_t i : under) {
        marked[i] = true;
        lower.push_back(elements[i]);
    }
    const auto off = [&](const TRect& r) {
        const TRect row = InkOf(lower);
        return std::abs((row.Left + row.Right) - (r.Left + r.Right));
    };
    // For an operator from 10 to 30 with a prime reaching to 36, a limit from 14 to 32 has the
    // doubled centre 46, the same as the whole, against 40 for the operator, so it belongs to
    // both. A tie goes to the plain operator. An empty limit is ruled out first, as its zero
    // rectangle would give a meaningless distance.
    if (lower.empty() || off(ink) >= off(op.Ink))
        return false;
    MathNode primed = Node(MathNodeKind::Scripts, {op.Node, MathNode{}, ReadStructure(std::move(shoulder)).Node});
    // The row of class Op makes operator and prime one base, so that the outer node's limit is set
    // under both and not under the operator alone.
    MathNode base = Node(MathNodeKind::Row, {std::move(primed)});
    base.Class = MathClass::Op;
    MathNode scripts = Node(MathNodeKind::Scripts, {std::move(base), LimitOf(std::move(lower)), MathNode{}});
    scripts.Limits = true;
    const int32_t baseline = op.Baseline;
    const int points = op.Points;
    const bool onAxis = op.OnAxis;
    std::vector<Element> taken = TakeMarked(elements, marked);
    Element e = Construct(std::move(scripts), InkOf(taken), baseline, points);
    e.OnAxis = onAxis;
    elements.push_back(std::move(e));
    return true;
}

// Gathers the rows over and under one operator into a scripts node with limits. The operator stays
// alone in the list when it has none.
void ClaimOneOperator(std::vector<Element>& elements, size_t opIndex)
{
    std::vector<size_t> over = LimitRow(elements, opIndex, true);
    std::vector<size_t> under = LimitRow(elements, opIndex, false);
    // Anything but a true operator, a relation for instance, takes only rows of smaller text, and
    // a side with one element that is not smaller is dropped whole.
    if (elements[opIndex].Node.Class != MathClass::Op) {
        const int points = elements[opIndex].Points;
        if (!SmallerThan(elements, over, points))
            over.clear();
        if (!SmallerThan(elements, under, points))
            under.clear();
    }
    // The flag is cleared before any return. ClaimLimits goes on while an element has it set, so
    // an operator without limits would otherwise be found again without end.
    elements[opIndex].Limits = false;
    // Comes before the plain case, which would centre the lower limit on the operator alone. It is
    // tried only with nothing above, as the node it builds has no upper limit.
    if (over.empty() && ClaimPrimedOperator(elements, opIndex))
        return;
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
    // A whole copy, since its node, baseline, size and axis flag are used after the list has been
    // rebuilt.
    Element op = elements[opIndex];
    std::vector<Element> taken = TakeMarked(elements, marked);
    const TRect ink = InkOf(taken);
    MathNode scripts = Node(MathNodeKind::Scripts, {op.Node, LimitOf(std::move(lower)), LimitOf(std::move(upper))});
    scripts.Limits = true;
    Element e = Construct(std::move(scripts), ink, op.Baseline, op.Points);
    e.OnAxis = op.OnAxis;
    e.Ink = ink;
    elements.push_back(std::move(e));
}

// An upright word read as a name (arg, max, "arg min"): an operator's name when a limit is set
// under it.
bool IsWord(const Element& e)
{
    const MathNode& n = e.Node;
    // Single characters are no words, nor is anything placed by the axis. An identifier counts
    // when it is upright or when its TeX is its own text as a command, as with the text max
    // written \max.
    return e.Kind == fkText && e.Points > 0 && n.Text.size() > 1 && !e.OnAxis &&
           (n.Kind == MathNodeKind::Text ||
            (n.Kind == MathNodeKind::Identifier && (n.Variant == MathVariant::Upright || n.Tex == "\\" + n.Text)));
}

// The words side by side from the one at first, a thin space apart at most, left to right.
std::vector<size_t> WordRun(const std::vector<Element>& elements, size_t first)
{
    std::vector<size_t> run = {first};
    for (bool grew = true; grew;) {
        grew = false;
        const TRect& last = elements[run.back()].Ink;
        // The search stops at the first match, so that the next round measures from the word just
        // added. As it only goes to the right, a name is found whole only from its leftmost word.
        for (size_t i = 0; i < elements.size() && !grew; ++i) {
            const Element& e = elements[i];
            // With a word ending at 40, the next may start at up to 44, if it has the same
            // baseline and size. Asking for a start further right than the last word's rules out
            // the last word itself.
            if (IsWord(e) && e.Baseline == elements[first].Baseline && e.Points == elements[first].Points &&
                e.Ink.Left > last.Left && e.Ink.Left <= last.Right + 4) {
                run.push_back(i);
                grew = true;
            }
        }
    }
    return run;
}

// The TeX of a name of words: one item is \operatorname*'s, several \mathrm's parts.
std::string NameTex(const std::vector<std::string>& words)
{
    std::string joined;
    for (const std::string& word : words) {
        // A space within an item would vanish in math mode, so it becomes \, as the gaps between
        // items do: arg and min give \mathop{\mathrm{arg\,min}}, while argmin as one item gives
        // \operatorname*{argmin}.
        for (char c : word)
            joined += c == ' ' ? std::string("\\,") : std::string(1, c);
        // Compares addresses, not texts, so that a word equal to the last one still gets its
        // space.
        if (&word != &words.back())
            joined += "\\,";
    }
    return words.size() == 1 ? "\\operatorname*{" + joined + "}" : "\\mathop{\\mathrm{" + joined + "}}";
}

// Makes a named operator of a run of words with a smaller limit centred under it. Without such a
// limit it gives false and the words stay ordinary text.
bool ClaimOneWordLimit(std::vector<Element>& elements, size_t first)
{
    const std::vector<size_t> run = WordRun(elements, first);
    std::vector<bool> marked(elements.size(), false);
    TRect ink = elements[first].Ink;
    std::vector<std::string> words;
    for (size_t i : run) {
        marked[i] = true;
        ink = Joined(ink, elements[i].Ink);
        words.push_back(elements[i].Node.Text);
    }
    // The whole run is marked and its joined ink serves as the operator, so a limit is centred
    // under "arg min" and not under one of its words.
    const std::vector<size_t> under = LimitRow(elements, marked, ink, false);
    if (under.empty() ||
        !std::all_of(under.begin(), under.end(), [&](size_t i) { return elements[i].Points < elements[first].Points; }))
        return false;
    std::vector<Element> lower;
    for (size_t i : under) {
        marked[i] = true;
        lower.push_back(elements[i]);
    }
    MathNode name;
    name.Kind = MathNodeKind::Text;
    name.Class = MathClass::Op;
    name.Variant = MathVariant::Upright;
    // A name of several words has one node, which takes its colour and item from the first.
    name.Color = elements[first].Node.Color;
    name.Item = elements[first].Node.Item;
    name.Tex = NameTex(words);
    for (const std::string& word : words)
        name.Text += (name.Text.empty() ? "" : " ") + word;
    const Element& base = elements[first];
    const int32_t baseline = base.Baseline;
    const int points = base.Points;
    std::vector<Element> taken = TakeMarked(elements, marked);
    MathNode scripts = Node(MathNodeKind::Scripts, {std::move(name), LimitOf(std::move(lower)), MathNode{}});
    scripts.Limits = true;
    elements.push_back(Construct(std::move(scripts), InkOf(taken), baseline, points));
    return true;
}

}  // namespace

void ClaimWordLimits(std::vector<Element>& elements)
{
    // A claim moves the elements, so the search starts again from the front. The new element is no
    // text and is not taken for a word again, so each claim leaves fewer words and the loop ends.
    for (size_t i = 0; i < elements.size();)
        i = IsWord(elements[i]) && ClaimOneWordLimit(elements, i) ? 0 : i + 1;
}

// Looks for the first flagged operator anew each time, because claiming one shifts the others or
// may take them along as part of a limit.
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
        // The base shares some width with the mark and has its middle below the mark's foot. Its
        // top may lie from 6 pixels above that foot to 8 below: from 14 to 28 for a mark ending at
        // 20.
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
        // The same baseline means exactly the same one, so scripts beside the base are left out.
        // The base itself is in the list, which the search for its place relies on.
        if (i != a && elements[i].Baseline == elements[nearest].Baseline)
            line.push_back(i);
    }
    std::sort(line.begin(), line.end(),
              [&](size_t x, size_t y) { return elements[x].Ink.Left < elements[y].Ink.Left; });
    const auto at = static_cast<size_t>(std::find(line.begin(), line.end(), nearest) - line.begin());
    const int32_t middle = CentreX(elements[a].Ink);
    constexpr size_t kLongest = 16;
    std::vector<size_t> best = {nearest};
    // Each start up to the base is tried, and from each the run is extended to the right, 16
    // elements at most.
    for (size_t first = at >= kLongest ? at - kLongest : 0; first <= at; ++first) {
        TRect run = elements[line[first]].Ink;
        for (size_t last = first; last < line.size() && last - first < kLongest; ++last) {
            const TRect& ink = elements[line[last]].Ink;
            if (last > first && ink.Left > run.Right + 3)
                break;
            run = Joined(run, ink);
            // A run has to hold the nearest base, be longer than the best so far and have its
            // centre within 2 pixels of the mark's. For a mark centred at 25, xyz from 10 to 40
            // fits, while xy from 10 to 30 has its centre at 20 and does not.
            if (last >= at && last - first + 1 > best.size() && std::abs(CentreX(run) - middle) <= 2)
                best.assign(line.begin() + static_cast<std::ptrdiff_t>(first),
                            line.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        }
    }
    return best;
}

// Puts the mark and its base into one accent at the end of the list. The mark must have at least
// one entry in Accents, as the first is used when no wide one applies.
size_t ClaimOneAccent(std::vector<Element>& elements, size_t a, size_t nearest)
{
    const std::vector<std::string>& accents = elements[a].Accents;
    const auto wide =
        std::find_if(accents.begin(), accents.end(), [](const std::string& t) { return t.starts_with("\\wide"); });
    // The wide form needs a mark at least as large as the base's text; a smaller one stays an
    // ordinary accent over a single element.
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
    // Counted before the list is rebuilt, while a still points at the mark. With the mark at 3 and
    // its base at 1 this gives 1, and the element that was at 4 is then found at 2, where the
    // caller goes on.
    const auto before =
        static_cast<size_t>(std::count(marked.begin(), marked.begin() + static_cast<std::ptrdiff_t>(a), true));
    std::vector<Element> taken = TakeMarked(elements, marked);
    ReadRow body = ReadStructure(std::move(base));
    accent.Children.push_back(std::move(body.Node));
    elements.push_back(Construct(std::move(accent), InkOf(taken), body.Baseline, body.Points));
    return before;
}

}  // namespace

// Turns marks with an element under them into accents. A mark without a base is passed over and
// stays in the list.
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
    // Sorted from left to right, so that neighbours in this list are neighbours on the line,
    // whatever order they were drawn in.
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
            // Signs of one multiple integral have exactly the same top, and each starts no more
            // than 2 pixels after the one before. The head's right edge grows with each, so the
            // third is measured from the second.
            if (next.Ink.Top != head.Ink.Top || next.Ink.Left > head.Ink.Right + 2)
                break;
            // n moves past each sign taken, so none begins a group of its own. After three the
            // group is full and a fourth begins the next.
            marked[integrals[++n]] = true;
            head.Ink.Right = next.Ink.Right;
            ++count;
        }
        if (count > 1) {
            head.Node.Tex = count == 2 ? "\\iint" : "\\iiint";
            continue;
        }
        // Only a single integral is searched for a ring: a letter o with its middle inside the
        // sign's ink makes it \oint.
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

// Joins a vertical stroke and a short horizontal one at its end into a floor or ceiling bracket.
// The stem becomes the bracket and the arm is dropped.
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
            // An arm more than twice as long as the stem is high is taken for a line of another
            // sort, a fraction bar for example.
            if (elements[arm].Kind != fkHLine || marked[arm] || a.Right - a.Left > 2 * (s.Bottom - s.Top))
                continue;
            // Bottom edges lie one past the last pixel, so for a stem from 10 to 30 a foot starts
            // at 29 and a head at 10. The match is exact, as is the one at the sides below.
            const bool foot = a.Top == s.Bottom - 1;
            const bool head = a.Top == s.Top;
            const bool right = a.Left == s.Right;  // the arm reaches right: an opening corner
            const bool left = a.Right == s.Left;
            if (!(foot || head) || !(right || left))
                continue;
            Element& corner = elements[stem];
            corner.Node.Kind = MathNodeKind::Operator;
            // A foot reaching right is \lfloor and one reaching left \rfloor; a head gives \lceil
            // and \rceil in the same way. The side also decides whether it opens or closes.
            corner.Node.Tex = foot ? (right ? "\\lfloor" : "\\rfloor") : (right ? "\\lceil" : "\\rceil");
            corner.Node.Class = right ? MathClass::Open : MathClass::Close;
            corner.Kind = fkSelect;
            corner.Ink = {std::min(s.Left, a.Left), s.Top, std::max(s.Right, a.Right), s.Bottom};
            // At 12 points the limit is 12 * 96 / 72 = 16 pixels, times 13 / 10, which whole
            // numbers make 20. A bracket of 21 pixels is therefore noted as a grown delimiter, one
            // of 20 is not.
            if (s.Bottom - s.Top > grown)
                corner.Delimiter = corner.Node.Tex;
            marked[arm] = true;
            break;
        }
    }
    TakeMarked(elements, marked);
}

// Merges a slash or \not with the relation it crosses. The relation stays in its place in the list
// with the joined ink, and a slash that crosses none remains a sign of its own.
void JoinNegations(std::vector<Element>& elements)
{
    std::vector<bool> marked(elements.size(), false);
    for (size_t slash = 0; slash < elements.size(); ++slash) {
        if (elements[slash].Kind != fkText || (elements[slash].Node.Tex != "/" && elements[slash].Node.Tex != "\\not"))
            continue;
        const TRect s = elements[slash].Ink;
        for (size_t i = 0; i < elements.size(); ++i) {
            Element& crossed = elements[i];
            const TRect& ink = crossed.Ink;
            // The slash's middle must lie strictly inside the relation's width. A relation already
            // negated is passed over, so that it does not get a second \not.
            if (i == slash || marked[i] || crossed.Node.Class != MathClass::Rel || CentreX(s) <= ink.Left ||
                CentreX(s) >= ink.Right || crossed.Node.Tex.starts_with("\\not"))
                continue;
            // A relation without TeX of its own is written by its text: an equals sign becomes
            // \not=.
            crossed.Node.Tex = "\\not" + (crossed.Node.Tex.empty() ? crossed.Node.Text : crossed.Node.Tex);
            crossed.Ink = {std::min(ink.Left, s.Left), std::min(ink.Top, s.Top), std::max(ink.Right, s.Right),
                           std::max(ink.Bottom, s.Bottom)};
            marked[slash] = true;
            break;
        }
    }
    TakeMarked(elements, marked);
}

// Recognises a horizontal brace drawn as a line with three short ticks. The line stays a line and
// gets a LineMark, from which ClaimOneLine later builds the brace; the ticks are dropped.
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
            // A tick touches the line to within a pixel and sticks out on one side. Strokes higher
            // than 4 pixels were passed over above, as a bar standing on a line is no tick.
            const bool above = std::abs(v.Bottom - h.Top) <= 1 && v.Top < h.Top;
            const bool below = std::abs(v.Top - h.Bottom) <= 1 && v.Bottom > h.Bottom;
            if (!above && !below)
                continue;
            if (std::abs(v.Left - h.Left) <= 1 || std::abs(v.Right - h.Right) <= 1) {
                (std::abs(v.Left - h.Left) <= 1 ? left : right) = i;
                // The end ticks point to what is spanned: upwards for a brace under its row.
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

// Joins a drawn line and an arrow head at its end into a marked line. Lines that have a mark
// already, as braces do, keep it.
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
            // The head has to sit on the line, its middle within a pixel of the line's top.
            if (marked[i] || (!right && !left) || std::abs(CentreY(head.Ink) - h.Top) > 1)
                continue;
            // The head's glyph overlaps the line's end it points to.
            const bool atEnd = right ? head.Ink.Right >= h.Right && head.Ink.Left < h.Right
                                     : head.Ink.Left <= h.Left && head.Ink.Right > h.Left;
            if (!atEnd)
                continue;
            line.LineMark = right ? "\\overrightarrow" : "\\overleftarrow";
            // The line grows to the head's tip, since ClaimOneLine takes only what fits within the
            // line's width. Its height stays that of the stroke, as a head's height would push the
            // rows away from it.
            line.Ink = {std::min(h.Left, head.Ink.Left), h.Top, std::max(h.Right, head.Ink.Right), h.Bottom};
            marked[i] = true;
            break;
        }
    }
    TakeMarked(elements, marked);
}

namespace {

// The arrow head TeX ends a stretched arrow with; right tells which way it points.
bool IsArrowHead(const Element& e, bool& right)
{
    const std::string& tex = e.Node.Tex;
    // This is set whatever the answer, so it means something to the caller only when the function
    // gives true.
    right = tex == "\\to" || tex == "\\rightarrow" || tex == "\\longrightarrow";
    return e.Kind == fkText && (right || tex == "\\leftarrow" || tex == "\\gets" || tex == "\\longleftarrow");
}

bool IsShaftPiece(const Element& e) { return e.Kind == fkText && e.Node.Tex == "-"; }

// The minus signs that overlap the arrow in a chain from its head, on the head's middle.
std::vector<size_t> ShaftOf(const std::vector<Element>& elements, size_t head, const std::vector<bool>& marked)
{
    std::vector<size_t> shaft;
    TRect span = elements[head].Ink;
    std::vector<bool> taken(elements.size(), false);
    // A minus found lengthens the span, and one passed over before may now touch it, so the search
    // is repeated until nothing is added. The pieces come in the order found, not from left to
    // right.
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t i = 0; i < elements.size(); ++i) {
            const TRect& ink = elements[i].Ink;
            if (i == head || marked[i] || taken[i] || !IsShaftPiece(elements[i]) ||
                std::abs(CentreY(ink) - CentreY(elements[head].Ink)) > 1 || ink.Left > span.Right ||
                ink.Right < span.Left)
                continue;
            span.Left = std::min(span.Left, ink.Left);
            span.Right = std::max(span.Right, ink.Right);
            taken[i] = grew = true;
            shaft.push_back(i);
        }
    }
    return shaft;
}

// Whether the nearest element over or under the span, close to it, is a row the arrow labels
// or spans rather than a fraction's bar: what tells a stretched arrow from a long one in a row.
bool SpansARow(const std::vector<Element>& elements, const TRect& span, const std::vector<size_t>& parts)
{
    // The arrow's own height is the measure of close: for a span from 40 to 48 a row ending at 35
    // is 5 pixels away and counts, one ending at 30 is 10 away and does not.
    const int32_t reach = span.Bottom - span.Top;
    for (const bool above : {true, false}) {
        const Element* nearest = nullptr;
        int32_t gap = 0;
        for (size_t i = 0; i < elements.size(); ++i) {
            const TRect& ink = elements[i].Ink;
            if (std::find(parts.begin(), parts.end(), i) != parts.end() || CentreX(ink) < span.Left ||
                CentreX(ink) > span.Right)
                continue;
            // Negative values down to -1 allow for ink that overlaps by a pixel. Anything deeper
            // in the span is on the other side or beside it and is skipped.
            const int32_t distance = above ? span.Top - ink.Bottom : ink.Top - span.Bottom;
            if (distance >= -1 && (nearest == nullptr || distance < gap)) {
                nearest = &elements[i];
                gap = distance;
            }
        }
        // Only the nearest element decides. When that is a line, the arrow stands in a numerator
        // or denominator, and this side tells nothing more.
        if (nearest != nullptr && nearest->Kind != fkHLine && gap <= reach)
            return true;
    }
    return false;
}

}  // namespace

// Recognises an arrow that is put together from a head and minus signs, and rewrites it as a
// horizontal line with a LineMark, the form JoinArrows gives to drawn lines, so that ClaimOneLine
// handles both alike.
void JoinArrowFills(std::vector<Element>& elements)
{
    std::vector<bool> marked(elements.size(), false);
    for (size_t h = 0; h < elements.size(); ++h) {
        bool right = false;
        if (marked[h] || !IsArrowHead(elements[h], right))
            continue;
        const std::vector<size_t> shaft = ShaftOf(elements, h, marked);
        // A long arrow brings its own shaft and passes without minus signs; a short head without
        // any is an ordinary arrow in a row.
        const bool composed = elements[h].Node.Tex.starts_with("\\long");
        if (shaft.empty() && !composed)
            continue;
        TRect span = elements[h].Ink;
        for (size_t i : shaft)
            span = Joined(span, elements[i].Ink);
        std::vector<size_t> parts = shaft;
        parts.push_back(h);
        // An arrow with no row close above or below stays as it is, and so do its minus signs, as
        // nothing has been marked yet.
        if (!SpansARow(elements, span, parts))
            continue;
        // The line is put at the height of the first minus, since the head's ink is much higher
        // than the stroke. Without a minus the middle of the head serves.
        const int32_t middle = shaft.empty() ? CentreY(span) : elements[shaft.front()].Ink.Top;
        Element& line = elements[h];
        // The head's element becomes the line, one pixel high, and keeps its node, from which the
        // colour and item are read later.
        line.Kind = fkHLine;
        line.LineMark = right ? "\\overrightarrow" : "\\overleftarrow";
        line.Ink = {span.Left, middle, span.Right, middle + 1};
        for (size_t i : shaft)
            marked[i] = true;
    }
    TakeMarked(elements, marked);
}

// Joins two equal vertical bars close together into one \| delimiter. The left one stays and grows
// to the right edge of the other.
void JoinDoubleBars(std::vector<Element>& elements)
{
    std::vector<bool> marked(elements.size(), false);
    for (size_t first = 0; first < elements.size(); ++first) {
        Element& bar = elements[first];
        if (bar.Kind != fkVLine || marked[first] || !bar.Delimiter.empty())
            continue;
        for (size_t second = 0; second < elements.size(); ++second) {
            const TRect& other = elements[second].Ink;
            // Measured from the right edge of one bar to the left edge of the other, so the
            // partner is always the one on the right: with edges at 21 and 23 the gap is 2. From 1
            // to 4 pixels pass, with top and bottom exactly alike.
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
