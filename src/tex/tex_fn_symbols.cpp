// Symbols: every named symbol of the tables, and the control symbols that stand for a character.
#include "tex/tex_fn.h"
#include "tex/tex_reader.h"

#include <array>
#include <utility>

namespace {

TexAtomCommand SymbolCommand(const TexSymbol& symbol)
{
    return [&symbol](TexReader& reader, const TexToken& command) { return reader.SymbolAtom(symbol, command.where); };
}

// \{ \} \| are the braces and the double bar; \# \$ \% \& \_ the characters themselves.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kNamedControlSymbols = {{
    {"{", "lbrace"},
    {"}", "rbrace"},
    {"|", "Vert"},
}};

constexpr std::array<TexSymbol, 5> kLiteralControlSymbols = {{
    {"#", '#', AtomClass::Ord, SymbolShape::Sign},
    {"$", '$', AtomClass::Ord, SymbolShape::Sign},
    {"%", '%', AtomClass::Ord, SymbolShape::Sign},
    {"&", '&', AtomClass::Ord, SymbolShape::Sign},
    {"_", '_', AtomClass::Ord, SymbolShape::Sign},
}};

}  // namespace

void RegisterTexSymbols(TexCommands& commands)
{
    for (const TexSymbol& symbol : NamedSymbols())
        commands.AddAtomCommand(symbol.name, SymbolCommand(symbol));
    for (const auto& [character, name] : kNamedControlSymbols)
        commands.AddAtomCommand(character, SymbolCommand(*FindSymbol(name)));
    for (const TexSymbol& symbol : kLiteralControlSymbols)
        commands.AddAtomCommand(symbol.name, SymbolCommand(symbol));
}
