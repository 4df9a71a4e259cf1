#include "tex/tex_commands.h"
#include "tex/tex_failure.h"
#include "tex/tex_reader.h"

#include <utility>

namespace {

bool IsNameCharacter(const TexToken& t)
{
    return t.kind == TexTokenKind::Char && ((t.ch >= 'a' && t.ch <= 'z') || (t.ch >= 'A' && t.ch <= 'Z') || t.ch == '*');
}

// A last \\ before \end starts no row.
void DropEmptyLastRow(std::vector<std::vector<MathList>>& rows)
{
    if (rows.size() > 1 && rows.back().size() == 1 && rows.back().front().atoms.empty())
        rows.pop_back();
}

}  // namespace

Atom TexReader::ReadEnvironment(const TexToken& begin)
{
    const std::string name = ReadEnvironmentName(begin);
    if (const TexEnvironment* read = TexCommandTable().FindEnvironment(name))
        return (*read)(*this, begin, name);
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

std::vector<std::vector<MathList>> TexReader::ReadRows(const TexToken& begin, std::string_view name,
                                                       std::optional<size_t> columns)
{
    NestingGuard guard(*this, begin.where);
    const Opener opener{TexErrorKind::MissingEnd, std::string(name), begin.where};
    std::vector<std::vector<MathList>> rows;
    std::vector<MathList> row;
    for (;;) {
        CountAtom(lexer_.Peek().where);
        row.push_back(ReadList());
        const TexToken& end = lexer_.Peek();
        if (end.IsChar('&')) {
            if (columns && row.size() == *columns)
                FailTex(TexErrorKind::ExtraColumn, end.spelling, end.where);
            lexer_.Take();
        } else if (end.IsSymbol('\\')) {
            lexer_.Take();
            rows.push_back(std::move(row));
            row.clear();
        } else if (end.IsWord("end")) {
            ExpectEnd(lexer_.Take(), name);
            rows.push_back(std::move(row));
            DropEmptyLastRow(rows);
            return rows;
        } else {
            FailUnexpected(end, &opener);
        }
    }
}

void TexReader::ExpectEnd(const TexToken& end, std::string_view name)
{
    const std::string endName = ReadEnvironmentName(end);
    if (endName != name)
        FailTex(TexErrorKind::MismatchedEnd, "\\end{" + endName + "}", end.where);
}
