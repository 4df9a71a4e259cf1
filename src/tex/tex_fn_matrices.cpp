// Matrices: the matrix environments with their delimiters, cases, array with its columns and
// rules, plain TeX's \matrix{... \cr ...} forms, and \substack.
#include "tex/tex_failure.h"
#include "tex/tex_fn.h"
#include "tex/tex_grid.h"
#include "tex/tex_layouter.h"
#include "tex/tex_reader.h"
#include "tex/tex_tree_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Reads matrices from the TeX source and turns each into one atom whose nucleus holds all the
// cells. RegisterTexMatrices ties the names to readers; a reader fills a MatrixNucleus with rows,
// column alignments and delimiters and hands it to MatrixAtom, which picks the atom's class.
// Layout later sets each cell as a list of its own, has LayoutGrid place them and adds the fences,
// while Text writes the same content as a string. The alignments must be in place before Layout
// runs: array reads them from its argument ahead of the rows, and the other forms set them after
// reading the rows.
struct MatrixNucleus final : Nucleus {
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    std::string Text() const override;
    void ForEachList(const std::function<void(const MathList&)>& visit) const override { ForEachCell(rows, visit); }

    Delimiter left = Delimiter::None;
    Delimiter right = Delimiter::None;
    std::vector<TexColumnAlign> columns;  // one for each column of the widest row
    // Empty when no boundary has a rule, otherwise one entry more than columns, since the outer
    // edges count too.
    std::vector<int> verticalRules;       // | of array's columns, at each column boundary
    TexRows rows;
    bool inScripts = false;  // \substack: the lines of a limit, in the limit's style
};

TexBox MatrixNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const
{
    // A substack keeps the style it is handed. Other matrices take the text style, built anew from
    // its level alone, so a matrix in a display does not set its cells in display style.
    const TexStyle cellStyle = inScripts ? style : TexStyle(style.Text().Level());
    const TexSizeParams& p = layouter.Fonts().Params(cellStyle);
    std::vector<std::vector<TexBox>> cells;
    for (const auto& row : rows.cells) {
        auto& boxes = cells.emplace_back();
        for (const MathList& cell : row)
            boxes.push_back(layouter.List(cell, cellStyle));
    }
    TexGridShape shape;
    shape.aligns = columns;
    // One gap for each column, 1 em wide, with none before the first: three columns get 0, 1 em, 1
    // em. front() needs at least one column.
    shape.gapsBefore.assign(columns.size(), p.Of(1.0));
    shape.gapsBefore.front() = 0;
    shape.verticalRules = verticalRules;
    shape.rowRules = rows.rules;
    // Every row is at least as tall as a strut of the line pitch, 1.2 em; a limit's lines are closer.
    shape.strutHeight = p.Of(inScripts ? 0.7 : 0.84);
    // With the height above this makes 0.84 + 0.36 = 1.2 em for a matrix row and 0.7 + 0.2 = 0.9
    // em for a line of a substack.
    shape.strutDepth = p.Of(inScripts ? 0.2 : 0.36);
    shape.edgePad = p.Of(0.5);
    shape.rule = p.Px(TexParam::DefaultRuleThickness);
    // At least 1, so that neighbouring rules stay apart at sizes where 0.2 em rounds to nothing.
    shape.ruleGap = std::max(1, p.Of(0.2));
    TexBox body = LayoutGrid(std::move(cells), shape, p.Px(TexParam::AxisHeight));
    body.Kind = "matrix";
    // One delimiter is enough to need fences, as in cases, which has only the left one. The fences
    // take the style around the matrix, not the cells' style.
    if (left == Delimiter::None && right == Delimiter::None)
        return body;
    return layouter.Fenced(std::move(body), left, right, style);
}

char ColumnLetter(TexColumnAlign a)
{
    return a == TexColumnAlign::Left ? 'l' : a == TexColumnAlign::Center ? 'c' : 'r';
}

// The rules along a row boundary: "-" for each \hline, "~2-3" for a \cline (counted from 1).
std::string RulesText(const TexRows& rows, size_t boundary)
{
    // A matrix of n rows has n + 1 boundaries, but the list of rules may be shorter; a boundary
    // past its end has none.
    if (boundary >= rows.rules.size())
        return {};
    const TexRowRules& rules = rows.rules[boundary];
    std::string text(static_cast<size_t>(rules.full), '-');
    // Columns are stored from 0, so a stored pair 1, 2 comes out as "~2-3".
    for (const auto& [first, last] : rules.partial)
        text += "~" + std::to_string(first + 1) + "-" + std::to_string(last + 1);
    return text;
}

