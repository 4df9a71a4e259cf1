// Formulas of several lines: align and its kin (& between right- and left-aligned columns),
// gather (centred lines), multline (the first line left, the last right), eqnarray, the lines a
// \\ starts outside any environment, and \tag, drawn at the right of its line.
#include "tex/tex_failure.h"
#include "tex/tex_fn.h"
#include "tex/tex_grid.h"
#include "tex/tex_layouter.h"
#include "tex/tex_nodes.h"
#include "tex/tex_reader.h"
#include "tex/tex_tree_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// \tag{1} where no environment takes it to the right of a line: after the line, with a gap.
struct TagNucleus final : Nucleus {
    explicit TagNucleus(std::string label) : label(std::move(label)) {}
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    std::string Text() const override { return "tag(" + label + ")"; }

    TexBox Label(TexLayouter& layouter, TexStyle style) const
    {
        return layouter.Text(label, false, FontStyle::Upright, layouter.Fonts().PointsOf(style));
    }

    std::string label;  // code page 1250, with its parentheses unless \tag* asked for none
};

// The gap before a tag, and between the column pairs of align.
constexpr double kTagGapEm = 2.0;

TexBox TagNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const
{
    TexBox box = SpaceBox(layouter.Fonts().Params(style).Of(kTagGapEm));
    box.Kind = "tag";
    box.Append(Label(layouter, style));
    return box;
}

// \tag{1}, \tag*{A}
Atom ReadTag(TexReader& reader, const TexToken& command)
{
    const bool bare = reader.Lexer().Peek().IsChar('*');
    if (bare)
        reader.Lexer().Take();
    const std::string text = reader.ReadText(command);
    return reader.NewAtom(AtomClass::Ord, command.where, std::make_unique<TagNucleus>(bare ? text : "(" + text + ")"));
}

enum class LinesKind : uint8_t { Align, Gather, Multline, Eqnarray };

struct LinesNucleus final : Nucleus {
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    std::string Text() const override;
    void ForEachList(const std::function<void(const MathList&)>& visit) const override { ForEachCell(rows, visit); }

    std::vector<TexColumnAlign> Aligns(size_t columns) const;
    std::vector<std::vector<TexBox>> Multlined(std::vector<std::vector<TexBox>> cells) const;

    LinesKind kind = LinesKind::Gather;
    TexRows rows;
    std::vector<std::unique_ptr<const TagNucleus>> tags;  // one for each row, null where it has none
};

std::vector<TexColumnAlign> LinesNucleus::Aligns(size_t columns) const
{
    std::vector<TexColumnAlign> aligns;
    for (size_t c = 0; c < columns; ++c) {
        if (kind == LinesKind::Align)
            aligns.push_back(c % 2 == 0 ? TexColumnAlign::Right : TexColumnAlign::Left);
        else if (kind == LinesKind::Eqnarray)
            aligns.push_back(c == 0 ? TexColumnAlign::Right : c == 1 ? TexColumnAlign::Center : TexColumnAlign::Left);
        else
            aligns.push_back(kind == LinesKind::Multline ? TexColumnAlign::Left : TexColumnAlign::Center);
    }
    return aligns;
}

// multline's lines in one width, a gap wider than the widest: the first at the left, the last at
// the right, those between in the middle.
std::vector<std::vector<TexBox>> LinesNucleus::Multlined(std::vector<std::vector<TexBox>> cells) const
{
    int32_t widest = 0;
    for (const auto& row : cells)
        widest = std::max(widest, row.front().Width);
    const int32_t width = widest + widest / 8;
    for (size_t r = 0; r < cells.size(); ++r) {
        TexBox& line = cells[r].front();
        const int32_t room = width - line.Width;
        const int32_t x = cells.size() == 1 ? room / 2 : r == 0 ? 0 : r + 1 == cells.size() ? room : room / 2;
        TexBox placed("line");
        placed.Width = width;
        placed.Height = line.Height;
        placed.Depth = line.Depth;
        placed.Put(std::move(line), x, 0);
        line = std::move(placed);
    }
    return cells;
}

