// Equation labels and numbering, which a formula laid out alone has no use for: \label{...},
// \nonumber and \notag are read and fall away.
#include "tex/tex_fn.h"
#include "tex/tex_reader.h"

void RegisterTexLabels(TexCommands& commands)
{
    commands.AddListCommand("label", [](TexReader& reader, TexListBeingRead&, const TexToken& command) {
        reader.ReadBracedText(command, [](const TexToken&) {});
    });
    for (std::string_view name : {"nonumber", "notag"})
        commands.AddListCommand(name, [](TexReader&, TexListBeingRead&, const TexToken&) {});
}
