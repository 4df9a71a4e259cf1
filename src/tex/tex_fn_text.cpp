// Text in a formula: \text, \mbox, \hbox, \vbox and \textrm, \textit, \textbf, their spaces kept,
// with math between dollars inside (\mbox{if $x>0$}) and text commands nested.
#include "tex/tex_failure.h"
#include "tex/tex_fn.h"
#include "tex/tex_nodes.h"
#include "tex/tex_reader.h"

#include <array>
#include <optional>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, FontStyle>, 8> kTextCommands = {{
    {"text", FontStyle::Upright},
    {"mbox", FontStyle::Upright},
    {"hbox", FontStyle::Upright},
    {"vbox", FontStyle::Upright},
    {"textrm", FontStyle::Upright},
    {"textup", FontStyle::Upright},
    {"textbf", FontStyle::Bold},
    {"textit", FontStyle::Italic},
}};

std::optional<FontStyle> TextCommandFont(const TexToken& token)
{
    for (const auto& [name, font] : kTextCommands) {
        if (token.IsWord(name))
            return font;
    }
    return std::nullopt;
}

// The pieces of a text argument in their order: runs of text as words, math as groups.
class TextPieces {
public:
    TextPieces(TexReader& reader, MathList& pieces) : reader_(reader), pieces_(pieces) {}

    void Read(const TexToken& command, FontStyle font)
    {
        reader_.ReadBracedText(command, [&](const TexToken& token) {
            if (token.IsChar('$')) {
                EndRun(font);
                ReadMath(token);
            } else if (const std::optional<FontStyle> inner = TextCommandFont(token)) {
                EndRun(font);
                Read(token, *inner);
            } else {
                if (run_.empty())
                    runAt_ = token.where;
                reader_.AppendTextCharacter(run_, token);
            }
        });
        EndRun(font);
    }

private:
    void EndRun(FontStyle font)
    {
        if (run_.empty())
            return;
        pieces_.atoms.push_back(reader_.NewAtom(AtomClass::Ord, runAt_, std::make_unique<WordNucleus>(run_, font)));
        run_.clear();
    }

    void ReadMath(const TexToken& dollar)
    {
        TexReader::NestingGuard guard(reader_, dollar.where);
        MathList math = reader_.ReadList();
        reader_.ExpectChar('$', TexReader::Opener{TexErrorKind::MissingClose, "$", dollar.where});
        pieces_.atoms.push_back(
            reader_.NewAtom(AtomClass::Ord, dollar.where, std::make_unique<GroupNucleus>(std::move(math))));
    }

    TexReader& reader_;
    MathList& pieces_;
    std::string run_;
    SourcePosition runAt_;
};

// Text alone is one word, as it always was; with math or another font in it, a group of the pieces.
Atom ReadTextCommand(TexReader& reader, const TexToken& command, FontStyle font)
{
    MathList pieces;
    TextPieces(reader, pieces).Read(command, font);
    if (pieces.atoms.empty())
        return reader.NewAtom(AtomClass::Ord, command.where, std::make_unique<WordNucleus>(std::string(), font));
    if (pieces.atoms.size() == 1 && pieces.atoms.front().As<WordNucleus>() != nullptr)
        return std::move(pieces.atoms.front());
    return reader.NewAtom(AtomClass::Ord, command.where, std::make_unique<GroupNucleus>(std::move(pieces)));
}

}  // namespace

void RegisterTexText(TexCommands& commands)
{
    for (const auto& [name, textFont] : kTextCommands) {
        commands.AddAtomCommand(name, [font = textFont](TexReader& reader, const TexToken& command) {
            return ReadTextCommand(reader, command, font);
        });
    }
}
