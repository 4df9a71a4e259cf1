#pragma once

#include "tex/tex_lexer.h"
#include "tex/tex_tree.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

class TexReader;
struct TexListBeingRead;

// What a command does when it is read. An atom command makes an atom of itself and what follows
// it (\alpha, \frac{a}{b}); a list command acts on the list it stands in (\over, \limits, \rm);
// an environment makes an atom of \begin{name} ... \end{name}, given the \begin.
using TexAtomCommand = std::function<Atom(TexReader& reader, const TexToken& command)>;
using TexListCommand = std::function<void(TexReader& reader, TexListBeingRead& list, const TexToken& command)>;
using TexEnvironment = std::function<Atom(TexReader& reader, const TexToken& begin, std::string_view name)>;

// The commands and environments the reader knows, each registered by the file of its construct's
// family (tex_fn_*.cpp). A control word is named without its backslash ("frac"), a control symbol
// by its character (",").
class TexCommands {
public:
    // Each name once: a second registration of a name is a fault of the program and throws.
    void AddAtomCommand(std::string_view name, TexAtomCommand read);
    void AddListCommand(std::string_view name, TexListCommand act);
    void AddEnvironment(std::string_view name, TexEnvironment read);

    const TexAtomCommand* FindAtomCommand(std::string_view name) const;
    const TexListCommand* FindListCommand(std::string_view name) const;
    const TexEnvironment* FindEnvironment(std::string_view name) const;

    // Every command's name, sorted; the environments' apart.
    std::vector<std::string> CommandNames() const;
    std::vector<std::string> EnvironmentNames() const;

private:
    void AddCommand(std::string_view name, std::variant<TexAtomCommand, TexListCommand> command);

    std::unordered_map<std::string_view, std::variant<TexAtomCommand, TexListCommand>> commands_;
    std::unordered_map<std::string_view, TexEnvironment> environments_;
};

// Every family's commands, registered on first use.
const TexCommands& TexCommandTable();
