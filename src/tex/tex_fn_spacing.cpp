// Spaces: \quad and its kin, the control symbols \, \: \> \; \! and "\ ", the lengths of \hspace,
// \hskip, \kern and \mkern, the vertical spaces a formula has no use for, and the phantoms.
#include "tex/tex_failure.h"
#include "tex/tex_fn.h"
#include "tex/tex_layouter.h"
#include "tex/tex_nodes.h"
#include "tex/tex_reader.h"
#include "tex/tex_tree_text.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr std::array<std::pair<std::string_view, SpaceAmount>, 6> kSpaceWords = {{
    {"quad", SpaceAmount::Quad},
    {"qquad", SpaceAmount::Qquad},
    {"thinspace", SpaceAmount::Thin},
    {"medspace", SpaceAmount::Medium},
    {"thickspace", SpaceAmount::Thick},
    {"negthinspace", SpaceAmount::NegativeThin},
}};

// The units of a length in ems, a point a tenth of one as at TeX's ten-point size; ex apart.
constexpr std::array<std::pair<std::string_view, double>, 9> kUnitsInEm = {{
    {"em", 1.0},
    {"mu", 1.0 / 18},
    {"pt", 0.1},
    {"pc", 1.2},
    {"bp", 0.1 * 72.27 / 72},
    {"px", 0.1 * 72.27 / 96},
    {"in", 7.227},
    {"cm", 7.227 / 2.54},
    {"mm", 7.227 / 25.4},
}};

TexAtomCommand SpaceCommand(SpaceAmount amount)
{
    return [amount](TexReader& reader, const TexToken& command) {
        return reader.NewAtom(AtomClass::Ord, command.where, std::make_unique<SpaceNucleus>(amount));
    };
}

bool IsNumberCharacter(const TexToken& t)
{
    return t.kind == TexTokenKind::Char && ((t.ch >= '0' && t.ch <= '9') || t.ch == '.' || t.ch == ',');
}

bool IsSign(const TexToken& t) { return t.IsChar('-') || t.IsChar('+'); }

// "-1.5em" as its tokens: signs, a number and a unit; mu only where TeX's math kerns want it.
TexKern LengthOf(const std::vector<TexToken>& tokens, const TexToken& command, bool muOnly)
{
    size_t i = 0;
    double sign = 1;
    for (; i < tokens.size() && IsSign(tokens[i]); ++i)
        sign = tokens[i].IsChar('-') ? -sign : sign;
    std::string number;
    for (; i < tokens.size() && IsNumberCharacter(tokens[i]); ++i)
        number += tokens[i].ch == ',' ? '.' : static_cast<char>(tokens[i].ch);
    if (number.find_first_of("0123456789") == std::string::npos || i == tokens.size())
        FailTex(TexErrorKind::MissingArgument, command.spelling, command.where);
    const SourcePosition unitAt = tokens[i].where;
    std::string unit;
    for (; i < tokens.size(); ++i)
        unit += tokens[i].spelling;
    const double value = sign * std::strtod(number.c_str(), nullptr);
    if (unit == "ex" && !muOnly)
        return TexKern{0, value};
    for (const auto& [name, ems] : kUnitsInEm) {
        if (name == unit && (!muOnly || name == "mu"))
            return TexKern{value * ems, 0};
    }
    FailTex(TexErrorKind::UnknownCommand, unit, unitAt);
}

// \hspace{2pt}: the length between braces, spaces left out; a star (kept at a line break) changes nothing here.
TexKern ReadBracedLength(TexReader& reader, const TexToken& command)
{
    if (reader.Lexer().Peek().IsChar('*'))
        reader.Lexer().Take();
    std::vector<TexToken> tokens;
    reader.ReadBracedText(command, [&](const TexToken& token) {
        if (!token.IsChar(' '))
            tokens.push_back(token);
    });
    return LengthOf(tokens, command, false);
}