// An array {l|c} with the rows a, b and c, d and an \hline between them gives, after its name and
// delimiters, "[l|c](a,b;-c,d)", with the letters standing for each cell's own text.
std::string MatrixNucleus::Text() const
{
    std::string text =
        std::string(inScripts ? "substack" : "matrix") + DelimiterText(left) + DelimiterText(right) + "[";
    // Runs one step past the last column to write the rules at the right edge; the size test
    // covers a matrix whose verticalRules is empty.
    for (size_t c = 0; c <= columns.size(); ++c) {
        text.append(c < verticalRules.size() ? static_cast<size_t>(verticalRules[c]) : 0, '|');
        if (c < columns.size())
            text += ColumnLetter(columns[c]);
    }
    text += "](";
    for (size_t r = 0; r < rows.cells.size(); ++r) {
        // The rules above a row follow the semicolon that ends the row before, so they read as
        // part of the row they precede.
        text += (r > 0 ? ";" : "") + RulesText(rows, r);
        for (size_t c = 0; c < rows.cells[r].size(); ++c)
            text += (c > 0 ? "," : "") + TreeText(rows.cells[r][c]);
    }
    // The boundary below the last row has no row of its own, so its rules are added here.
    return text + RulesText(rows, rows.cells.size()) + ")";
}

struct MatrixShape {
    std::string_view name;
    Delimiter left;
    Delimiter right;
    TexColumnAlign align;
};

constexpr std::array<MatrixShape, 7> kMatrixShapes = {{
    {"matrix", Delimiter::None, Delimiter::None, TexColumnAlign::Center},
    {"pmatrix", Delimiter::LeftParen, Delimiter::RightParen, TexColumnAlign::Center},
    {"bmatrix", Delimiter::LeftBracket, Delimiter::RightBracket, TexColumnAlign::Center},
    {"Bmatrix", Delimiter::LeftBrace, Delimiter::RightBrace, TexColumnAlign::Center},
    {"vmatrix", Delimiter::Bar, Delimiter::Bar, TexColumnAlign::Center},
    {"Vmatrix", Delimiter::DoubleBar, Delimiter::DoubleBar, TexColumnAlign::Center},
    {"cases", Delimiter::LeftBrace, Delimiter::None, TexColumnAlign::Left},
}};

// Plain TeX's forms, their rows in braces: \matrix{a & b \cr c & d}.
constexpr std::array<MatrixShape, 3> kPlainMatrixShapes = {{
    {"matrix", Delimiter::None, Delimiter::None, TexColumnAlign::Center},
    {"pmatrix", Delimiter::LeftParen, Delimiter::RightParen, TexColumnAlign::Center},
    {"cases", Delimiter::LeftBrace, Delimiter::None, TexColumnAlign::Left},
}};

Atom MatrixAtom(TexReader& reader, const TexToken& begin, std::unique_ptr<MatrixNucleus> matrix)
{
    // Must be worked out before the matrix is moved into the atom on the next line.
    const bool delimited = matrix->left != Delimiter::None || matrix->right != Delimiter::None;
    return reader.NewAtom(delimited ? AtomClass::Inner : AtomClass::Ord, begin.where, std::move(matrix));
}

// A matrix of rows, each column aligned as the shape says.
Atom ShapedMatrix(TexReader& reader, const TexToken& begin, const MatrixShape& shape, TexRows rows)
{
    auto matrix = std::make_unique<MatrixNucleus>();
    matrix->left = shape.left;
    matrix->right = shape.right;
    matrix->rows = std::move(rows);
    // Rows may differ in length; the longest decides. Rows of two and three cells give three
    // columns.
    size_t width = 0;
    for (const auto& row : matrix->rows.cells)
        width = std::max(width, row.size());
    matrix->columns.assign(width, shape.align);
    return MatrixAtom(reader, begin, std::move(matrix));
}

// rules has one entry more than aligns: {|l|cr|} gives the alignments l, c, r and the rules 1, 1,
// 0, 1.
struct ArrayColumns {
    std::vector<TexColumnAlign> aligns;
    std::vector<int> rules;  // at each boundary
};

