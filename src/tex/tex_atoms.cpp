/*
 * Reads the next piece of a formula and makes one atom of it. ReadAtom sorts by token: characters
 * become a TexSymbol and go through SymbolAtom, which applies the current font, while commands are
 * looked up in TexCommandTable and read their own arguments through the reader. The atoms built
 * here pass through NewAtom, which counts them against a limit. FailTex must not return, since
 * several functions end with it and give no value.
 */
#include "tex/tex_commands.h"
#include "tex/tex_failure.h"
#include "tex/tex_nodes.h"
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
    return TexSymbol{{}, c, AtomClass::Ord, IsLatinLetter(c) ? SymbolShape::ItalicLetter : SymbolShape::Sign};
}

}  // namespace

void TexReader::CountAtom(SourcePosition where)
{
    // Exactly kTexMaxAtoms atoms are accepted; the next one fails.
    if (++atoms_ > kTexMaxAtoms)
        FailTex(TexErrorKind::TooManyAtoms, {}, where);
}

Atom TexReader::NewAtom(AtomClass atomClass, SourcePosition where, std::unique_ptr<const Nucleus> nucleus)
{
    CountAtom(where);
    return Atom(atomClass, where, std::move(nucleus));
}

Atom TexReader::SymbolAtom(const TexSymbol& symbol, SourcePosition where)
{
    if (font_.alphabet) {
        // When the alphabet has no glyph for the symbol, control falls through to the plain
        // drawing below. The atom class is the symbol's own either way, so the spacing does not
        // depend on the font.
        if (const std::optional<AlphabetGlyph> drawn = InAlphabet(*font_.alphabet, symbol))
            return NewAtom(symbol.atomClass, where, std::make_unique<SymbolNucleus>(drawn->glyph, drawn->font));
    }
    FontStyle font = FontStyle::Upright;
    // A style that is set wins; without one a letter x is italic and a digit 2 upright. Signs stay
    // upright under any style.
    if (symbol.shape != SymbolShape::Sign)
        font = font_.style.value_or(symbol.shape == SymbolShape::ItalicLetter ? FontStyle::Italic : FontStyle::Upright);
    return NewAtom(symbol.atomClass, where, std::make_unique<SymbolNucleus>(GlyphFor(symbol.unicode), font));
}

Atom TexReader::ReadAtom()
{
    // The brace is only peeked at, because ReadGroupBody starts from it. Its position is copied
    // before the lexer moves on.
    if (lexer_.Peek().IsChar('{')) {
        const SourcePosition where = lexer_.Peek().where;
        return NewAtom(AtomClass::Ord, where, std::make_unique<GroupNucleus>(ReadGroupBody()));
    }
    const TexToken token = lexer_.Take();
    switch (token.kind) {
    case TexTokenKind::Char: return CharAtom(token);
    case TexTokenKind::ControlSymbol: return ControlSymbolAtom(token);
    case TexTokenKind::ControlWord: return CommandAtom(token);
    // The input ended where an atom was required, which is reported as misplaced.
    case TexTokenKind::End: break;
    }
    FailTex(TexErrorKind::Misplaced, token.spelling, token.where);
}

Atom TexReader::CharAtom(const TexToken& token)
{
    const char32_t c = token.ch;
    if (c == '~')
        return NewAtom(AtomClass::Ord, token.where, std::make_unique<SpaceNucleus>(SpaceAmount::Word));
    if (IsAsciiLetter(c))
        return SymbolAtom(TexSymbol{{}, c, AtomClass::Ord, SymbolShape::ItalicLetter}, token.where);
    if (IsDigit(c))
        return SymbolAtom(TexSymbol{{}, c, AtomClass::Ord, SymbolShape::UprightLetter}, token.where);
    if (c < 0x80) {
        if (const std::optional<TexSymbol> sign = AsciiSymbol(static_cast<char>(c)))
            return SymbolAtom(*sign, token.where);
        FailTex(TexErrorKind::Misplaced, token.spelling, token.where);
    }
    const TexSymbol symbol = TypedSymbol(c);
    // Tested before the atom is made, so that the error carries the character as typed and its
    // position.
    if (GlyphFor(c).source == GlyphSource::Missing)
        FailTex(TexErrorKind::NotDrawable, token.spelling, token.where);
    return SymbolAtom(symbol, token.where);
}

Atom TexReader::ControlSymbolAtom(const TexToken& token)
{
    if (const TexAtomCommand* read = TexCommandTable().FindAtomCommand(token.CommandName()))
        return (*read)(*this, token);
    // These open a formula in LaTeX, so inside one they are misplaced rather than unknown.
    if (token.ch == '[' || token.ch == '(')
        FailTex(TexErrorKind::Misplaced, token.spelling, token.where);
    FailTex(TexErrorKind::UnknownCommand, token.spelling, token.where);
}

Atom TexReader::CommandAtom(const TexToken& token)
{
    if (token.IsWord("begin"))
        return ReadEnvironment(token);
    // The result is also null for a name registered as a list command, so those have to be dealt
    // with before ReadAtom is called.
    if (const TexAtomCommand* read = TexCommandTable().FindAtomCommand(token.name))
        return (*read)(*this, token);
    FailTex(TexErrorKind::UnknownCommand, token.spelling, token.where);
}
