#pragma once

#include "tex/tex_tree.h"

#include <optional>
#include <string_view>

// The control words of TeX math this parser knows, and how each is drawn.

// ASCII as a text character; anything else from the Symbol font when it has the character,
// else from code page 1250, else missing (for a sign of the default library).
Glyph GlyphFor(char32_t c);

// A letter takes the font of \mathrm, \mathbf, \mathit; a sign keeps its upright shape.
enum class SymbolShape : uint8_t { Sign, ItalicLetter, UprightLetter };

struct TexSymbol {
    std::string_view name;
    char32_t unicode;
    AtomClass atomClass;
    SymbolShape shape;
};
const TexSymbol* FindSymbol(std::string_view name);
// The symbol a character typed as itself stands for, as "≤" for \leq.
const TexSymbol* FindSymbolByUnicode(char32_t c);

// The class and the drawn character of a typed ASCII character other than a letter or digit;
// none for the characters TeX keeps for itself.
std::optional<TexSymbol> AsciiSymbol(char c);

// \sin, \lim ...: an upright word; limits: above and below in display style, as \lim.
struct TexFunction {
    std::string_view name;
    bool limits;
};
const TexFunction* FindFunction(std::string_view name);

struct TexBigOperator {
    std::string_view name;
    BigOperatorKind kind;
    char32_t unicode;
    bool limits;
};
const TexBigOperator* FindBigOperator(std::string_view name);

std::optional<AccentKind> FindAccent(std::string_view name);

// \mathrm, \rm ... and the font they give letters; \mathbb and the others no font here has.
std::optional<FontStyle> FindMathFont(std::string_view name);
std::optional<FontStyle> FindFontSwitch(std::string_view name);
bool IsUndrawableFont(std::string_view name);

// \text, \mbox, \textbf ...: their argument is text.
std::optional<FontStyle> FindTextCommand(std::string_view name);

std::optional<SpaceAmount> FindSpaceWord(std::string_view name);
std::optional<SpaceAmount> FindSpaceSymbol(char32_t c);

std::optional<MathStyle> FindStyleSwitch(std::string_view name);

// \big, \Bigl ...: the size (1 to 4) and the class the delimiter gets.
struct TexBigDelimiter {
    std::string_view name;
    int size;
    AtomClass atomClass;
};
const TexBigDelimiter* FindBigDelimiter(std::string_view name);

// The delimiter a character or a control word names after \left, \right or \big.
std::optional<Delimiter> DelimiterForChar(char32_t c);
std::optional<Delimiter> DelimiterForWord(std::string_view name);
std::optional<Delimiter> DelimiterForControlSymbol(char32_t c);
