/*
 * Reads the commands that take arguments: fractions, roots, paired delimiters, font groups and
 * text. Each reader starts just after its command token, pulls the arguments from the shared lexer
 * in the order they are written and wraps the result with NewAtom at the command's position.
 * Formula arguments go back through ReadArgument or ReadList and so may nest, while text arguments
 * are copied character by character. A missing part is reported at the command or bracket that
 * asked for it.
 */
#include "platform/cp1250.h"
#include "tex/tex_failure.h"
#include "tex/tex_reader.h"

#include <utility>

Atom TexReader::ReadFraction(const TexToken& command)
{
    const std::string_view name = command.name;
    FractionNucleus fraction;
    // The ending covers binom, dbinom and tbinom: no bar, and parentheses around the pair.
    if (name.ends_with("binom")) {
        fraction.bar = false;
        fraction.left = Delimiter::LeftParen;
        fraction.right = Delimiter::RightParen;
    }
    // Plain frac and binom start with neither letter, so their style stays unset and the layout
    // uses the surrounding one.
    if (name.starts_with('d'))
        fraction.style = MathStyle::Display;
    else if (name.starts_with('t'))
        fraction.style = MathStyle::Text;
    fraction.numerator = ReadArgument(command);
    fraction.denominator = ReadArgument(command);
    return NewAtom(AtomClass::Inner, command.where, std::move(fraction));
}

Atom TexReader::ReadRadical(const TexToken& command)
{
    RadicalNucleus radical;
    if (lexer_.Peek().IsChar('[')) {
        const TexToken open = lexer_.Take();
        // The guard lasts to the end of this block, so the index counts as a nested level but the
        // radicand after it does not.
        NestingGuard guard(*this, open.where);
        radical.index = ReadList(true);
        ExpectChar(']', Opener{TexErrorKind::MissingClose, "]", open.where});
    }
    radical.radicand = ReadArgument(command);
    return NewAtom(AtomClass::Ord, command.where, std::move(radical));
}

Atom TexReader::ReadDelimited(const TexToken& command)
{
    DelimitedNucleus delimited;
    delimited.left = ReadDelimiter(command);
    NestingGuard guard(*this, command.where);
    delimited.body = ReadList();
    // The body has ended at something other than \right, so the blame goes to the \left that is
    // still open.
    if (!lexer_.Peek().IsWord("right"))
        FailTex(TexErrorKind::ExtraLeft, command.spelling, command.where);
    // The \right token is passed as the command, so a delimiter missing after it is reported there
    // and not at \left.
    delimited.right = ReadDelimiter(lexer_.Take());
    return NewAtom(AtomClass::Inner, command.where, std::move(delimited));
}

Delimiter TexReader::ReadDelimiter(const TexToken& command)
{
    const TexToken token = lexer_.Take();
    std::optional<Delimiter> delimiter;
    switch (token.kind) {
    // The end of the input has nothing to show, so the command is named instead. The switch counts
    // on FailTex not returning; otherwise it would run into the next case.
    case TexTokenKind::End: FailTex(TexErrorKind::MissingArgument, command.spelling, command.where);
    case TexTokenKind::Char: delimiter = DelimiterForChar(token.ch); break;
    case TexTokenKind::ControlWord: delimiter = DelimiterForWord(token.name); break;
    case TexTokenKind::ControlSymbol: delimiter = DelimiterForControlSymbol(token.ch); break;
    }
    if (!delimiter)
        FailTex(TexErrorKind::BadDelimiter, token.spelling, token.where);
    return *delimiter;
}

Atom TexReader::ReadFontGroup(const TexToken& command, FontStyle font)
{
    // The outer font comes back after the argument, so in a bold group holding an upright one the
    // letters after the inner group are bold again.
    const std::optional<FontStyle> outerFont = font_;
    font_ = font;
    MathList body = ReadArgument(command);
    font_ = outerFont;
    return NewAtom(AtomClass::Ord, command.where, GroupNucleus{std::move(body)});
}

// \operatorname{rank}: an upright word with the spacing of \sin; the starred form takes
// limits as \lim does.
Atom TexReader::ReadOperatorName(const TexToken& command)
{
    const bool starred = lexer_.Peek().IsChar('*');
    if (starred)
        lexer_.Take();
    Atom atom = NewAtom(AtomClass::Op, command.where, ReadText(command, FontStyle::Upright));
    atom.limits = starred ? LimitsPlacement::DisplayAboveBelow : LimitsPlacement::Side;
    return atom;
}

// The braced argument of \text and its kin, kept as typed (spaces too) in code page 1250.
WordNucleus TexReader::ReadText(const TexToken& command, FontStyle font)
{
    WordNucleus word{{}, font};
    ReadBracedText(command, [&](const TexToken& token) { AppendTextCharacter(word.text, token); });
    return word;
}

void TexReader::AppendTextCharacter(std::string& text, const TexToken& token)
{
    char32_t c = token.ch;
    if (token.kind == TexTokenKind::ControlWord)
        FailTex(TexErrorKind::UnknownCommand, token.spelling, token.where);
    if (token.kind == TexTokenKind::ControlSymbol) {
        // These seven escaped characters stand for themselves. A spacing command, whatever its
        // width, becomes one ordinary space, as ~ does below.
        const bool literal = c == '{' || c == '}' || c == '$' || c == '%' || c == '&' || c == '#' || c == '_';
        if (!literal && !FindSpaceSymbol(c))
            FailTex(TexErrorKind::UnknownCommand, token.spelling, token.where);
        if (!literal)
            c = ' ';
    } else if (c == '~') {
        c = ' ';
    } else if (c == '$' || c == '&' || c == '#' || c == '^' || c == '_') {
        // Unescaped, these have a meaning only in formulas, so in text they are refused instead of
        // being printed.
        FailTex(TexErrorKind::Misplaced, token.spelling, token.where);
    }
    const std::optional<unsigned char> byte = UnicodeToCp1250(c);
    if (!byte)
        FailTex(TexErrorKind::NotDrawable, token.spelling, token.where);
    text += static_cast<char>(*byte);
}

// Hands each token of a braced text argument, but for the inner braces, to take.
void TexReader::ReadBracedText(const TexToken& command, const std::function<void(const TexToken&)>& take)
{
    // Text needs its braces: a single character after the command is not accepted.
    if (!lexer_.Peek().IsChar('{'))
        FailTex(TexErrorKind::MissingArgument, command.spelling, command.where);
    const TexToken open = lexer_.Take();
    for (int depth = 0;;) {
        const TexToken token = lexer_.Take(TexLexer::Mode::Text);
        if (token.kind == TexTokenKind::End)
            FailTex(TexErrorKind::MissingClose, "}", open.where);
        // In {a{b}c} the inner } finds depth 1 and lowers it to 0, the last one finds 0 and ends
        // the text, and take has received a, b and c. The decrement runs for closing braces only,
        // since the test before it fails for other tokens.
        if (token.IsChar('}') && depth-- == 0)
            return;
        if (token.IsChar('{'))
            ++depth;
        else if (!token.IsChar('}'))
            take(token);
    }
}