TexBox LinesNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const
{
    // The lines of a formula are in display style wherever they stand, as amsmath sets them.
    const TexStyle cellStyle(MathStyle::Display, style.Cramped());
    const TexSizeParams& p = layouter.Fonts().Params(cellStyle);
    std::vector<std::vector<TexBox>> cells;
    size_t columns = 0;
    for (const auto& row : rows.cells) {
        auto& boxes = cells.emplace_back();
        for (const MathList& cell : row)
            boxes.push_back(layouter.List(cell, cellStyle));
        columns = std::max(columns, boxes.size());
    }
    if (kind == LinesKind::Multline)
        cells = Multlined(std::move(cells));
    TexGridShape shape;
    shape.aligns = Aligns(columns);
    for (size_t c = 0; c < columns; ++c) {
        const bool pairStart = kind == LinesKind::Align && c > 0 && c % 2 == 0;
        shape.gapsBefore.push_back(pairStart ? p.Of(kTagGapEm) : 0);
    }
    if (std::any_of(tags.begin(), tags.end(), [](const auto& tag) { return tag != nullptr; })) {
        shape.aligns.push_back(TexColumnAlign::Right);
        shape.gapsBefore.push_back(p.Of(kTagGapEm));
        for (size_t r = 0; r < cells.size(); ++r) {
            cells[r].resize(columns);
            cells[r].push_back(tags[r] ? tags[r]->Label(layouter, cellStyle) : TexBox());
        }
    }
    shape.rowRules = rows.rules;
    shape.strutHeight = p.Of(0.84);
    shape.strutDepth = p.Of(0.36);
    shape.rowGap = p.Of(0.3);  // amsmath's \jot
    shape.rule = p.Px(TexParam::DefaultRuleThickness);
    TexBox box = LayoutGrid(std::move(cells), shape, p.Px(TexParam::AxisHeight));
    box.Kind = "lines";
    return box;
}

std::string LinesNucleus::Text() const
{
    constexpr std::array<const char*, 4> kNames = {"align", "gather", "multline", "eqnarray"};
    std::string text = std::string(kNames[static_cast<size_t>(kind)]) + "(";
    for (size_t r = 0; r < rows.cells.size(); ++r) {
        text += r > 0 ? ";" : "";
        for (size_t c = 0; c < rows.cells[r].size(); ++c)
            text += (c > 0 ? "," : "") + TreeText(rows.cells[r][c]);
        if (tags[r])
            text += " " + tags[r]->Text();
    }
    return text + ")";
}

struct LinesShape {
    std::string_view name;
    LinesKind kind;
    bool numbered;       // a line may carry a \tag; the inner forms (aligned, split ...) have none
    bool countArgument;  // alignat{2}
};

constexpr std::array<LinesShape, 16> kLinesShapes = {{
    {"align", LinesKind::Align, true, false},
    {"align*", LinesKind::Align, true, false},
    {"flalign", LinesKind::Align, true, false},
    {"flalign*", LinesKind::Align, true, false},
    {"alignat", LinesKind::Align, true, true},
    {"alignat*", LinesKind::Align, true, true},
    {"aligned", LinesKind::Align, false, false},
    {"alignedat", LinesKind::Align, false, true},
    {"split", LinesKind::Align, false, false},
    {"gather", LinesKind::Gather, true, false},
    {"gather*", LinesKind::Gather, true, false},
    {"gathered", LinesKind::Gather, false, false},
    {"multline", LinesKind::Multline, true, false},
    {"multline*", LinesKind::Multline, true, false},
    {"eqnarray", LinesKind::Eqnarray, true, false},
    {"eqnarray*", LinesKind::Eqnarray, true, false},
}};

