/*
 * Reads a whole formula: an optional wrapper is opened, the list and any further lines are read,
 * the wrapper is closed, and then the input must be at its end. The opener records which closer it
 * needs, so a failure can point back to where the wrapper began.
 */
#include "tex/tex_failure.h"
#include "tex/tex_fn.h"
#include "tex/tex_reader.h"

// A formula pasted from a document comes in $...$, $$...$$, \[...\], \(...\) or an equation
// environment; the wrapper is taken off and its style kept.
struct TexReader::Wrapper {
    std::string closer;       // as it is typed, for messages
    std::string environment;  // for \begin{equation}
    MathStyle style = MathStyle::Display;
    SourcePosition where;
};

TexFormula TexReader::ReadFormula()
{
    TexFormula formula;
    const std::optional<Wrapper> wrapper = OpenWrapper();
    formula.list = ReadList();
    if (lexer_.Peek().IsSymbol('\\'))
        formula.list = ReadFollowingLines(*this, std::move(formula.list));
    if (wrapper) {
        CloseWrapper(*wrapper);
        formula.style = wrapper->style;
    }
    if (lexer_.Peek().kind != TexTokenKind::End)
        FailUnexpected(lexer_.Peek(), nullptr);
    return formula;
}

std::optional<TexReader::Wrapper> TexReader::OpenWrapper()
{
    const TexToken first = lexer_.Peek();
    if (first.IsChar('$')) {
        lexer_.Take();
        // Two dollars in a row always open a display formula, so "$$" is never an empty inline
        // one.
        const bool display = lexer_.Peek().IsChar('$');
        if (display)
            lexer_.Take();
        return Wrapper{display ? "$$" : "$", {}, display ? MathStyle::Display : MathStyle::Text, first.where};
    }
    if (first.IsSymbol('[') || first.IsSymbol('(')) {
        lexer_.Take();
        const bool display = first.ch == '[';
        return Wrapper{display ? "\\]" : "\\)", {}, display ? MathStyle::Display : MathStyle::Text, first.where};
    }
    if (!first.IsWord("begin"))
        return std::nullopt;
    // The lexer is copied before \begin is taken, since the name can only be checked by consuming
    // it; assigning the copy back rewinds to \begin.
    const TexLexer atBegin = lexer_;
    const std::string name = ReadEnvironmentName(lexer_.Take());
    if (name != "equation" && name != "equation*") {
        lexer_ = atBegin;  // a matrix: read as the formula's first atom
        return std::nullopt;
    }
    return Wrapper{"\\end{" + name + "}", name, MathStyle::Display, first.where};
}

void TexReader::CloseWrapper(const Wrapper& wrapper)
{
    const Opener opener{TexErrorKind::MissingClose, wrapper.closer, wrapper.where};
    if (!wrapper.environment.empty()) {
        if (!lexer_.Peek().IsWord("end"))
            FailUnexpected(lexer_.Peek(), &opener);
        ExpectEnd(lexer_.Take(), wrapper.environment);
    } else if (wrapper.closer.starts_with('$')) {
        // Dollars come as single tokens, so "$$" takes two rounds.
        for (size_t i = 0; i < wrapper.closer.size(); ++i)
            ExpectChar('$', opener);
    } else {
        // The lexer gives \] as one symbol token, so only the closer's last character is compared.
        if (!lexer_.Peek().IsSymbol(static_cast<char32_t>(wrapper.closer.back())))
            FailUnexpected(lexer_.Peek(), &opener);
        lexer_.Take();
    }
}
