#pragma once

#include "tex/tex_error.h"
#include "tex/tex_lexer.h"
#include "tex/tex_symbols.h"
#include "tex/tex_tree.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The recursive descent over the tokens; every nested list passes a nesting guard and every
// atom is counted, so no input runs the parser past its limits.
class TexReader {
public:
    explicit TexReader(std::string_view text) : lexer_(text) {}

    TexFormula ReadFormula();

private:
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

    // lists and scripts
    MathList ReadList(bool endsAtBracket = false);
    bool ReadListCommand(MathList& list, std::optional<MathList>& numerator);
    void ReadScript(MathList& list, bool superscript);
    void ReadPrimes(MathList& list);
    Atom& ScriptBase(MathList& list, SourcePosition where);
    void SetLimits(MathList& list, const TexToken& command);
    MathList ReadArgument(const TexToken& command);
    MathList ReadGroupBody();
    void ExpectChar(char32_t c, const Opener& opener);
    [[noreturn]] void FailUnexpected(const TexToken& token, const Opener* opener);

    // atoms
    Atom NewAtom(AtomClass atomClass, SourcePosition where, Nucleus nucleus);
    void CountAtom(SourcePosition where);
    Atom ReadAtom();
    Atom CharAtom(const TexToken& token);
    Atom ControlSymbolAtom(const TexToken& token);
    Atom CommandAtom(const TexToken& token);
    std::optional<Atom> SimpleCommandAtom(const TexToken& token);
    Atom SymbolAtom(const TexSymbol& symbol, SourcePosition where);

    // constructs with arguments
    Atom ReadFraction(const TexToken& command);
    Atom ReadRadical(const TexToken& command);
    Atom ReadDelimited(const TexToken& command);
    Delimiter ReadDelimiter(const TexToken& command);
    Atom ReadFontGroup(const TexToken& command, FontStyle font);
    Atom ReadOperatorName(const TexToken& command);
    WordNucleus ReadText(const TexToken& command, FontStyle font);
    void AppendTextCharacter(std::string& text, const TexToken& token);
    void ReadBracedText(const TexToken& command, const std::function<void(const TexToken&)>& take);

    // environments and the wrappers a pasted formula comes in
    Atom ReadEnvironment(const TexToken& begin);
    std::string ReadEnvironmentName(const TexToken& command);
    std::vector<ColumnAlign> ReadColumns(const TexToken& begin);
    void ReadRows(MatrixNucleus& matrix, const TexToken& begin, std::string_view name, bool fixedColumns);
    void ExpectEnd(const TexToken& end, std::string_view name);
    struct Wrapper;
    std::optional<Wrapper> OpenWrapper();
    void CloseWrapper(const Wrapper& wrapper);

    TexLexer lexer_;
    int depth_ = 0;
    int atoms_ = 0;
    std::optional<FontStyle> font_;  // set by \mathrm, \rm ... for the letters of a group
};
