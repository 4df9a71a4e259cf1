/*
 * Builds math lists by recursive descent. ReadList reads up to a token that ends the list and
 * leaves it there for the caller to check; on the way, list commands change the list or its last
 * atom, and other tokens become new atoms. Scripts and groups lead back into ReadList through
 * ReadArgument and ReadGroupBody. The lexer, the nesting depth and the current font are shared by
 * all levels, and errors leave by exception.
 */
#include "tex/tex_reader.h"

#include "tex/tex_failure.h"

#include <utility>

namespace {

using Kind = TexTokenKind;

// The tokens that end a math list; whoever opened the list checks that the right one came.
bool EndsList(const TexToken& t, bool endsAtBracket)
{
    switch (t.kind) {
    case Kind::End: return true;
    // A ] ends the list only when the caller asked for it, so elsewhere [0,1] reads as ordinary
    // characters.
    case Kind::Char: return t.ch == '}' || t.ch == '&' || t.ch == '$' || (endsAtBracket && t.ch == ']');
    case Kind::ControlSymbol: return t.ch == '\\' || t.ch == ']' || t.ch == ')';
    case Kind::ControlWord: return t.name == "right" || t.name == "end";
    }
    return false;
}

bool IsSuperscript(const TexToken& t) { return t.IsChar('^') || t.IsWord("sp"); }
bool IsSubscript(const TexToken& t) { return t.IsChar('_') || t.IsWord("sb"); }

bool IsLimitsCommand(const TexToken& t)
{
    return t.IsWord("limits") || t.IsWord("nolimits") || t.IsWord("displaylimits");
}

bool IsIgnored(const TexToken& t) { return t.IsWord("nonumber") || t.IsWord("notag"); }

// The commands that act on the list around them rather than make an atom.
bool IsListCommand(const TexToken& t)
{
    return IsSuperscript(t) || IsSubscript(t) || t.IsChar('\'') || t.IsWord("over") || IsLimitsCommand(t) ||
           IsIgnored(t) || t.IsWord("label") ||
           (t.kind == Kind::ControlWord && FindFontSwitch(t.name).has_value());
}

// A script after a space or style change gets an empty base from ScriptBase instead.
bool TakesScripts(const Atom& atom)
{
    return !std::holds_alternative<SpaceNucleus>(atom.nucleus) && !std::holds_alternative<StyleNucleus>(atom.nucleus);
}

}  // namespace

TexReader::NestingGuard::NestingGuard(TexReader& reader, SourcePosition where) : reader_(reader)
{
    // A depth equal to the limit still passes.
    if (++reader_.depth_ > kTexMaxNesting)
        FailTex(TexErrorKind::TooDeep, {}, where);
}

// Lowers the depth on every way out of the guarded scope, so groups side by side do not add up:
// {a}{b} reaches 1 twice, not 2.
TexReader::NestingGuard::~NestingGuard() { --reader_.depth_; }

MathList TexReader::ReadList(bool endsAtBracket)
{
    // A font switch lasts to the end of the list it stands in, across \over too, and is then
    // undone.
    const std::optional<FontStyle> outerFont = font_;
    MathList list;
    std::optional<MathList> numerator;  // the list before \over
    SourcePosition overWhere;
    while (!EndsList(lexer_.Peek(), endsAtBracket)) {
        // Noted now because ReadListCommand consumes the token, and the fraction is made only
        // after the loop.
        if (lexer_.Peek().IsWord("over"))
            overWhere = lexer_.Peek().where;
        if (!ReadListCommand(list, numerator))
            list.atoms.push_back(ReadAtom());
    }
    font_ = outerFont;
    if (!numerator)
        return list;
    // For a+b \over c, numerator holds a+b and list holds what came after, c. The whole list
    // becomes one Inner atom.
    FractionNucleus fraction;
    fraction.numerator = std::move(*numerator);
    fraction.denominator = std::move(list);
    MathList whole;
    whole.atoms.push_back(NewAtom(AtomClass::Inner, overWhere, std::move(fraction)));
    return whole;
}

