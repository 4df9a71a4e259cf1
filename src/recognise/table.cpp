/*
 * Groups the largest text into baseline bands and the ink into columns, then puts each element
 * into the cell where the two cross. ReadTable does this for a whole set of elements, reads each
 * cell through ReadStructure and takes the column alignment from the cells' ink. ClaimStacks looks
 * for runs of columns standing on several bands beside flat ones, hands a run to ReadTable and
 * puts one table element in its place. Both need points to be the largest size present, since only
 * text of that size founds a band.
 */
#include "recognise/table.h"

#include "recognise/constructs.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct Band {
    int32_t Baseline;
    int32_t Top;
    int32_t Bottom;
};

// The baselines of the largest text, each with the ink about it, top to bottom.
std::vector<Band> Bands(const std::vector<Element>& elements, int points)
{
    std::vector<Band> bands;
    for (const Element& e : elements) {
        if (e.Points != points || e.OnAxis || e.Kind == fkSelect)
            continue;
        // A band keeps the baseline that founded it, so 100, 102 and 104 met in that order give
        // two bands: 102 joins the first, 104 is too far from 100.
        auto found = std::find_if(bands.begin(), bands.end(),
                                  [&](const Band& b) { return std::abs(b.Baseline - e.Baseline) <= 2; });
        if (found == bands.end())
            bands.push_back({e.Baseline, e.Ink.Top, e.Ink.Bottom});
        else
            *found = {found->Baseline, std::min(found->Top, e.Ink.Top), std::max(found->Bottom, e.Ink.Bottom)};
    }
    // ReadTable compares neighbouring bands and centres the table between the first and the last,
    // so the order matters.
    std::sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.Baseline < b.Baseline; });
    return bands;
}

size_t NearestBand(const std::vector<Band>& bands, const TRect& ink)
{
    const int32_t middle = (ink.Top + ink.Bottom) / 2;
    size_t best = 0;
    for (size_t i = 0; i < bands.size(); ++i) {
        // Zero inside a band, otherwise the pixels to its nearer edge. Scripts and constructs find
        // their row this way without sharing its baseline; on a tie the upper band wins.
        const auto distance = [&](const Band& b) {
            return middle < b.Top ? b.Top - middle : middle > b.Bottom ? middle - b.Bottom : 0;
        };
        if (distance(bands[i]) < distance(bands[best]))
            best = i;
    }
    return best;
}

struct Column {
    int32_t Left;
    int32_t Right;
};

// Columns where the ink of every row leaves a gap wider than a cell's own spaces.
std::vector<Column> Columns(const std::vector<Element>& elements, int32_t gap)
{
    std::vector<Column> spans;
    for (const Element& e : elements)
        spans.push_back({e.Ink.Left, e.Ink.Right});
    std::sort(spans.begin(), spans.end(), [](const Column& a, const Column& b) { return a.Left < b.Left; });
    std::vector<Column> columns;
    for (const Column& s : spans) {
        // With a gap of 8, spans 0 to 10 and 15 to 30 merge, and one starting at 38 opens a new
        // column. The maximum keeps a narrow span inside a wide one from shortening the column.
        if (!columns.empty() && s.Left < columns.back().Right + gap)
            columns.back().Right = std::max(columns.back().Right, s.Right);
        else
            columns.push_back(s);
    }
    return columns;
}

// Each filled cell is compared with the first filled one, within 1 pixel. When both edges agree,
// as with a single filled cell, nothing tells the sides apart and the column counts as centred, as
// it does when neither agrees.
char Alignment(const std::vector<std::vector<TRect>>& cells, size_t column)
{
    bool left = true;
    bool right = true;
    const TRect* first = nullptr;
    for (const auto& row : cells) {
        const TRect& ink = row[column];
        if (IsEmptyRect(ink))
            continue;
        if (first == nullptr) {
            first = &ink;
            continue;
        }
        left = left && std::abs(ink.Left - first->Left) <= 1;
        right = right && std::abs(ink.Right - first->Right) <= 1;
    }
    return left && !right ? 'l' : right && !left ? 'r' : 'c';
}

}  // namespace

