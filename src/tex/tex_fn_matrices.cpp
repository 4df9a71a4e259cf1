// Matrices: the matrix environments with their delimiters, cases, and array with its columns.
#include "tex/tex_failure.h"
#include "tex/tex_fn.h"
#include "tex/tex_layouter.h"
#include "tex/tex_reader.h"
#include "tex/tex_tree_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

enum class ColumnAlign : uint8_t { Left, Center, Right };

struct MatrixNucleus final : Nucleus {
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    std::string Text() const override;
    void ForEachList(const std::function<void(const MathList&)>& visit) const override
    {
        for (const auto& row : rows) {
            for (const MathList& cell : row)
                visit(cell);
        }
    }

    Delimiter left = Delimiter::None;
    Delimiter right = Delimiter::None;
    std::vector<ColumnAlign> columns;  // one for each column of the widest row
    std::vector<std::vector<MathList>> rows;
};

TexBox MatrixNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const
{
    const TexStyle cellStyle(style.Text().Level());
    const TexSizeParams& p = layouter.Fonts().Params(cellStyle);
    std::vector<std::vector<TexBox>> cells;
    std::vector<int32_t> widths(columns.size(), 0);
    std::vector<int32_t> heights;
    std::vector<int32_t> depths;
    for (const auto& row : rows) {
        auto& boxes = cells.emplace_back();
        // Every row is at least as tall as a strut of the line pitch, 1.2 em.
        int32_t height = p.Of(0.84);
        int32_t depth = p.Of(0.36);
        for (size_t c = 0; c < row.size(); ++c) {
            TexBox& cell = boxes.emplace_back(layouter.List(row[c], cellStyle));
            if (c < widths.size())
                widths[c] = std::max(widths[c], cell.Width);
            height = std::max(height, cell.Height);
            depth = std::max(depth, cell.Depth);
        }
        heights.push_back(height);
        depths.push_back(depth);
    }
    int32_t total = 0;
    for (size_t r = 0; r < heights.size(); ++r)
        total += heights[r] + depths[r];
    const int32_t columnGap = p.Of(1.0);
    TexBox body("matrix");
    body.Height = p.Px(TexParam::AxisHeight) + total / 2;
    body.Depth = total - body.Height;
    int32_t y = -body.Height;
    for (size_t r = 0; r < cells.size(); ++r) {
        y += heights[r];
        int32_t x = 0;
        for (size_t c = 0; c < cells[r].size() && c < widths.size(); ++c) {
            TexBox& cell = cells[r][c];
            const int32_t room = widths[c] - cell.Width;
            const ColumnAlign align = columns[c];
            const int32_t offset = align == ColumnAlign::Left ? 0 : (align == ColumnAlign::Right ? room : room / 2);
            body.Put(std::move(cell), x + offset, y);
            x += widths[c] + columnGap;
        }
        y += depths[r];
    }
    for (size_t c = 0; c < widths.size(); ++c)
        body.Width += widths[c] + (c > 0 ? columnGap : 0);
    if (left == Delimiter::None && right == Delimiter::None)
        return body;
    return layouter.Fenced(std::move(body), left, right, style);
}

std::string MatrixNucleus::Text() const
{
    std::string text = std::string("matrix") + DelimiterText(left) + DelimiterText(right) + "[";
    for (ColumnAlign a : columns)
        text += a == ColumnAlign::Left ? 'l' : a == ColumnAlign::Center ? 'c' : 'r';
    text += "](";
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            text += c > 0 ? "," : r > 0 ? ";" : "";
            text += TreeText(rows[r][c]);
        }
    }
    return text + ")";
}

struct MatrixShape {
    std::string_view name;
    Delimiter left;
    Delimiter right;
    ColumnAlign align;
};

constexpr std::array<MatrixShape, 7> kMatrixShapes = {{
    {"matrix", Delimiter::None, Delimiter::None, ColumnAlign::Center},
    {"pmatrix", Delimiter::LeftParen, Delimiter::RightParen, ColumnAlign::Center},
    {"bmatrix", Delimiter::LeftBracket, Delimiter::RightBracket, ColumnAlign::Center},
    {"Bmatrix", Delimiter::LeftBrace, Delimiter::RightBrace, ColumnAlign::Center},
    {"vmatrix", Delimiter::Bar, Delimiter::Bar, ColumnAlign::Center},
    {"Vmatrix", Delimiter::DoubleBar, Delimiter::DoubleBar, ColumnAlign::Center},
    {"cases", Delimiter::LeftBrace, Delimiter::None, ColumnAlign::Left},
}};

Atom MatrixAtom(TexReader& reader, const TexToken& begin, std::unique_ptr<MatrixNucleus> matrix)
{
    const bool delimited = matrix->left != Delimiter::None || matrix->right != Delimiter::None;
    return reader.NewAtom(delimited ? AtomClass::Inner : AtomClass::Ord, begin.where, std::move(matrix));
}

Atom ReadMatrix(TexReader& reader, const TexToken& begin, std::string_view name, const MatrixShape& shape)
{
    auto matrix = std::make_unique<MatrixNucleus>();
    matrix->left = shape.left;
    matrix->right = shape.right;
    matrix->rows = reader.ReadRows(begin, name, std::nullopt);
    size_t width = 0;
    for (const auto& row : matrix->rows)
        width = std::max(width, row.size());
    matrix->columns.assign(width, shape.align);
    return MatrixAtom(reader, begin, std::move(matrix));
}

std::vector<ColumnAlign> ReadColumns(TexReader& reader, const TexToken& begin)
{
    TexLexer& lexer = reader.Lexer();
    std::vector<ColumnAlign> columns;
    if (!lexer.Peek().IsChar('{'))
        FailTex(TexErrorKind::MissingArgument, "\\begin{array}", begin.where);
    const TexToken open = lexer.Take();
    while (!lexer.Peek().IsChar('}') && lexer.Peek().kind != TexTokenKind::End) {
        const TexToken column = lexer.Take();
        if (column.IsChar('l'))
            columns.push_back(ColumnAlign::Left);
        else if (column.IsChar('c'))
            columns.push_back(ColumnAlign::Center);
        else if (column.IsChar('r'))
            columns.push_back(ColumnAlign::Right);
        else
            FailTex(TexErrorKind::BadColumn, column.spelling, column.where);
        reader.CountAtom(column.where);
    }
    reader.ExpectChar('}', TexReader::Opener{TexErrorKind::MissingClose, "}", open.where});
    if (columns.empty())
        FailTex(TexErrorKind::BadColumn, "}", open.where);
    return columns;
}

Atom ReadArray(TexReader& reader, const TexToken& begin, std::string_view name)
{
    auto matrix = std::make_unique<MatrixNucleus>();
    matrix->columns = ReadColumns(reader, begin);
    matrix->rows = reader.ReadRows(begin, name, matrix->columns.size());
    return MatrixAtom(reader, begin, std::move(matrix));
}

}  // namespace

void RegisterTexMatrices(TexCommands& commands)
{
    for (const MatrixShape& shape : kMatrixShapes) {
        commands.AddEnvironment(shape.name, [&shape](TexReader& reader, const TexToken& begin, std::string_view name) {
            return ReadMatrix(reader, begin, name, shape);
        });
    }
    commands.AddEnvironment("array", ReadArray);
}
