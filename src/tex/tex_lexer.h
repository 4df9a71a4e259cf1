#pragma once

#include "tex/tex_tree.h"

#include <cstddef>
#include <optional>
#include <string_view>

enum class TexTokenKind : uint8_t { End, Char, ControlWord, ControlSymbol };

struct TexToken {
    TexTokenKind kind = TexTokenKind::End;
    char32_t ch = 0;            // the character of a Char or ControlSymbol
    std::string_view name;      // a control word without its backslash
    std::string_view spelling;  // as typed, for messages
    SourcePosition where;

    bool IsChar(char32_t c) const { return kind == TexTokenKind::Char && ch == c; }
    bool IsWord(std::string_view n) const { return kind == TexTokenKind::ControlWord && name == n; }
    bool IsSymbol(char32_t c) const { return kind == TexTokenKind::ControlSymbol && ch == c; }
    bool IsCommand() const { return kind == TexTokenKind::ControlWord || kind == TexTokenKind::ControlSymbol; }
    // A command's name without its backslash: "frac" for a control word, "," for a control symbol.
    std::string_view CommandName() const { return spelling.substr(1); }
};

// Cuts UTF-8 text into TeX tokens. In math mode spaces fall away; in text mode a run of them is
// one space. A % starts a comment to the end of the line in both.
class TexLexer {
public:
    enum class Mode : uint8_t { Math, Text };

    explicit TexLexer(std::string_view text) : text_(text) {}

    const TexToken& Peek(Mode mode = Mode::Math);
    TexToken Take(Mode mode = Mode::Math);

private:
    struct Cursor {
        size_t offset = 0;
        SourcePosition where;
        int characters = 0;  // read up to offset
    };
    struct Lexed {
        TexToken token;
        Cursor end;
        Mode mode = Mode::Math;
    };

    char32_t Decode(Cursor& cursor) const;
    void SkipComment(Cursor& cursor) const;
    bool SkipBlanks(Cursor& cursor) const;
    Lexed Lex(Mode mode) const;

    std::string_view text_;
    Cursor cursor_;
    std::optional<Lexed> peeked_;
};
