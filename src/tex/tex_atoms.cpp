/*
 * Turns the next token of a formula, with whatever arguments it needs, into one atom of the math
 * list. ReadAtom is the entry: it sends braces, characters, control symbols and command words to
 * their own readers, which look names up in the symbol tables and take further tokens from the
 * shared lexer. Atoms are built through NewAtom, which counts them against a limit, and symbols
 * get their font in SymbolAtom from the font group being read. Errors leave through FailTex, which
 * the code relies on not to return.
 */
#include "tex/tex_failure.h"
#include "tex/tex_reader.h"

#include <utility>

namespace {

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

// The Latin letters of code page 1250 beyond ASCII (á, ő, Ł ...), without × and ÷.
bool IsLatinLetter(char32_t c) { return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7; }

// A character typed as itself: the symbol it is when the tables know it, else a letter or a sign.
TexSymbol TypedSymbol(char32_t c)
{
    if (const TexSymbol* known = FindSymbolByUnicode(c))
        return *known;
    // An unlisted letter such as á becomes an italic letter that font commands can change; any
    // other character becomes a sign that they cannot.
    return TexSymbol{{}, c, AtomClass::Ord, IsLatinLetter(c) ? SymbolShape::ItalicLetter : SymbolShape::Sign};
}

}  // namespace

void TexReader::CountAtom(SourcePosition where)
{
    // Exactly kTexMaxAtoms atoms are allowed; the next one fails at its own position. Spaces and
    // style switches count as well.
    if (++atoms_ > kTexMaxAtoms)
        FailTex(TexErrorKind::TooManyAtoms, {}, where);
}

Atom TexReader::NewAtom(AtomClass atomClass, SourcePosition where, Nucleus nucleus)
{
    CountAtom(where);
    Atom atom;
    atom.atomClass = atomClass;
    atom.where = where;
    atom.nucleus = std::move(nucleus);
    return atom;
}

Atom TexReader::SymbolAtom(const TexSymbol& symbol, SourcePosition where)
{
    FontStyle font = FontStyle::Upright;
    // Signs stay upright whatever the font group. Letters and digits take the group's font if
    // there is one; otherwise x is italic and 2 upright.
    if (symbol.shape != SymbolShape::Sign)
        font = font_.value_or(symbol.shape == SymbolShape::ItalicLetter ? FontStyle::Italic : FontStyle::Upright);
    return NewAtom(symbol.atomClass, where, SymbolNucleus{GlyphFor(symbol.unicode), font});
}

Atom TexReader::ReadAtom()
{
    // The brace is only peeked at and stays in the lexer for ReadGroupBody. Its position is saved
    // first, because reading the body moves on.
    if (lexer_.Peek().IsChar('{')) {
        const SourcePosition where = lexer_.Peek().where;
        return NewAtom(AtomClass::Ord, where, GroupNucleus{ReadGroupBody()});
    }
    const TexToken token = lexer_.Take();
    switch (token.kind) {
    case TexTokenKind::Char: return CharAtom(token);
    case TexTokenKind::ControlSymbol: return ControlSymbolAtom(token);
    case TexTokenKind::ControlWord: return CommandAtom(token);
    case TexTokenKind::End: break;
    }
    FailTex(TexErrorKind::Misplaced, token.spelling, token.where);
}

Atom TexReader::CharAtom(const TexToken& token)
{
    const char32_t c = token.ch;
    // A tie is a space of word width, not a sign, so it is caught before the ASCII table is asked.
    if (c == '~')
        return NewAtom(AtomClass::Ord, token.where, SpaceNucleus{SpaceAmount::Word});
    if (IsAsciiLetter(c))
        return SymbolAtom(TexSymbol{{}, c, AtomClass::Ord, SymbolShape::ItalicLetter}, token.where);
    // A digit has a letter's shape rather than a sign's, so that a font group reaches it.
    if (IsDigit(c))
        return SymbolAtom(TexSymbol{{}, c, AtomClass::Ord, SymbolShape::UprightLetter}, token.where);
    // Below 0x80 the cast to char loses nothing. An ASCII character without a symbol fails here
    // and is not tried as typed Unicode.
    if (c < 0x80) {
        if (const std::optional<TexSymbol> sign = AsciiSymbol(static_cast<char>(c)))
            return SymbolAtom(*sign, token.where);
        FailTex(TexErrorKind::Misplaced, token.spelling, token.where);
    }
    const TexSymbol symbol = TypedSymbol(c);
    // SymbolAtom does not check for a glyph, so a typed character that no font can draw has to be
    // stopped here, while its spelling is at hand.
    if (GlyphFor(c).source == GlyphSource::Missing)
        FailTex(TexErrorKind::NotDrawable, token.spelling, token.where);
    return SymbolAtom(symbol, token.where);
}

