/*
 * Turns an environment, from the name after \begin to the matching \end, into one matrix atom.
 * ReadEnvironment picks the fences from a table, or has ReadColumns parse an array's column
 * letters, and then ReadRows collects the cells. All of them advance the same lexer, so the name,
 * the columns and the rows must be read in that order. Errors leave by FailTex, which throws, so
 * no partial matrix is returned.
 */
#include "tex/tex_failure.h"
#include "tex/tex_reader.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// One alignment serves all columns, since these environments declare none and their column count
// is known only after the rows are read.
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

// Accepting the star lets a name such as equation* be read whole. The limit to ASCII keeps the
// cast to char in ReadEnvironmentName lossless.
bool IsNameCharacter(const TexToken& t)
{
    return t.kind == TexTokenKind::Char && ((t.ch >= 'a' && t.ch <= 'z') || (t.ch >= 'A' && t.ch <= 'Z') || t.ch == '*');
}

// A last \\ before \end starts no row.
void DropEmptyLastRow(std::vector<std::vector<MathList>>& rows)
{
    // A lone row stays even when empty, so an empty environment still has one row. A last row
    // holding & has two cells and stays too.
    if (rows.size() > 1 && rows.back().size() == 1 && rows.back().front().atoms.empty())
        rows.pop_back();
}

}  // namespace

Atom TexReader::ReadEnvironment(const TexToken& begin)
{
    const std::string name = ReadEnvironmentName(begin);
    MatrixNucleus matrix;
    const bool isArray = name == "array";
    const auto shape = std::find_if(kMatrixShapes.begin(), kMatrixShapes.end(),
                                    [&](const MatrixShape& s) { return s.name == name; });
    if (isArray) {
        matrix.columns = ReadColumns(begin);
    } else if (shape != kMatrixShapes.end()) {
        matrix.left = shape->left;
        matrix.right = shape->right;
    } else if (name.starts_with("equation")) {
        // These names get their own error, since they are misplaced here rather than unknown.
        FailTex(TexErrorKind::Misplaced, "\\begin{" + name + "}", begin.where);
    } else {
        FailTex(TexErrorKind::UnknownEnvironment, name, begin.where);
    }
    ReadRows(matrix, begin, name, isArray);
    // The longest row sets the column count: rows of 2 and 3 cells give 3 columns. shape is valid
    // here, because a name absent from the table has either been an array or thrown.
    if (!isArray) {
        size_t width = 0;
        for (const auto& row : matrix.rows)
            width = std::max(width, row.size());
        matrix.columns.assign(width, shape->align);
    }
    // One fence is enough for Inner, so cases counts as delimited although its right side is None.
    const bool delimited = matrix.left != Delimiter::None || matrix.right != Delimiter::None;
    return NewAtom(delimited ? AtomClass::Inner : AtomClass::Ord, begin.where, std::move(matrix));
}

// Expects the command itself to be consumed already. A missing closing brace is reported at the
// opening one, and the caller judges whether the name is known.
std::string TexReader::ReadEnvironmentName(const TexToken& command)
{
    if (!lexer_.Peek().IsChar('{'))
        FailTex(TexErrorKind::MissingArgument, command.spelling, command.where);
    const TexToken open = lexer_.Take();
    std::string name;
    while (IsNameCharacter(lexer_.Peek()))
        name += static_cast<char>(lexer_.Take().ch);
    ExpectChar('}', Opener{TexErrorKind::MissingClose, "}", open.where});
    return name;
}

std::vector<ColumnAlign> TexReader::ReadColumns(const TexToken& begin)
{
    std::vector<ColumnAlign> columns;
    if (!lexer_.Peek().IsChar('{'))
        FailTex(TexErrorKind::MissingArgument, "\\begin{array}", begin.where);
    const TexToken open = lexer_.Take();
    // Stopping at the end of input as well leaves an unclosed list to ExpectChar, which has the
    // position of the opening brace. {lcr} gives three columns, while {l|r} fails at the bar.
    while (!lexer_.Peek().IsChar('}') && lexer_.Peek().kind != TexTokenKind::End) {
        const TexToken column = lexer_.Take();
        if (column.IsChar('l'))
            columns.push_back(ColumnAlign::Left);
        else if (column.IsChar('c'))
            columns.push_back(ColumnAlign::Center);
        else if (column.IsChar('r'))
            columns.push_back(ColumnAlign::Right);
        else
            FailTex(TexErrorKind::BadColumn, column.spelling, column.where);
        CountAtom(column.where);
    }
    ExpectChar('}', Opener{TexErrorKind::MissingClose, "}", open.where});
    // ReadRows relies on at least one column: a row there already has a cell when its size is
    // compared, so a count of zero would never match.
    if (columns.empty())
        FailTex(TexErrorKind::BadColumn, "}", open.where);
    return columns;
}

void TexReader::ReadRows(MatrixNucleus& matrix, const TexToken& begin, std::string_view name, bool fixedColumns)
{
    NestingGuard guard(*this, begin.where);
    const Opener opener{TexErrorKind::MissingEnd, std::string(name), begin.where};
    std::vector<MathList> row;
    for (;;) {
        // Counted for each cell, even an empty one, so a long run of & also uses up the allowance.
        CountAtom(lexer_.Peek().where);
        row.push_back(ReadList());
        const TexToken& end = lexer_.Peek();
        if (end.IsChar('&')) {
            // The cell just read is already in the row, so with two columns the second & fails.
            // Short rows are accepted.
            if (fixedColumns && row.size() == matrix.columns.size())
                FailTex(TexErrorKind::ExtraColumn, end.spelling, end.where);
            lexer_.Take();
        } else if (end.IsSymbol('\\')) {
            lexer_.Take();
            matrix.rows.push_back(std::move(row));
            // Brings the moved-from vector back to a known empty state before the next row.
            row.clear();
        } else if (end.IsWord("end")) {
            ExpectEnd(lexer_.Take(), name);
            matrix.rows.push_back(std::move(row));
            DropEmptyLastRow(matrix.rows);
            return;
        } else {
            FailUnexpected(end, &opener);
        }
    }
}

// The names must match exactly, including case and star. The failure points at \end, not at
// \begin.
void TexReader::ExpectEnd(const TexToken& end, std::string_view name)
{
    const std::string endName = ReadEnvironmentName(end);
    if (endName != name)
        FailTex(TexErrorKind::MismatchedEnd, "\\end{" + endName + "}", end.where);
}
