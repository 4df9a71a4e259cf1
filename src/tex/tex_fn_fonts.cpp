// Fonts: \mathrm and its kin over an argument, the switches \rm \bf \it for the rest of a group,
// and the alphabets no font here has.
#include "tex/tex_failure.h"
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

constexpr std::array<std::string_view, 12> kUndrawableFonts = {
    "mathbb", "mathcal", "mathfrak", "mathscr", "mathsf", "mathtt",
    "cal",    "frak",    "sf",       "tt",      "Bbb",   "boldsymbol",
};

// The letters of the argument in the font; the group keeps them together.
Atom ReadFontGroup(TexReader& reader, const TexToken& command, FontStyle font)
{
    const std::optional<FontStyle> outerFont = reader.Font();
    reader.SetFont(font);
    MathList body = reader.ReadArgument(command);
    reader.SetFont(outerFont);
    return reader.NewAtom(AtomClass::Ord, command.where, std::make_unique<GroupNucleus>(std::move(body)));
}

TexAtomCommand FontGroupCommand(FontStyle font)
{
    return [font](TexReader& reader, const TexToken& command) { return ReadFontGroup(reader, command, font); };
}

TexListCommand FontSwitch(FontStyle font)
{
    return [font](TexReader& reader, TexListBeingRead&, const TexToken&) { reader.SetFont(font); };
}

}  // namespace

void RegisterTexFonts(TexCommands& commands)
{
    for (const auto& [name, font] : kMathFonts)
        commands.AddAtomCommand(name, FontGroupCommand(font));
    for (const auto& [name, font] : kFontSwitches)
        commands.AddListCommand(name, FontSwitch(font));
    for (std::string_view name : kUndrawableFonts) {
        commands.AddAtomCommand(name, [](TexReader&, const TexToken& command) -> Atom {
            FailTex(TexErrorKind::NoFont, command.spelling, command.where);
        });
    }
}
