// Symbols: every named symbol of the tables, the control symbols that stand for a character, and
// the big operators TeX draws from its own fonts (\bigoplus ...).
#include "formula/tex_symbol_glyphs.h"
#include "tex/tex_fn.h"
#include "tex/tex_layouter.h"
#include "tex/tex_reader.h"

#include <array>
#include <string>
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

// The big operators no text or Greek font has; the others are the operators family's.
constexpr std::array<std::string_view, 9> kTexBigOperators = {
    "coprod", "bigvee", "bigwedge", "biguplus", "bigotimes", "bigoplus", "bigodot", "bigsqcup", "smallint",
};

// A glyph of cmex10 in its display size in display style, centred on the axis as TeX's are.
struct TexOperatorNucleus final : Nucleus {
    explicit TexOperatorNucleus(const TexSymbolGlyph& glyph) : glyph(glyph) {}
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const override
    {
        TexBox box = layouter.TextInFont(TexSymbolText(glyph, style.IsDisplay()), TexFontName(glyph.Font),
                                         FontStyle::Upright, layouter.Fonts().PointsOf(style));
        box.SingleCharacter = false;
        return layouter.CentredOnAxis(std::move(box), style);
    }
    std::string Text() const override { return std::string(glyph.Name.substr(1)); }

    const TexSymbolGlyph& glyph;
};

Atom ReadTexOperator(TexReader& reader, const TexToken& command, const TexSymbolGlyph& glyph)
{
    Atom atom = reader.NewAtom(AtomClass::Op, command.where, std::make_unique<TexOperatorNucleus>(glyph));
    atom.limits = glyph.DisplayPosition != 0 ? LimitsPlacement::DisplayAboveBelow : LimitsPlacement::Side;
    return atom;
}

}  // namespace

void RegisterTexSymbols(TexCommands& commands)
{
    for (const TexSymbol& symbol : NamedSymbols())
        commands.AddAtomCommand(symbol.name, SymbolCommand(symbol));
    for (const auto& [character, name] : kNamedControlSymbols)
        commands.AddAtomCommand(character, SymbolCommand(*FindSymbol(name)));
    for (const TexSymbol& symbol : kLiteralControlSymbols)
        commands.AddAtomCommand(symbol.name, SymbolCommand(symbol));
    for (const std::string_view name : kTexBigOperators) {
        const TexSymbolGlyph& glyph = *FindTexSymbolGlyph("\\" + std::string(name));
        commands.AddAtomCommand(name, [&glyph](TexReader& reader, const TexToken& command) {
            return ReadTexOperator(reader, command, glyph);
        });
    }
}
