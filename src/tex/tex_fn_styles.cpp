// Style changes: \displaystyle, \textstyle, \scriptstyle, \scriptscriptstyle.
#include "tex/tex_fn.h"
#include "tex/tex_nodes.h"
#include "tex/tex_reader.h"

#include <array>
#include <utility>

namespace {

// Each word becomes an atom command that reads no argument: it yields a single Ord atom holding a
// StyleNucleus, placed at the command's own position.
constexpr std::array<std::pair<std::string_view, MathStyle>, 4> kStyleSwitches = {{
    {"displaystyle", MathStyle::Display},
    {"textstyle", MathStyle::Text},
    {"scriptstyle", MathStyle::Script},
    {"scriptscriptstyle", MathStyle::ScriptScript},
}};

TexAtomCommand StyleCommand(MathStyle style)
{
    // Captured by value, as the closure outlives this call and runs whenever the command is read.
    return [style](TexReader& reader, const TexToken& command) {
        return reader.NewAtom(AtomClass::Ord, command.where, std::make_unique<StyleNucleus>(style));
    };
}

}  // namespace

void RegisterTexStyles(TexCommands& commands)
{
    for (const auto& [name, style] : kStyleSwitches)
        commands.AddAtomCommand(name, StyleCommand(style));
}
