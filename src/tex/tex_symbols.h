#pragma once

#include "tex/tex_tree.h"

#include <optional>
#include <span>
#include <string_view>

// The characters of TeX math this parser knows, and how each is drawn.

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

// Every symbol that has a control word.
std::span<const TexSymbol> NamedSymbols();

// The spaces that control symbols stand for: \, \: \> \; \! and a backslash before a space.
struct TexSpaceSymbol {
    std::string_view character;  // as the command's name
    SpaceAmount amount;
};
std::span<const TexSpaceSymbol> SpaceSymbols();
std::optional<SpaceAmount> FindSpaceSymbol(char32_t c);
