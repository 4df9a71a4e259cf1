#pragma once

#include "tex/tex_alphabets.h"
#include "tex/tex_error.h"
#include "tex/tex_lexer.h"
#include "tex/tex_rows.h"
#include "tex/tex_symbols.h"
#include "tex/tex_tree.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TexReader;

// The font a font command chose for the letters of the list being read: a style (\mathrm), an
// alphabet (\mathcal), or neither; the one chosen last holds.
struct TexLetterFont {
    std::optional<FontStyle> style;
    std::optional<TexAlphabet> alphabet;
};

// A math list as it is read: its atoms so far, and after an infix command (\over) the list
// before it and what the two make when the list ends.
struct TexListBeingRead {
    using MakeInfix = Atom (*)(TexReader& reader, SourcePosition where, MathList before, MathList after);
    struct Infix {
        SourcePosition where;
        MathList before;
        MakeInfix make;
    };

    // Stops at a second infix command in the same list, as TeX does.
    void SetInfix(const TexToken& command, MakeInfix make);

    MathList soFar;
    std::optional<Infix> infix;
};

// The recursive descent over the tokens; every nested list passes a nesting guard and every
// atom is counted, so no input runs the parser past its limits. The constructs' readers
// (tex_fn_*.cpp) read their arguments through the public part.
class TexReader {
public:
    explicit TexReader(std::string_view text) : lexer_(text) {}

    TexFormula ReadFormula();

    // What a list waits for at its end, and the error when the text ends first.
    struct Opener {
        TexErrorKind kind;
        std::string construct;
        SourcePosition where;
    };

    class NestingGuard {
    public:
        NestingGuard(TexReader& reader, SourcePosition where);
        ~NestingGuard();
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        TexReader& reader_;
    };

    TexLexer& Lexer() { return lexer_; }

    // An atom made with its nucleus, counted against the limit of atoms.
    Atom NewAtom(AtomClass atomClass, SourcePosition where, std::unique_ptr<const Nucleus> nucleus);
    void CountAtom(SourcePosition where);
    // A symbol's atom, its letters in the font a font command chose.
    Atom SymbolAtom(const TexSymbol& symbol, SourcePosition where);

    // A list up to its end (a }, &, \\, \right, \end ... or ] when asked), the end left unread.
    MathList ReadList(bool endsAtBracket = false);
    // A group or a single atom, as TeX takes an argument.
    MathList ReadArgument(const TexToken& command);
    MathList ReadGroupBody();
    // An argument in brackets when one follows, as \sqrt[3] and \xrightarrow[below] take it.
    std::optional<MathList> ReadOptionalArgument();
    void ExpectChar(char32_t c, const Opener& opener);
    [[noreturn]] void FailUnexpected(const TexToken& token, const Opener* opener);

    // The braced argument of \text and its kin, kept as typed (spaces too) in code page 1250.
    std::string ReadText(const TexToken& command);
    // Hands each token of a braced text argument, but for the inner braces, to take.
    void ReadBracedText(const TexToken& command, const std::function<void(const TexToken&)>& take);
    // A character of a text argument added to text, a space for the spacing commands.
    void AppendTextCharacter(std::string& text, const TexToken& token);

    std::string ReadEnvironmentName(const TexToken& command);
    void ExpectEnd(const TexToken& end, std::string_view name);
    // The cells of an environment's rows, & between cells and \\ or \cr between rows (\\[2pt] too,
    // its space ignored), \hline and \cline at a row's start, through its \end.
    TexRows ReadRows(const TexToken& begin, std::string_view name, TexRowLimit limit);
    // The same in the braces after a command: plain TeX's \matrix{a & b \cr c & d}.
    TexRows ReadBracedRows(const TexToken& command, TexRowLimit limit);
    // What may follow a \\: [2pt], *.
    void SkipRowSpace();

    // The font \mathrm, \rm, \mathcal ... set for the letters of the list being read.
    TexLetterFont Font() const { return font_; }
    void SetFont(TexLetterFont font) { font_ = font; }

private:
    // lists and scripts
    bool ReadListCommand(TexListBeingRead& list);
    void ReadScript(MathList& list, bool superscript);
    void ReadPrimes(MathList& list);
    Atom& ScriptBase(MathList& list, SourcePosition where);

    // atoms
    Atom ReadAtom();
    Atom CharAtom(const TexToken& token);
    Atom ControlSymbolAtom(const TexToken& token);
    Atom CommandAtom(const TexToken& token);
    Atom ReadEnvironment(const TexToken& begin);
    TexRows ReadRowsUntil(const Opener& opener, TexRowLimit limit, const std::function<bool()>& closed);
    void ReadRowRules(TexRows& rows, size_t row);

    // the wrappers a pasted formula comes in
    struct Wrapper;
    std::optional<Wrapper> OpenWrapper();
    void CloseWrapper(const Wrapper& wrapper);

    TexLexer lexer_;
    int depth_ = 0;
    int atoms_ = 0;
    TexLetterFont font_;
};