// True when the next token was a command on the list itself, now carried out.
bool TexReader::ReadListCommand(MathList& list, std::optional<MathList>& numerator)
{
    // t refers to the lexer's kept token, which Take discards, so each branch must be done with t
    // before it takes anything.
    const TexToken& t = lexer_.Peek();
    if (!IsListCommand(t))
        return false;
    if (IsSuperscript(t) || IsSubscript(t)) {
        ReadScript(list, IsSuperscript(t));
    } else if (t.IsChar('\'')) {
        ReadPrimes(list);
    } else if (t.IsWord("over")) {
        // A second \over in the same list would leave open which fraction holds the other; braces
        // give each its own list.
        if (numerator)
            FailTex(TexErrorKind::AmbiguousFraction, t.spelling, t.where);
        numerator = std::move(list);
        list = {};
        lexer_.Take();
    } else if (IsLimitsCommand(t)) {
        SetLimits(list, lexer_.Take());
    } else if (t.IsWord("label")) {
        // The label's text is read and dropped.
        ReadBracedText(lexer_.Take(), [](const TexToken&) {});
    } else if (IsIgnored(t)) {
        lexer_.Take();
    } else {
        // The tests above leave only a font switch, so the lookup finds one.
        font_ = FindFontSwitch(lexer_.Take().name);
    }
    return true;
}

void TexReader::ReadScript(MathList& list, bool superscript)
{
    const TexToken command = lexer_.Take();
    // The reference stays good while the argument is read, because ReadArgument fills a list of
    // its own and list does not grow.
    Atom& base = ScriptBase(list, command.where);
    std::optional<MathList>& slot = superscript ? base.superscript : base.subscript;
    const TexErrorKind twice = superscript ? TexErrorKind::DoubleSuperscript : TexErrorKind::DoubleSubscript;
    // x^2_3 passes, since each script has its own slot; x^2^3 stops here, and x^^2 at the test
    // below.
    if (slot)
        FailTex(twice, command.spelling, command.where);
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
    while (lexer_.Peek().IsChar('\''))
        primes.atoms.push_back(SymbolAtom(*FindSymbol("prime"), lexer_.Take().where));
    // f'^2 gives one superscript of a prime and a 2. A further ^ then finds the slot full and
    // fails in ReadScript.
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
    // The reference returned is to the last atom and is lost once another is added.
    if (list.atoms.empty() || !TakesScripts(list.atoms.back()))
        list.atoms.push_back(NewAtom(AtomClass::Ord, where, GroupNucleus{}));
    return list.atoms.back();
}

void TexReader::SetLimits(MathList& list, const TexToken& command)
{
    // Scripts do not add atoms, so the command also works after them. A later one replaces an
    // earlier one.
    if (list.atoms.empty() || list.atoms.back().atomClass != AtomClass::Op)
        FailTex(TexErrorKind::Misplaced, command.spelling, command.where);
    list.atoms.back().limits = command.name == "limits"     ? LimitsPlacement::AboveBelow
                               : command.name == "nolimits" ? LimitsPlacement::Side
                                                            : LimitsPlacement::DisplayAboveBelow;
}

// A group or a single atom, as TeX takes an argument.
MathList TexReader::ReadArgument(const TexToken& command)
{
    const TexToken& next = lexer_.Peek();
    if (next.IsChar('{'))
        return ReadGroupBody();
    // Passing false lets a ] be an argument. Without braces only one atom is taken: x^23 raises
    // the 2 and leaves the 3 to the list.
    if (EndsList(next, false) || IsListCommand(next))
        FailTex(TexErrorKind::MissingArgument, command.spelling, command.where);
    // Counts arguments without braces too, as the atom read here may be a command with arguments
    // of its own.
    NestingGuard guard(*this, next.where);
    MathList list;
    list.atoms.push_back(ReadAtom());
    return list;
}

MathList TexReader::ReadGroupBody()
{
    const TexToken open = lexer_.Take();
    NestingGuard guard(*this, open.where);
    MathList body = ReadList();
    // ReadList may have stopped at another ending token. If the text ran out, the error points at
    // the opening brace.
    ExpectChar('}', Opener{TexErrorKind::MissingClose, "}", open.where});
    return body;
}

void TexReader::ExpectChar(char32_t c, const Opener& opener)
{
    if (!lexer_.Peek().IsChar(c))
        FailUnexpected(lexer_.Peek(), &opener);
    lexer_.Take();
}

void TexReader::FailUnexpected(const TexToken& token, const Opener* opener)
{
    // Running out of text is blamed on what was left open; any other token is blamed itself, by
    // its own kind.
    if (token.kind == Kind::End && opener)
        FailTex(opener->kind, opener->construct, opener->where);
    if (token.IsChar('}'))
        FailTex(TexErrorKind::ExtraCloseBrace, token.spelling, token.where);
    if (token.IsWord("right"))
        FailTex(TexErrorKind::ExtraRight, token.spelling, token.where);
    if (token.IsWord("end")) {
        // Taking \end discards the kept token that token may refer to, so only the copy is used
        // from here.
        const TexToken end = lexer_.Take();
        FailTex(TexErrorKind::ExtraEnd, "\\end{" + ReadEnvironmentName(end) + "}", end.where);
    }
    FailTex(TexErrorKind::Misplaced, token.spelling, token.where);
}