// A cell that follows its pair's other half starts as if something stood before it, as amsmath's
// {}: the = of a &= keeps the space of a relation; eqnarray's middle column has one at both ends,
// and its third none, a sign there standing for itself.
void OpenCellsOnTheLeft(TexReader& reader, TexRows& rows, LinesKind kind)
{
    for (auto& row : rows.cells) {
        for (size_t c = 1; c < row.size(); ++c) {
            std::vector<Atom>& atoms = row[c].atoms;
            const bool pairsHalf = kind == LinesKind::Align ? c % 2 == 1 : c == 1;
            if (atoms.empty() || !pairsHalf)
                continue;
            const SourcePosition where = atoms.front().where;
            atoms.insert(atoms.begin(), reader.NewAtom(AtomClass::Ord, where, std::make_unique<GroupNucleus>()));
            if (kind == LinesKind::Eqnarray && c == 1)
                atoms.push_back(reader.NewAtom(AtomClass::Ord, where, std::make_unique<GroupNucleus>()));
        }
    }
}

// Each row's \tag, taken out of its cells to be drawn at the right; two in a row are one too many.
std::vector<std::unique_ptr<const TagNucleus>> TakeTags(TexRows& rows)
{
    std::vector<std::unique_ptr<const TagNucleus>> tags;
    for (auto& row : rows.cells) {
        auto& tag = tags.emplace_back();
        for (MathList& cell : row) {
            std::vector<Atom>& atoms = cell.atoms;
            for (auto atom = atoms.begin(); atom != atoms.end();) {
                if (atom->As<TagNucleus>() == nullptr || atom->superscript || atom->subscript) {
                    ++atom;
                    continue;
                }
                if (tag)
                    FailTex(TexErrorKind::Misplaced, "\\tag", atom->where);
                tag.reset(static_cast<const TagNucleus*>(atom->nucleus.release()));
                atom = atoms.erase(atom);
            }
        }
    }
    return tags;
}

Atom LinesAtom(TexReader& reader, SourcePosition where, LinesKind kind, TexRows rows, bool numbered)
{
    auto lines = std::make_unique<LinesNucleus>();
    lines->kind = kind;
    lines->rows = std::move(rows);
    OpenCellsOnTheLeft(reader, lines->rows, kind);
    if (numbered)
        lines->tags = TakeTags(lines->rows);
    lines->tags.resize(lines->rows.cells.size());
    return reader.NewAtom(AtomClass::Ord, where, std::move(lines));
}

Atom ReadLines(TexReader& reader, const TexToken& begin, std::string_view name, const LinesShape& shape)
{
    if (shape.countArgument)
        reader.ReadBracedText(begin, [](const TexToken&) {});
    const bool aligned = shape.kind == LinesKind::Align || shape.kind == LinesKind::Eqnarray;
    const std::optional<size_t> columns = shape.kind == LinesKind::Eqnarray ? std::optional<size_t>(3) : std::nullopt;
    TexRows rows = reader.ReadRows(begin, name, {columns, aligned});
    return LinesAtom(reader, begin.where, shape.kind, std::move(rows), shape.numbered);
}

}  // namespace

MathList ReadFollowingLines(TexReader& reader, MathList first)
{
    TexRows rows;
    rows.cells.push_back({});
    rows.cells.back().push_back(std::move(first));
    const SourcePosition where = reader.Lexer().Peek().where;
    TexLexer& lexer = reader.Lexer();
    while (lexer.Peek().IsSymbol('\\')) {
        lexer.Take();
        reader.SkipRowSpace();
        reader.CountAtom(lexer.Peek().where);
        rows.cells.push_back({});
        rows.cells.back().push_back(reader.ReadList());
    }
    MathList whole;
    whole.atoms.push_back(LinesAtom(reader, where, LinesKind::Gather, std::move(rows), true));
    return whole;
}

void RegisterTexLines(TexCommands& commands)
{
    for (const LinesShape& shape : kLinesShapes) {
        commands.AddEnvironment(shape.name, [&shape](TexReader& reader, const TexToken& begin, std::string_view name) {
            return ReadLines(reader, begin, name, shape);
        });
    }
    commands.AddAtomCommand("tag", ReadTag);
}
