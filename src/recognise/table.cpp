#include "recognise/table.h"

#include "recognise/constructs.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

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
        auto found = std::find_if(bands.begin(), bands.end(),
                                  [&](const Band& b) { return std::abs(b.Baseline - e.Baseline) <= 2; });
        if (found == bands.end())
            bands.push_back({e.Baseline, e.Ink.Top, e.Ink.Bottom});
        else
            *found = {found->Baseline, std::min(found->Top, e.Ink.Top), std::max(found->Bottom, e.Ink.Bottom)};
    }
    std::sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.Baseline < b.Baseline; });
    return bands;
}

size_t NearestBand(const std::vector<Band>& bands, const TRect& ink)
{
    const int32_t middle = (ink.Top + ink.Bottom) / 2;
    size_t best = 0;
    for (size_t i = 0; i < bands.size(); ++i) {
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
        if (!columns.empty() && s.Left < columns.back().Right + gap)
            columns.back().Right = std::max(columns.back().Right, s.Right);
        else
            columns.push_back(s);
    }
    return columns;
}

// The cell's extent as the layout aligned it: glyphs by their pen positions, whose ink differs
// from letter to letter, anything else by its ink.
TRect AlignedExtent(const std::vector<Element>& cell)
{
    TRect extent = InkOf(cell);
    extent.Left = std::numeric_limits<int32_t>::max();
    extent.Right = std::numeric_limits<int32_t>::min();
    for (const Element& e : cell) {
        const bool glyph = e.Kind == fkText || e.Kind == fkSymbol;
        extent.Left = std::min(extent.Left, glyph ? e.LayoutLeft : e.Ink.Left);
        extent.Right = std::max(extent.Right, glyph ? e.LayoutRight : e.Ink.Right);
    }
    return extent;
}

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
    for (size_t i = 1; i < bands.size(); ++i) {
        if (bands[i].Top < bands[i - 1].Bottom)
            return std::nullopt;
    }
    const std::vector<Column> columns = Columns(elements, static_cast<int32_t>(points * 96 / 72 / 2));
    std::vector<std::vector<std::vector<Element>>> cells(bands.size(),
                                                         std::vector<std::vector<Element>>(columns.size()));
    for (const Element& e : elements) {
        const int32_t middle = (e.Ink.Left + e.Ink.Right) / 2;
        size_t column = 0;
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
            rowInks.push_back(cell.empty() ? TRect{} : AlignedExtent(cell));
            nodes.push_back(ReadStructure(std::move(cell)).Node);
        }
    }
    for (size_t c = 0; c < columns.size(); ++c)
        table.ColumnAlign += Alignment(inks, c);
    if (table.ColumnAlign.find_first_not_of('c') != std::string::npos)
        table.Environment = "array";
    const int32_t middle = (bands.front().Top + bands.back().Bottom) / 2;
    return ReadRow{std::move(table), middle + AxisAt(points), points, points};
}

void ClaimStacks(std::vector<Element>& elements, int points)
{
    const std::vector<Band> bands = Bands(elements, points);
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
        if (e.Points == points && !e.OnAxis && e.Kind != fkSelect)
            on[column][NearestBand(bands, e.Ink)] = true;
    }
    const auto stacked = [&](size_t c) { return std::count(on[c].begin(), on[c].end(), true) > 1; };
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
            e.Baseline = table->Baseline;
            e.Points = points;
            e.OnAxis = true;
            rest.push_back(std::move(e));
            elements = std::move(rest);
            ClaimStacks(elements, points);
            return;
        }
        c = end;
    }
}

