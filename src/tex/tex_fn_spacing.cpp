// Spaces: \quad and its kin, and the control symbols \, \: \> \; \! and "\ ".
#include "tex/tex_fn.h"
#include "tex/tex_nodes.h"
#include "tex/tex_reader.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, SpaceAmount>, 6> kSpaceWords = {{
    {"quad", SpaceAmount::Quad},
    {"qquad", SpaceAmount::Qquad},
    {"thinspace", SpaceAmount::Thin},
    {"medspace", SpaceAmount::Medium},
    {"thickspace", SpaceAmount::Thick},
    {"negthinspace", SpaceAmount::NegativeThin},
}};

TexAtomCommand SpaceCommand(SpaceAmount amount)
{
    return [amount](TexReader& reader, const TexToken& command) {
        return reader.NewAtom(AtomClass::Ord, command.where, std::make_unique<SpaceNucleus>(amount));
    };
}

}  // namespace

void RegisterTexSpacing(TexCommands& commands)
{
    for (const auto& [name, amount] : kSpaceWords)
        commands.AddAtomCommand(name, SpaceCommand(amount));
    for (const TexSpaceSymbol& space : SpaceSymbols())
        commands.AddAtomCommand(space.character, SpaceCommand(space.amount));
}