ArrayColumns ReadColumns(TexReader& reader, const TexToken& begin)
{
    TexLexer& lexer = reader.Lexer();
    ArrayColumns columns;
    // The left edge is a boundary before any column is read, and a leading bar needs an entry to
    // count in.
    columns.rules.push_back(0);
    if (!lexer.Peek().IsChar('{'))
        FailTex(TexErrorKind::MissingArgument, "\\begin{array}", begin.where);
    const TexToken open = lexer.Take();
    // The end of the input also stops the loop, so that ExpectChar below can report the unclosed
    // brace at the place where it opened.
    while (!lexer.Peek().IsChar('}') && lexer.Peek().kind != TexTokenKind::End) {
        const TexToken column = lexer.Take();
        if (column.IsChar('|')) {
            // Bars add up at the latest boundary, so || counts 2 there.
            ++columns.rules.back();
        } else if (column.IsChar('l') || column.IsChar('c') || column.IsChar('r')) {
            columns.aligns.push_back(column.ch == 'l'   ? TexColumnAlign::Left
                                     : column.ch == 'c' ? TexColumnAlign::Center
                                                        : TexColumnAlign::Right);
            columns.rules.push_back(0);
        } else {
            FailTex(TexErrorKind::BadColumn, column.spelling, column.where);
        }
        // Bars and letters each count as an atom, though they make none.
        reader.CountAtom(column.where);
    }
    reader.ExpectChar('}', TexReader::Opener{TexErrorKind::MissingClose, "}", open.where});
    // Rejects {} and also {||}, which has rules but no column. Layout relies on there being at
    // least one.
    if (columns.aligns.empty())
        FailTex(TexErrorKind::BadColumn, "}", open.where);
    return columns;
}

Atom ReadArray(TexReader& reader, const TexToken& begin, std::string_view name)
{
    auto matrix = std::make_unique<MatrixNucleus>();
    ArrayColumns columns = ReadColumns(reader, begin);
    matrix->columns = std::move(columns.aligns);
    // Without a single bar verticalRules stays empty rather than holding a row of zeros.
    if (std::any_of(columns.rules.begin(), columns.rules.end(), [](int n) { return n > 0; }))
        matrix->verticalRules = std::move(columns.rules);
    // The column count goes along to ReadRows, so the columns must be filled in first.
    matrix->rows = reader.ReadRows(begin, name, {matrix->columns.size()});
    return MatrixAtom(reader, begin, std::move(matrix));
}

// \substack{i<n \\ j<m}: centred lines under a sum.
Atom ReadSubstack(TexReader& reader, const TexToken& command)
{
    auto matrix = std::make_unique<MatrixNucleus>();
    matrix->rows = reader.ReadBracedRows(command, {std::nullopt, false});
    // Always one column, whatever the rows hold.
    matrix->columns.assign(1, TexColumnAlign::Center);
    matrix->inScripts = true;
    return MatrixAtom(reader, command, std::move(matrix));
}

}  // namespace

void RegisterTexMatrices(TexCommands& commands)
{
    for (const MatrixShape& shape : kMatrixShapes) {
        // The capture by reference refers to an element of the constant table, which lives as long
        // as the program, so the handler may run long after this loop. The same holds for the
        // plain forms below.
        commands.AddEnvironment(shape.name, [&shape](TexReader& reader, const TexToken& begin, std::string_view name) {
            return ShapedMatrix(reader, begin, shape, reader.ReadRows(begin, name, {}));
        });
    }
    for (const MatrixShape& shape : kPlainMatrixShapes) {
        commands.AddAtomCommand(shape.name, [&shape](TexReader& reader, const TexToken& command) {
            return ShapedMatrix(reader, command, shape, reader.ReadBracedRows(command, {}));
        });
    }
    commands.AddEnvironment("array", ReadArray);
    commands.AddAtomCommand("substack", ReadSubstack);
    // Rules start a row of an array; anywhere else they are misplaced.
    for (std::string_view name : {"hline", "cline"}) {
        commands.AddListCommand(name, [](TexReader&, TexListBeingRead&, const TexToken& command) {
            FailTex(TexErrorKind::Misplaced, command.spelling, command.where);
        });
    }
}