std::optional<ReadRow> ReadTable(const std::vector<Element>& elements, int points)
{
    const std::vector<Band> bands = Bands(elements, points);
    if (bands.size() < 2)
        return std::nullopt;
    // Rows must not overlap in ink; bands that merely touch still pass.
    for (size_t i = 1; i < bands.size(); ++i) {
        if (bands[i].Top < bands[i - 1].Bottom)
            return std::nullopt;
    }
    // Half an em in whole pixels: 12 points give 16, then 8.
    const std::vector<Column> columns = Columns(elements, static_cast<int32_t>(points * 96 / 72 / 2));
    std::vector<std::vector<std::vector<Element>>> cells(bands.size(),
                                                         std::vector<std::vector<Element>>(columns.size()));
    for (const Element& e : elements) {
        const int32_t middle = (e.Ink.Left + e.Ink.Right) / 2;
        size_t column = 0;
        // The first column whose right edge lies beyond the element's centre takes it, and the
        // last column takes whatever is left.
        while (column + 1 < columns.size() && middle >= columns[column].Right)
            ++column;
        cells[NearestBand(bands, e.Ink)][column].push_back(e);
    }
    MathNode table;
    table.Kind = MathNodeKind::Table;
    table.Environment = "matrix";
    std::vector<std::vector<TRect>> inks;
    for (auto& row : cells) {
        auto& nodes = table.Cells.emplace_back();
        auto& rowInks = inks.emplace_back();
        for (auto& cell : row) {
            // The ink must be measured before the next line moves the cell away. An empty cell
            // still adds a rectangle, so that rows stay equally long for Alignment, which passes
            // over it.
            rowInks.push_back(cell.empty() ? TRect{} : InkOf(cell));
            nodes.push_back(ReadStructure(std::move(cell)).Node);
        }
    }
    for (size_t c = 0; c < columns.size(); ++c)
        table.ColumnAlign += Alignment(inks, c);
    if (table.ColumnAlign.find_first_not_of('c') != std::string::npos)
        table.Environment = "array";
    // The middle of the whole ink is taken as the axis, and the baseline lies below it by the axis
    // height, y growing downwards.
    const int32_t middle = (bands.front().Top + bands.back().Bottom) / 2;
    return ReadRow{std::move(table), middle + AxisAt(points), points, points};
}

void ClaimStacks(std::vector<Element>& elements, int points)
{
    const std::vector<Band> bands = Bands(elements, points);
    // A two-storey stack beside a row, as in {N \atop k} + x, makes three bands: N, x and k. With
    // fewer, the elements are left to ReadTable.
    if (bands.size() < 3)
        return;
    // Columns whose ink does not meet: the spaces of a row part a stack from what is beside it.
    const std::vector<Column> columns = Columns(elements, 1);
    // The bands each column's text of the largest size stands on.
    std::vector<std::vector<bool>> on(columns.size(), std::vector<bool>(bands.size(), false));
    std::vector<size_t> columnOf(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        const Element& e = elements[i];
        const int32_t middle = (e.Ink.Left + e.Ink.Right) / 2;
        size_t column = 0;
        while (column + 1 < columns.size() && middle >= columns[column].Right)
            ++column;
        columnOf[i] = column;
        // Smaller text is not counted, so a script cannot make a flat column look stacked; a
        // column with no text of the largest size counts as flat.
        if (e.Points == points && !e.OnAxis && e.Kind != fkSelect)
            on[column][NearestBand(bands, e.Ink)] = true;
    }
    const auto stacked = [&](size_t c) { return std::count(on[c].begin(), on[c].end(), true) > 1; };
    // The counter c in the capture walks along with the columns. If all of them are stacked, the
    // elements may be one table, which AssembleRow tries next.
    const bool anyFlat = std::any_of(columns.begin(), columns.end(),
                                     [&, c = size_t{0}](const Column&) mutable { return !stacked(c++); });
    if (!anyFlat)
        return;
    // Each run of stacked columns beside the flat ones is a matrix of its own.
    for (size_t c = 0; c < columns.size();) {
        if (!stacked(c)) {
            ++c;
            continue;
        }
        size_t end = c;
        while (end < columns.size() && stacked(end))
            ++end;
        std::vector<Element> stack;
        std::vector<Element> rest;
        for (size_t i = 0; i < elements.size(); ++i)
            (columnOf[i] >= c && columnOf[i] < end ? stack : rest).push_back(elements[i]);
        if (std::optional<ReadRow> table = ReadTable(stack, points)) {
            Element e;
            e.Kind = fkSelect;
            e.Node = std::move(table->Node);
            e.Ink = InkOf(stack);
            // ReadTable copied the elements into its cells, so stack still holds them for
            // measuring.
            e.Baseline = table->Baseline;
            e.Points = points;
            // Together with fkSelect this keeps the table out of Bands, so its column is flat from
            // now on.
            e.OnAxis = true;
            rest.push_back(std::move(e));
            elements = std::move(rest);
            // columnOf and on describe the old list, so the search starts again on the new one. It
            // ends because each claim leaves one stacked run fewer.
            ClaimStacks(elements, points);
            return;
        }
        // The run did not read as a table, so its elements stay as they are and the search goes on
        // behind it.
        c = end;
    }
}
