/*
 * Reads lists, scripts, arguments and groups by recursive descent over the lexer's tokens.
 * ReadList loops until it peeks a token that ends a list: ReadListCommand gets the first try at
 * each token, and what it declines becomes an atom through ReadAtom. Whoever opened the list then
 * checks the ending token, mostly through ExpectChar. The lexer, the nesting depth and the letter
 * font are shared by all levels of the recursion, and an error leaves them all through FailTex,
 * which does not return.
 */
#include "tex/tex_reader.h"

#include "tex/tex_commands.h"
#include "tex/tex_failure.h"
#include "tex/tex_nodes.h"

#include <utility>

namespace {

using Kind = TexTokenKind;

// The tokens that end a math list; whoever opened the list checks that the right one came.
bool EndsList(const TexToken& t, bool endsAtBracket)
{
    switch (t.kind) {
    case Kind::End: return true;
    // A bare ] ends only a list opened by a bracket; elsewhere it is a character like any other,
    // so [0,1] reads as typed.
    case Kind::Char: return t.ch == '}' || t.ch == '&' || t.ch == '$' || (endsAtBracket && t.ch == ']');
    case Kind::ControlSymbol: return t.ch == '\\' || t.ch == ']' || t.ch == ')';
    case Kind::ControlWord: return t.name == "right" || t.name == "end" || t.name == "cr";
    }
    return false;
}

bool IsSuperscript(const TexToken& t) { return t.IsChar('^') || t.IsWord("sp"); }
bool IsSubscript(const TexToken& t) { return t.IsChar('_') || t.IsWord("sb"); }

const TexListCommand* FindListCommand(const TexToken& t)
{
    // CommandName cuts off the first character of the spelling, which is a backslash only in a
    // command.
    return t.IsCommand() ? TexCommandTable().FindListCommand(t.CommandName()) : nullptr;
}

// The commands that act on the list around them rather than make an atom.
bool IsListCommand(const TexToken& t)
{
    return IsSuperscript(t) || IsSubscript(t) || t.IsChar('\'') || FindListCommand(t) != nullptr;
}

bool TakesScripts(const Atom& atom) { return atom.As<SpaceNucleus>() == nullptr && atom.As<StyleNucleus>() == nullptr; }

}  // namespace

void TexListBeingRead::SetInfix(const TexToken& command, MakeInfix make)
{
    if (infix)
        FailTex(TexErrorKind::AmbiguousFraction, command.spelling, command.where);
    // The atoms read so far move into the infix, and soFar is then emptied by hand, since a
    // moved-from list has no promised content.
    infix = Infix{command.where, std::move(soFar), make};
    soFar = {};
}

TexReader::NestingGuard::NestingGuard(TexReader& reader, SourcePosition where) : reader_(reader)
{
    // The count goes up before the test, so kTexMaxNesting guards may be alive at once and the
    // next one fails.
    if (++reader_.depth_ > kTexMaxNesting)
        FailTex(TexErrorKind::TooDeep, {}, where);
}

TexReader::NestingGuard::~NestingGuard() { --reader_.depth_; }

MathList TexReader::ReadList(bool endsAtBracket)
{
    const TexLetterFont outerFont = font_;
    TexListBeingRead list;
    while (!EndsList(lexer_.Peek(), endsAtBracket)) {
        if (!ReadListCommand(list))
            list.soFar.atoms.push_back(ReadAtom());
    }
    // A font set inside the list ends with it, before an infix command builds its atom.
    font_ = outerFont;
    if (!list.infix)
        return std::move(list.soFar);
    TexListBeingRead::Infix& infix = *list.infix;
    MathList whole;
    // For a \over b the infix holds a and soFar holds b; the list returned has the one atom made
    // of both.
    whole.atoms.push_back(infix.make(*this, infix.where, std::move(infix.before), std::move(list.soFar)));
    return whole;
}

// True when the next token was a command on the list itself, now carried out.
bool TexReader::ReadListCommand(TexListBeingRead& list)
{
    // This refers to the token the lexer holds, so each test on it is done before that token is
    // taken.
    const TexToken& t = lexer_.Peek();
    if (IsSuperscript(t) || IsSubscript(t)) {
        ReadScript(list.soFar, IsSuperscript(t));
    } else if (t.IsChar('\'')) {
        ReadPrimes(list.soFar);
    } else if (const TexListCommand* act = FindListCommand(t)) {
        (*act)(*this, list, lexer_.Take());
    } else {
        return false;
    }
    return true;
}