Atom TexReader::ControlSymbolAtom(const TexToken& token)
{
    const char32_t c = token.ch;
    if (const std::optional<SpaceAmount> space = FindSpaceSymbol(c))
        return NewAtom(AtomClass::Ord, token.where, SpaceNucleus{*space});
    switch (c) {
    // The symbol table has to hold lbrace, rbrace and Vert, since the result is dereferenced at
    // once.
    case '{': return SymbolAtom(*FindSymbol("lbrace"), token.where);
    case '}': return SymbolAtom(*FindSymbol("rbrace"), token.where);
    case '|': return SymbolAtom(*FindSymbol("Vert"), token.where);
    case '#':
    case '$':
    case '%':
    case '&':
    case '_': return SymbolAtom(TexSymbol{{}, c, AtomClass::Ord, SymbolShape::Sign}, token.where);
    // These two are known as commands but have no place inside a formula, hence a different error
    // from an unknown one.
    case '[':
    case '(': FailTex(TexErrorKind::Misplaced, token.spelling, token.where);
    default: FailTex(TexErrorKind::UnknownCommand, token.spelling, token.where);
    }
}

Atom TexReader::CommandAtom(const TexToken& token)
{
    // Commands without arguments are tried first, so a name in their tables wins over the ones
    // below.
    if (std::optional<Atom> atom = SimpleCommandAtom(token))
        return std::move(*atom);
    const std::string_view name = token.name;
    // The six names share one reader, which tells them apart by first letter and ending.
    if (name == "frac" || name == "dfrac" || name == "tfrac" || name == "binom" || name == "dbinom" ||
        name == "tbinom")
        return ReadFraction(token);
    if (name == "sqrt")
        return ReadRadical(token);
    if (name == "left")
        return ReadDelimited(token);
    if (name == "operatorname")
        return ReadOperatorName(token);
    if (name == "begin")
        return ReadEnvironment(token);
    if (const std::optional<AccentKind> accent = FindAccent(name))
        return NewAtom(AtomClass::Ord, token.where, AccentNucleus{*accent, ReadArgument(token)});
    if (const TexBigDelimiter* big = FindBigDelimiter(name))
        return NewAtom(big->atomClass, token.where, BigDelimiterNucleus{ReadDelimiter(token), big->size});
    // A math font command reads its argument as a formula with the font changed; a text command
    // reads it as plain characters.
    if (const std::optional<FontStyle> font = FindMathFont(name))
        return ReadFontGroup(token, *font);
    if (const std::optional<FontStyle> font = FindTextCommand(name))
        return NewAtom(AtomClass::Ord, token.where, ReadText(token, *font));
    // A font command that is known but cannot be drawn gets its own error, so it does not look
    // like a misspelt name.
    if (IsUndrawableFont(name))
        FailTex(TexErrorKind::NoFont, token.spelling, token.where);
    FailTex(TexErrorKind::UnknownCommand, token.spelling, token.where);
}

// The commands that need nothing after them.
std::optional<Atom> TexReader::SimpleCommandAtom(const TexToken& token)
{
    const std::string_view name = token.name;
    if (const TexSymbol* symbol = FindSymbol(name))
        return SymbolAtom(*symbol, token.where);
    if (const TexFunction* function = FindFunction(name)) {
        // The command's name is itself the word drawn: \sin gives an upright "sin".
        Atom atom = NewAtom(AtomClass::Op, token.where, WordNucleus{std::string(name), FontStyle::Upright});
        atom.limits = function->limits ? LimitsPlacement::DisplayAboveBelow : LimitsPlacement::Side;
        return atom;
    }
    if (const TexBigOperator* op = FindBigOperator(name)) {
        // A missing glyph is no error yet: TexLayouter::BigOperator draws sums and integrals as
        // signs and looks for replacements for the rest.
        Atom atom = NewAtom(AtomClass::Op, token.where, BigOperatorNucleus{op->kind, GlyphFor(op->unicode)});
        atom.limits = op->limits ? LimitsPlacement::DisplayAboveBelow : LimitsPlacement::Side;
        return atom;
    }
    if (const std::optional<SpaceAmount> space = FindSpaceWord(name))
        return NewAtom(AtomClass::Ord, token.where, SpaceNucleus{*space});
    if (const std::optional<MathStyle> style = FindStyleSwitch(name))
        return NewAtom(AtomClass::Ord, token.where, StyleNucleus{*style});
    // No atom tells CommandAtom to go on with the commands that take arguments.
    return std::nullopt;
}
