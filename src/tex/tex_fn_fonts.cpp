// Fonts: \mathrm and its kin over an argument, the switches \rm \bf \it for the rest of a group,
// Fonts: \mathrm and its kin over an argument, the switches \rm \bf \it for the rest of a group,
// and the alphabets in fonts of their own (\mathcal, \mathbb ...) over an argument or for the rest of a group.
#include "tex/tex_fn.h"
#include "tex/tex_nodes.h"
#include "tex/tex_reader.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, FontStyle>, 4> kMathFonts = {{
    {"mathrm", FontStyle::Upright},
    {"mathbf", FontStyle::Bold},
    {"mathit", FontStyle::Italic},
    {"mathnormal", FontStyle::Italic},
}};

constexpr std::array<std::pair<std::string_view, FontStyle>, 3> kFontSwitches = {{
    {"rm", FontStyle::Upright},
    {"bf", FontStyle::Bold},
    {"it", FontStyle::Italic},
}};

constexpr std::array<std::pair<std::string_view, TexAlphabet>, 10> kAlphabets = {{
    {"mathcal", TexAlphabet::Calligraphic},
    {"mathscr", TexAlphabet::Script},
    {"mathbb", TexAlphabet::Blackboard},
    {"Bbb", TexAlphabet::Blackboard},
    {"mathfrak", TexAlphabet::Fraktur},
    {"frak", TexAlphabet::Fraktur},
    {"mathsf", TexAlphabet::Sans},
    {"mathtt", TexAlphabet::Typewriter},
    {"boldsymbol", TexAlphabet::BoldSymbol},
    {"bm", TexAlphabet::BoldSymbol},
}};

// The switches of plain TeX (\cal, \mit) and \boldmath, which bolds the rest as \boldsymbol does.
constexpr std::array<std::pair<std::string_view, TexAlphabet>, 5> kAlphabetSwitches = {{
    {"cal", TexAlphabet::Calligraphic},
    {"mit", TexAlphabet::MathItalic},
    {"sf", TexAlphabet::Sans},
    {"tt", TexAlphabet::Typewriter},
    {"boldmath", TexAlphabet::BoldSymbol},
}};

// The letters of the argument in the font; the group keeps them together.
Atom ReadFontGroup(TexReader& reader, const TexToken& command, TexLetterFont font)
{
    const TexLetterFont outerFont = reader.Font();
    reader.SetFont(font);
    MathList body = reader.ReadArgument(command);
    reader.SetFont(outerFont);
    return reader.NewAtom(AtomClass::Ord, command.where, std::make_unique<GroupNucleus>(std::move(body)));
}

TexAtomCommand FontGroupCommand(TexLetterFont font)
{
    return [font](TexReader& reader, const TexToken& command) { return ReadFontGroup(reader, command, font); };
}

TexListCommand FontSwitch(TexLetterFont font)
{
    return [font](TexReader& reader, TexListBeingRead&, const TexToken&) { reader.SetFont(font); };
}

}  // namespace

void RegisterTexFonts(TexCommands& commands)
{
    for (const auto& [name, font] : kMathFonts)
        commands.AddAtomCommand(name, FontGroupCommand({font, std::nullopt}));
    for (const auto& [name, font] : kFontSwitches)
        commands.AddListCommand(name, FontSwitch({font, std::nullopt}));
    for (const auto& [name, alphabet] : kAlphabets)
        commands.AddAtomCommand(name, FontGroupCommand({std::nullopt, alphabet}));
    for (const auto& [name, alphabet] : kAlphabetSwitches)
        commands.AddListCommand(name, FontSwitch({std::nullopt, alphabet}));
}
