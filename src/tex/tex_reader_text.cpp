// The text arguments of \text and its kin, read as typed rather than as math.
#include "platform/cp1250.h"
#include "tex/tex_failure.h"
#include "tex/tex_reader.h"

std::string TexReader::ReadText(const TexToken& command)
{
    std::string text;
    ReadBracedText(command, [&](const TexToken& token) { AppendTextCharacter(text, token); });
    return text;
}

void TexReader::AppendTextCharacter(std::string& text, const TexToken& token)
{
    char32_t c = token.ch;
    if (token.kind == TexTokenKind::ControlWord)
        FailTex(TexErrorKind::UnknownCommand, token.spelling, token.where);
    if (token.kind == TexTokenKind::ControlSymbol) {
        // A backslash keeps these seven as themselves, so \$ adds a dollar sign, while a spacing
        // command such as \, adds one space.
        const bool literal = c == '{' || c == '}' || c == '$' || c == '%' || c == '&' || c == '#' || c == '_';
        if (!literal && !FindSpaceSymbol(c))
            FailTex(TexErrorKind::UnknownCommand, token.spelling, token.where);
        if (!literal)
            c = ' ';
    } else if (c == '~') {
        c = ' ';
    } else if (c == '$' || c == '&' || c == '#' || c == '^' || c == '_') {
        // Bare, these have a meaning in TeX that text cannot give them, so they are refused rather
        // than drawn.
        FailTex(TexErrorKind::Misplaced, token.spelling, token.where);
    }
    const std::optional<unsigned char> byte = UnicodeToCp1250(c);
    if (!byte)
        FailTex(TexErrorKind::NotDrawable, token.spelling, token.where);
    text += static_cast<char>(*byte);
}

void TexReader::ReadBracedText(const TexToken& command, const std::function<void(const TexToken&)>& take)
{
    if (!lexer_.Peek().IsChar('{'))
        FailTex(TexErrorKind::MissingArgument, command.spelling, command.where);
    // Nothing is peeked between this brace and the first Take in text mode, so a space right after
    // the brace is kept.
    const TexToken open = lexer_.Take();
    for (int depth = 0;;) {
        const TexToken token = lexer_.Take(TexLexer::Mode::Text);
        if (token.kind == TexTokenKind::End)
            FailTex(TexErrorKind::MissingClose, "}", open.where);
        // Only a } at depth 0 closes the argument. In {a{b}c} the inner { raises depth to 1, its }
        // lowers it to 0, and the last } returns. An escaped \} is a control symbol and does not
        // count.
        if (token.IsChar('}') && depth-- == 0)
            return;
        if (token.IsChar('{'))
            ++depth;
        else if (!token.IsChar('}'))
            take(token);
    }
}
