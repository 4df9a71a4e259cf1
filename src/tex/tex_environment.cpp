#include "tex/tex_commands.h"
#include "tex/tex_failure.h"
#include "tex/tex_reader.h"

#include <algorithm>
#include <utility>

namespace {

bool IsNameCharacter(const TexToken& t)
{
    return t.kind == TexTokenKind::Char &&
           ((t.ch >= 'a' && t.ch <= 'z') || (t.ch >= 'A' && t.ch <= 'Z') || t.ch == '*');
}

// A last \\ before \end starts no row.
void DropEmptyLastRow(std::vector<std::vector<MathList>>& rows)
{
    // The first row stays even when empty, so a grid has at least one row. A last row holding a
    // lone & has two cells and stays too.
    if (rows.size() > 1 && rows.back().size() == 1 && rows.back().front().atoms.empty())
        rows.pop_back();
}

// "2-3": the second to the third column, counted from 0 in the result.
std::optional<std::pair<size_t, size_t>> ColumnRange(std::string_view range)
{
    const size_t dash = range.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const auto number = [](std::string_view digits) {
        size_t value = 0;
        for (const char d : digits) {
            // The size is tested before the next digit goes in, so the value stops at 10009 at
            // most and cannot overflow. 0 marks a bad number, as columns count from 1.
            if (d < '0' || d > '9' || value > 1000)
                return size_t{0};
            value = value * 10 + static_cast<size_t>(d - '0');
        }
        return value;
    };
    const size_t first = number(range.substr(0, dash));
    const size_t last = number(range.substr(dash + 1));
    // A bad last number, being 0, is below first and fails here too: "2-", "3-2" and "1-2-3" all
    // give none.
    if (first == 0 || last < first)
        return std::nullopt;
    return std::pair{first - 1, last - 1};
}

}  // namespace

Atom TexReader::ReadEnvironment(const TexToken& begin)
{
    const std::string name = ReadEnvironmentName(begin);
    if (const TexEnvironment* read = TexCommandTable().FindEnvironment(name))
        return (*read)(*this, begin, name);
    // Reached when the table has no such environment; the prefix takes in equation* as well.
    if (name.starts_with("equation"))
        FailTex(TexErrorKind::Misplaced, "\\begin{" + name + "}", begin.where);
    FailTex(TexErrorKind::UnknownEnvironment, name, begin.where);
}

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

TexRows TexReader::ReadRows(const TexToken& begin, std::string_view name, TexRowLimit limit)
{
    const Opener opener{TexErrorKind::MissingEnd, std::string(name), begin.where};
    return ReadRowsUntil(opener, limit, [&] {
        if (!lexer_.Peek().IsWord("end"))
            return false;
        ExpectEnd(lexer_.Take(), name);
        return true;
    });
}

TexRows TexReader::ReadBracedRows(const TexToken& command, TexRowLimit limit)
{
    if (!lexer_.Peek().IsChar('{'))
        FailTex(TexErrorKind::MissingArgument, command.spelling, command.where);
    const TexToken open = lexer_.Take();
    const Opener opener{TexErrorKind::MissingClose, "}", open.where};
    return ReadRowsUntil(opener, limit, [&] {
        if (!lexer_.Peek().IsChar('}'))
            return false;
        lexer_.Take();
        return true;
    });
}

// closed must either take the whole closer and return true, or take nothing and return false:
// after false, the token peeked is still the one reported as unexpected.
TexRows TexReader::ReadRowsUntil(const Opener& opener, TexRowLimit limit, const std::function<bool()>& closed)
{
    NestingGuard guard(*this, opener.where);
    TexRows rows;
    std::vector<MathList> row;
    ReadRowRules(rows, 0);
    for (;;) {
        // Counted once per cell, so a run of empty cells such as &&& counts too.
        CountAtom(lexer_.Peek().where);
        row.push_back(ReadList());
        const TexToken& end = lexer_.Peek();
        if (end.IsChar('&')) {
            if (!limit.alignment)
                FailTex(TexErrorKind::Misplaced, end.spelling, end.where);
            // The cell before this & is already in row: with two columns, a & b passes with one
            // cell read, and a second & fails with two.
            if (limit.columns && row.size() == *limit.columns)
                FailTex(TexErrorKind::ExtraColumn, end.spelling, end.where);
            lexer_.Take();
        } else if (end.IsSymbol('\\') || end.IsWord("cr")) {
            lexer_.Take();
            SkipRowSpace();
            rows.cells.push_back(std::move(row));
            row.clear();
            ReadRowRules(rows, rows.cells.size());
        } else if (closed()) {
            rows.cells.push_back(std::move(row));
            DropEmptyLastRow(rows.cells);
            return rows;
        } else {
            FailUnexpected(end, &opener);
        }
    }
}

// \\[2pt] and \\* ask for more space or no page break after the row: a formula has no pages, and
// its rows keep their own spacing.
void TexReader::SkipRowSpace()
{
    // The star comes before the bracket. A next row whose first cell opens with [ would be taken
    // for a space, so that bracket needs braces.
    if (lexer_.Peek().IsChar('*'))
        lexer_.Take();
    if (!lexer_.Peek().IsChar('['))
        return;
    const TexToken open = lexer_.Take();
    while (!lexer_.Peek().IsChar(']')) {
        if (lexer_.Peek().kind == TexTokenKind::End)
            FailTex(TexErrorKind::MissingClose, "]", open.where);
        lexer_.Take();
    }
    lexer_.Take();
}

// \hline and \cline{2-3} before the row's first cell.
void TexReader::ReadRowRules(TexRows& rows, size_t row)
{
    for (;;) {
        const TexToken& next = lexer_.Peek();
        if (!next.IsWord("hline") && !next.IsWord("cline"))
            return;
        const TexToken command = lexer_.Take();
        // Grows just far enough for this row, so rules can be shorter than cells; two \hline in a
        // row make full 2.
        rows.rules.resize(std::max(rows.rules.size(), row + 1));
        TexRowRules& rules = rows.rules[row];
        if (command.name == "hline") {
            ++rules.full;
            continue;
        }
        std::string range;
        // Any token but a character becomes ?, which is no digit, so a command inside the range
        // makes ColumnRange fail instead of vanishing.
        ReadBracedText(
            command, [&](const TexToken& t) { range += t.kind == TexTokenKind::Char ? static_cast<char>(t.ch) : '?'; });
        const std::optional<std::pair<size_t, size_t>> columns = ColumnRange(range);
        if (!columns)
            FailTex(TexErrorKind::MissingArgument, command.spelling, command.where);
        rules.partial.push_back(*columns);
    }
}

void TexReader::ExpectEnd(const TexToken& end, std::string_view name)
{
    const std::string endName = ReadEnvironmentName(end);
    if (endName != name)
        FailTex(TexErrorKind::MismatchedEnd, "\\end{" + endName + "}", end.where);
}