namespace {

bool IsLine(const Element& e) { return e.Kind == fkHLine || e.Kind == fkVLine; }

// A horizontal line over which and under which the boxes of the rows right by it reach past both
// its ends: a fraction's bar spans what it divides, an array's rule no further than its columns.
bool Overreached(const std::vector<Element>& elements, const TRect& line)
{
    TRect over{};
    TRect under{};
    for (const Element& e : elements) {
        const TRect& b = e.Box;
        if (IsLine(e) || b.Right <= line.Left || b.Left >= line.Right)
            continue;
        if (std::abs(b.Bottom - line.Top) <= 4)
            over = IsEmptyRect(over) ? b : UnionRect(over, b);
        else if (std::abs(b.Top - line.Bottom) <= 4)
            under = IsEmptyRect(under) ? b : UnionRect(under, b);
    }
    const auto past = [&](const TRect& r) { return !IsEmptyRect(r) && r.Left < line.Left && r.Right > line.Right; };
    return past(over) && past(under);
}

// The lines ruling an array: horizontal and vertical ones that meet, those as long as one of them
// beside it, and horizontal ones the rows reach past.
std::vector<bool> Rules(const std::vector<Element>& elements)
{
    std::vector<bool> rule(elements.size(), false);
    for (size_t h = 0; h < elements.size(); ++h) {
        const TRect& a = elements[h].Ink;
        if (elements[h].Kind != fkHLine)
            continue;
        for (size_t v = 0; v < elements.size(); ++v) {
            const TRect& b = elements[v].Ink;
            if (elements[v].Kind == fkVLine && a.Top >= b.Top - 1 && a.Bottom <= b.Bottom + 1 && b.Left >= a.Left - 1 &&
                b.Right <= a.Right + 1)
                rule[h] = rule[v] = true;
        }
        rule[h] = rule[h] || Overreached(elements, a);
    }
    for (size_t i = 0; i < elements.size(); ++i) {
        const TRect& a = elements[i].Ink;
        for (size_t j = 0; j < elements.size() && !rule[i] && IsLine(elements[i]); ++j) {
            const TRect& b = elements[j].Ink;
            const bool horizontal = elements[i].Kind == fkHLine;
            rule[i] = rule[j] && elements[j].Kind == elements[i].Kind &&
                      (horizontal ? a.Left == b.Left && a.Right == b.Right : a.Top == b.Top && a.Bottom == b.Bottom);
        }
    }
    return rule;
}

size_t Before(const std::vector<Band>& bands, int32_t y)
{
    return static_cast<size_t>(
        std::count_if(bands.begin(), bands.end(), [&](const Band& b) { return (b.Top + b.Bottom) / 2 < y; }));
}

size_t Before(const std::vector<Column>& columns, int32_t x)
{
    return static_cast<size_t>(
        std::count_if(columns.begin(), columns.end(), [&](const Column& c) { return (c.Left + c.Right) / 2 < x; }));
}

// A horizontal rule across all the columns, or the columns it spans.
std::string RowRule(const std::vector<Column>& columns, const TRect& line)
{
    const size_t first = Before(columns, line.Left);
    const size_t last = Before(columns, line.Right);
    if (first == 0 && last == columns.size())
        return "\\hline";
    return "\\cline{" + std::to_string(first + 1) + "-" + std::to_string(last) + "}";
}

}  // namespace

void ClaimRuledTables(std::vector<Element>& elements)
{
    const std::vector<bool> rule = Rules(elements);
    if (std::find(rule.begin(), rule.end(), true) == rule.end())
        return;
    TRect ruled{};
    bool vertical = false;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (rule[i]) {
            ruled = IsEmptyRect(ruled) ? elements[i].Ink : UnionRect(ruled, elements[i].Ink);
            vertical = vertical || elements[i].Kind == fkVLine;
        }
    }
    std::vector<Element> inside;
    std::vector<Element> rest;
    std::vector<Element> rules;
    int points = 0;
    for (size_t i = 0; i < elements.size(); ++i) {
        const TRect& ink = elements[i].Ink;
        const int32_t x = (ink.Left + ink.Right) / 2;
        const int32_t y = (ink.Top + ink.Bottom) / 2;
        const bool within = x >= ruled.Left && x <= ruled.Right && (!vertical || (y >= ruled.Top && y <= ruled.Bottom));
        if (rule[i])
            rules.push_back(elements[i]);
        else if (within)
            inside.push_back(elements[i]);
        else
            rest.push_back(elements[i]);
        if (within && !rule[i])
            points = std::max(points, elements[i].Points);
    }
    std::optional<ReadRow> table = ReadTable(inside, points);
    if (!table)
        return;
    const std::vector<Band> bands = Bands(inside, points);
    const std::vector<Column> columns = Columns(inside, static_cast<int32_t>(points * 96 / 72 / 2));
    MathNode& node = table->Node;
    node.Environment = "array";
    node.RowRules.assign(bands.size() + 1, std::string());
    node.ColumnRules.assign(columns.size() + 1, 0);
    for (const Element& line : rules) {
        if (line.Kind == fkVLine)
            ++node.ColumnRules[Before(columns, line.Ink.Left)];
        else
            node.RowRules[Before(bands, line.Ink.Top)] += RowRule(columns, line.Ink);
    }
    Element e;
    e.Kind = fkSelect;
    e.Node = std::move(node);
    e.Ink = UnionRect(InkOf(inside), ruled);
    e.Baseline = (e.Ink.Top + e.Ink.Bottom) / 2 + AxisAt(points);
    e.Points = points;
    e.OnAxis = true;
    rest.push_back(std::move(e));
    elements = std::move(rest);
}
