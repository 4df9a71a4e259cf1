/*
 * Holds the table from names of commands and environments to the functions that read them.
 * TexCommandTable fills it on first use by running every family's register function, and callers
 * then get it as const. Atom and list commands share one map, so a name can be one or the other
 * but not both.
 */
#include "tex/tex_commands.h"

#include "tex/tex_fn.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The families of constructs: a new family's file registers its commands here.
constexpr void (*kFamilies[])(TexCommands&) = {
    RegisterTexSymbols, RegisterTexSpacing, RegisterTexStyles,    RegisterTexFonts,      RegisterTexFractions,
    RegisterTexRoots,   RegisterTexAccents, RegisterTexOperators, RegisterTexDelimiters, RegisterTexMatrices,
    RegisterTexLabels,  RegisterTexText,    RegisterTexOverUnder, RegisterTexAppearance, RegisterTexLines,
};

template <class Map>
std::vector<std::string> SortedNames(const Map& map)
{
    std::vector<std::string> names;
    for (const auto& entry : map)
        names.emplace_back(entry.first);
    // The order of an unordered_map is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

void TexCommands::AddCommand(std::string_view name, std::variant<TexAtomCommand, TexListCommand> command)
{
    // The map keeps only a view of the name, so its characters must outlive the table, as those of
    // a string literal do. emplace leaves an existing entry as it is and reports false.
    if (!commands_.emplace(name, std::move(command)).second)
        throw std::logic_error("\\" + std::string(name) + " is registered twice");
}

void TexCommands::AddAtomCommand(std::string_view name, TexAtomCommand read) { AddCommand(name, std::move(read)); }

void TexCommands::AddListCommand(std::string_view name, TexListCommand act) { AddCommand(name, std::move(act)); }

void TexCommands::AddEnvironment(std::string_view name, TexEnvironment read)
{
    if (!environments_.emplace(name, std::move(read)).second)
        throw std::logic_error("environment " + std::string(name) + " is registered twice");
}

const TexAtomCommand* TexCommands::FindAtomCommand(std::string_view name) const
{
    const auto found = commands_.find(name);
    // get_if gives null for a list command, so a name of the other kind looks the same as an
    // unknown one.
    return found == commands_.end() ? nullptr : std::get_if<TexAtomCommand>(&found->second);
}

const TexListCommand* TexCommands::FindListCommand(std::string_view name) const
{
    const auto found = commands_.find(name);
    return found == commands_.end() ? nullptr : std::get_if<TexListCommand>(&found->second);
}

const TexEnvironment* TexCommands::FindEnvironment(std::string_view name) const
{
    const auto found = environments_.find(name);
    return found == environments_.end() ? nullptr : &found->second;
}

std::vector<std::string> TexCommands::CommandNames() const { return SortedNames(commands_); }

std::vector<std::string> TexCommands::EnvironmentNames() const { return SortedNames(environments_); }

const TexCommands& TexCommandTable()
{
    // A local static is initialised once, even when threads race for it. A register function must
    // not call TexCommandTable, as that would enter the unfinished initialisation again.
    static const TexCommands commands = [] {
        TexCommands table;
        for (const auto registerFamily : kFamilies)
            registerFamily(table);
        return table;
    }();
    return commands;
}
