// Equation labels and numbering, which a formula laid out alone has no use for: \label{...},
// \nonumber and \notag are read and fall away; a reference to a label shows the label itself,
// \eqref{x} as "(x)", \ref{x} as "x".
#include "tex/tex_fn.h"
#include "tex/tex_nodes.h"
#include "tex/tex_reader.h"

namespace {

Atom ReadReference(TexReader& reader, const TexToken& command, bool parenthesised)
{
    const std::string label = reader.ReadText(command);
    auto word = std::make_unique<WordNucleus>(parenthesised ? "(" + label + ")" : label, FontStyle::Upright);
    return reader.NewAtom(AtomClass::Ord, command.where, std::move(word));
}

}  // namespace

void RegisterTexLabels(TexCommands& commands)
{
    commands.AddListCommand("label", [](TexReader& reader, TexListBeingRead&, const TexToken& command) {
        reader.ReadBracedText(command, [](const TexToken&) {});
    });
    for (std::string_view name : {"nonumber", "notag"})
        commands.AddListCommand(name, [](TexReader&, TexListBeingRead&, const TexToken&) {});
    commands.AddAtomCommand(
        "eqref", [](TexReader& reader, const TexToken& command) { return ReadReference(reader, command, true); });
    commands.AddAtomCommand(
        "ref", [](TexReader& reader, const TexToken& command) { return ReadReference(reader, command, false); });
}