// \kern-3pt: the length as TeX reads it after a primitive, up to the two letters of its unit.
TexKern ReadLength(TexReader& reader, const TexToken& command, bool muOnly)
{
    TexLexer& lexer = reader.Lexer();
    std::vector<TexToken> tokens;
    while (IsSign(lexer.Peek()) || IsNumberCharacter(lexer.Peek()))
        tokens.push_back(lexer.Take());
    for (int letters = 0; letters < 2 && lexer.Peek().kind == TexTokenKind::Char && lexer.Peek().ch < 0x80 &&
                          std::isalpha(static_cast<int>(lexer.Peek().ch));
         ++letters)
        tokens.push_back(lexer.Take());
    return LengthOf(tokens, command, muOnly);
}

Atom KernAtom(TexReader& reader, const TexToken& command, TexKern kern)
{
    return reader.NewAtom(AtomClass::Ord, command.where, std::make_unique<SpaceNucleus>(kern));
}

TexAtomCommand KernCommand(bool muOnly)
{
    return [muOnly](TexReader& reader, const TexToken& command) {
        return KernAtom(reader, command, ReadLength(reader, command, muOnly));
    };
}

// What a phantom keeps of its body's box: \phantom all of it, \hphantom the width, \vphantom the
// height and depth; \smash keeps the drawing and gives up the height and depth.
enum class PhantomKind : uint8_t { Phantom, Horizontal, Vertical, Smash };

struct PhantomNucleus final : Nucleus {
    PhantomNucleus(PhantomKind kind, MathList body) : kind(kind), body(std::move(body)) {}
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    std::string Text() const override;
    void ForEachList(const std::function<void(const MathList&)>& visit) const override { visit(body); }

    PhantomKind kind;
    MathList body;
};

TexBox PhantomNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const
{
    TexBox inner = layouter.List(body, style);
    if (kind == PhantomKind::Smash) {
        TexBox box = TexBox::Around(std::move(inner), "smash");
        box.Height = 0;
        box.Depth = 0;
        return box;
    }
    TexBox box("phantom");
    box.Width = kind == PhantomKind::Vertical ? 0 : inner.Width;
    box.Height = kind == PhantomKind::Horizontal ? 0 : inner.Height;
    box.Depth = kind == PhantomKind::Horizontal ? 0 : inner.Depth;
    return box;
}

std::string PhantomNucleus::Text() const
{
    constexpr const char* kNames[] = {"phantom", "hphantom", "vphantom", "smash"};
    return kNames[static_cast<int>(kind)] + BracedText(body);
}

TexAtomCommand PhantomCommand(PhantomKind kind)
{
    return [kind](TexReader& reader, const TexToken& command) {
        return reader.NewAtom(AtomClass::Ord, command.where,
                              std::make_unique<PhantomNucleus>(kind, reader.ReadArgument(command)));
    };
}

}  // namespace

void RegisterTexSpacing(TexCommands& commands)
{
    for (const auto& [name, amount] : kSpaceWords)
        commands.AddAtomCommand(name, SpaceCommand(amount));
    for (const TexSpaceSymbol& space : SpaceSymbols())
        commands.AddAtomCommand(space.character, SpaceCommand(space.amount));
    commands.AddAtomCommand("hspace", [](TexReader& reader, const TexToken& command) {
        return KernAtom(reader, command, ReadBracedLength(reader, command));
    });
    commands.AddAtomCommand("hskip", KernCommand(false));
    commands.AddAtomCommand("kern", KernCommand(false));
    commands.AddAtomCommand("mkern", KernCommand(true));
    commands.AddAtomCommand("mskip", KernCommand(true));
    // A formula is one line: the vertical spaces are read and fall away.
    commands.AddListCommand("vspace", [](TexReader& reader, TexListBeingRead&, const TexToken& command) {
        ReadBracedLength(reader, command);
    });
    for (std::string_view name : {"smallskip", "medskip", "bigskip"})
        commands.AddListCommand(name, [](TexReader&, TexListBeingRead&, const TexToken&) {});
    commands.AddAtomCommand("phantom", PhantomCommand(PhantomKind::Phantom));
    commands.AddAtomCommand("hphantom", PhantomCommand(PhantomKind::Horizontal));
    commands.AddAtomCommand("vphantom", PhantomCommand(PhantomKind::Vertical));
    commands.AddAtomCommand("smash", PhantomCommand(PhantomKind::Smash));
}