void TexReader::ReadScript(MathList& list, bool superscript)
{
    const TexToken command = lexer_.Take();
    // The reference stays good while the argument is read, because ReadArgument fills lists of its
    // own and adds nothing to this one.
    Atom& base = ScriptBase(list, command.where);
    std::optional<MathList>& slot = superscript ? base.superscript : base.subscript;
    const TexErrorKind twice = superscript ? TexErrorKind::DoubleSuperscript : TexErrorKind::DoubleSubscript;
    if (slot)
        FailTex(twice, command.spelling, command.where);
    // x^a^b has already failed above, its slot being filled; x^^b is caught here, where
    // ReadArgument would call it a missing argument.
    const TexToken& next = lexer_.Peek();
    if (superscript ? IsSuperscript(next) : IsSubscript(next))
        FailTex(twice, next.spelling, next.where);
    slot = ReadArgument(command);
}

// f'' is f with two primes as its superscript; a ^ right after them adds to the same one.
void TexReader::ReadPrimes(MathList& list)
{
    const SourcePosition where = lexer_.Peek().where;
    Atom& base = ScriptBase(list, where);
    if (base.superscript)
        FailTex(TexErrorKind::DoubleSuperscript, "'", where);
    MathList primes;
    // The lookup is not checked, so the symbol table must keep an entry named prime.
    while (lexer_.Peek().IsChar('\''))
        primes.atoms.push_back(SymbolAtom(*FindSymbol("prime"), lexer_.Take().where));
    // In f'^2 the ^ is taken here and the superscript becomes a prime and a 2. Left to ReadScript,
    // it would find the slot filled and fail. The other order, f^2', fails above.
    if (IsSuperscript(lexer_.Peek())) {
        const TexToken command = lexer_.Take();
        for (Atom& atom : ReadArgument(command).atoms)
            primes.atoms.push_back(std::move(atom));
    }
    base.superscript = std::move(primes);
}

// Scripts belong to the atom before them; with none, to an empty one.
Atom& TexReader::ScriptBase(MathList& list, SourcePosition where)
{
    // A leading ^2, or one right after a space, thus gets an empty group as its base. The
    // reference returned holds only until the list grows.
    if (list.atoms.empty() || !TakesScripts(list.atoms.back()))
        list.atoms.push_back(NewAtom(AtomClass::Ord, where, std::make_unique<GroupNucleus>()));
    return list.atoms.back();
}

MathList TexReader::ReadArgument(const TexToken& command)
{
    const TexToken& next = lexer_.Peek();
    if (next.IsChar('{'))
        return ReadGroupBody();
    if (EndsList(next, false) || IsListCommand(next))
        FailTex(TexErrorKind::MissingArgument, command.spelling, command.where);
    // An argument without braces can be a command with such an argument again, as in \sqrt\sqrt x,
    // which never passes ReadGroupBody; this guard bounds that descent.
    NestingGuard guard(*this, next.where);
    MathList list;
    list.atoms.push_back(ReadAtom());
    return list;
}

MathList TexReader::ReadGroupBody()
{
    // Taken without a check, so the caller must have peeked the opening brace.
    const TexToken open = lexer_.Take();
    NestingGuard guard(*this, open.where);
    MathList body = ReadList();
    ExpectChar('}', Opener{TexErrorKind::MissingClose, "}", open.where});
    return body;
}

std::optional<MathList> TexReader::ReadOptionalArgument()
{
    if (!lexer_.Peek().IsChar('['))
        return std::nullopt;
    const TexToken open = lexer_.Take();
    NestingGuard guard(*this, open.where);
    // A ] inside braces does not end the argument, since ReadGroupBody reads its list without the
    // bracket rule. An empty [] gives an empty list, not nullopt.
    MathList argument = ReadList(true);
    ExpectChar(']', Opener{TexErrorKind::MissingClose, "]", open.where});
    return argument;
}

void TexReader::ExpectChar(char32_t c, const Opener& opener)
{
    if (!lexer_.Peek().IsChar(c))
        FailUnexpected(lexer_.Peek(), &opener);
    lexer_.Take();
}

void TexReader::FailUnexpected(const TexToken& token, const Opener* opener)
{
    // Text that ends too early is reported where the construct was opened, as the end itself would
    // tell the user little.
    if (token.kind == Kind::End && opener)
        FailTex(opener->kind, opener->construct, opener->where);
    if (token.IsChar('}'))
        FailTex(TexErrorKind::ExtraCloseBrace, token.spelling, token.where);
    if (token.IsWord("right"))
        FailTex(TexErrorKind::ExtraRight, token.spelling, token.where);
    if (token.IsWord("end")) {
        // The token is taken as a copy because reading the name moves the lexer on, and the
        // message needs both the name and the place of the \end.
        const TexToken end = lexer_.Take();
        FailTex(TexErrorKind::ExtraEnd, "\\end{" + ReadEnvironmentName(end) + "}", end.where);
    }
    FailTex(TexErrorKind::Misplaced, token.spelling, token.where);
}
