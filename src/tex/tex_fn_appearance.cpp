// How the rest of a group looks: the size switches \tiny ... \Huge and \color, and \textcolor over
// an argument. A switch takes the list up to the end of its group as the body it changes.
#include "support/colors.h"
#include "tex/tex_failure.h"
#include "tex/tex_fn.h"
#include "tex/tex_layouter.h"
#include "tex/tex_nodes.h"
#include "tex/tex_reader.h"
#include "tex/tex_size_switches.h"
#include "tex/tex_tree_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// The colours xcolor always has, as red, green and blue from 0 to 255.
struct NamedColour {
    std::string_view name;
    uint8_t red, green, blue;
};

// The count must match the entries: a larger one would add black entries with an empty name, and
// an empty argument would then match them.
constexpr std::array<NamedColour, 19> kColours = {{
    {"black", 0, 0, 0},      {"white", 255, 255, 255}, {"red", 255, 0, 0},           {"green", 0, 255, 0},
    {"blue", 0, 0, 255},     {"cyan", 0, 255, 255},    {"magenta", 255, 0, 255},     {"yellow", 255, 255, 0},
    {"gray", 128, 128, 128}, {"darkgray", 64, 64, 64}, {"lightgray", 191, 191, 191}, {"brown", 191, 128, 64},
    {"lime", 191, 255, 0},   {"olive", 128, 128, 0},   {"orange", 255, 128, 0},      {"pink", 255, 191, 191},
    {"purple", 191, 0, 64},  {"teal", 0, 128, 128},    {"violet", 128, 0, 128},
}};

// The body laid out in a style of the size asked.
struct SizeNucleus final : Nucleus {
    SizeNucleus(double size, MathList body) : size(size), body(std::move(body)) {}
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const override
    {
        // Only the style changes; the body is laid out as any list, so a switch inside it sets its
        // own size on the style it receives.
        return layouter.List(body, style.WithSize(size));
    }
    // The ratio is written as a rounded percentage: 1.2 gives "size120" before the body.
    std::string Text() const override { return "size" + std::to_string(std::lround(size * 100)) + BracedText(body); }
    void ForEachList(const std::function<void(const MathList&)>& visit) const override { visit(body); }

    double size;
    MathList body;
};

// Colours the items of box but those inside a box an inner colour made, which keep their own.
void Colour(TexBox& box, ColorValue colour)
{
    // A part holds either an item or a box. Inner colours are painted first, during the layout of
    // the body, so without the test on Kind the outer colour would overwrite them. The test looks
    // at child boxes alone, so the box passed in is painted although it is of kind "color" itself.
    for (TexBox::Part& part : box.Parts) {
        if (part.Item)
            part.Item->Color = colour;
        else if (part.Box->Kind != "color")
            Colour(*part.Box, colour);
    }
}

struct ColourNucleus final : Nucleus {
    ColourNucleus(ColorValue colour, MathList body) : colour(colour), body(std::move(body)) {}
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const override
    {
        // The kind given here is the mark Colour looks for, so the two strings must stay the same.
        TexBox box = TexBox::Around(layouter.List(body, style), "color");
        Colour(box, colour);
        return box;
    }
    std::string Text() const override;
    void ForEachList(const std::function<void(const MathList&)>& visit) const override { visit(body); }

    ColorValue colour;
    MathList body;
};

std::string ColourNucleus::Text() const
{
    char hex[8];
    // Red sits in the lowest byte and blue in the third, so the bytes are written lowest first:
    // 0x0080FF gives "FF8000". The masks keep each part to two digits, and six digits with the
    // closing zero fit in hex.
    const auto bgr = static_cast<unsigned>(colour);
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    return std::string("color") + hex + BracedText(body);
}

// The characters of a braced or bracketed argument as typed, with where the first stands.
struct TypedArgument {
    std::string text;
    SourcePosition where;
};

// Spaces are dropped, so "1, 0, 0" reads as "1,0,0". The position moves on with each token until
// there is text, which puts an error at the first character that counts; an empty argument keeps
// the position of the token before which reading began.
TypedArgument ReadTyped(TexReader& reader, const TexToken& command)
{
    TypedArgument argument{{}, reader.Lexer().Peek().where};
    reader.ReadBracedText(command, [&](const TexToken& token) {
        if (argument.text.empty())
            argument.where = token.where;
        if (!token.IsChar(' '))
            argument.text += token.spelling;
    });
    return argument;
}

// Without a [ nothing is taken, and the value's brace is still next in the lexer.
std::optional<TypedArgument> ReadModel(TexReader& reader)
{
    TexLexer& lexer = reader.Lexer();
    if (!lexer.Peek().IsChar('['))
        return std::nullopt;
    const TexToken open = lexer.Take();
    // Peeked in the same mode as the tokens are taken below, so that the model's name is read as
    // text from its first character on.
    TypedArgument model{{}, lexer.Peek(TexLexer::Mode::Text).where};
    for (;;) {
        const TexToken token = lexer.Take(TexLexer::Mode::Text);
        if (token.kind == TexTokenKind::End)
            FailTex(TexErrorKind::MissingClose, "]", open.where);
        if (token.IsChar(']'))
            return model;
        if (!token.IsChar(' '))
            model.text += token.spelling;
    }
}

// "0.2,0.4,1" as numbers each up to top, scaled to 0-255; none when they are not three such.
std::optional<ColorValue> ComponentsColour(const std::string& text, double top)
{
    std::vector<int> parts;
    // The bound includes the end of the text, so a trailing comma, as in "1,0,0,", yields one more
    // empty part and is refused. After the last part start is one past the end and the loop stops.
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, comma - start);
        char* end = nullptr;
        const double value = std::strtod(part.c_str(), &end);
        // The range is tested in the negative so that a NaN, which strtod accepts, fails as well;
        // *end refuses anything left after the number, as in "1x".
        if (part.empty() || *end != '\0' || !(value >= 0 && value <= top))
            return std::nullopt;
        // With top 1, "0.2,0.4,1" gives 51, 102 and 255; with top 255 whole numbers stay as they
        // are.
        parts.push_back(static_cast<int>(std::lround(value / top * 255)));
        start = comma + 1;
    }
    if (parts.size() != 3)
        return std::nullopt;
    return RgbColor(parts[0], parts[1], parts[2]);
}

std::optional<ColorValue> HtmlColour(const std::string& text)
{
    // Checked before the conversion because strtol would accept a sign, leading space or 0x, and
    // would stop quietly at a wrong digit.
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    const long rgb = std::strtol(text.c_str(), nullptr, 16);
    return RgbColor(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
}

// The match is exact, capitals included: Red is not found.
std::optional<ColorValue> NamedColourOf(const std::string& name)
{
    for (const NamedColour& c : kColours) {
        if (c.name == name)
            return RgbColor(c.red, c.green, c.blue);
    }
    return std::nullopt;
}

// {red}, [rgb]{1,0,0}, [RGB]{255,0,0}, [HTML]{FF0000}; an unknown name or model fails where it stands.
ColorValue ReadColour(TexReader& reader, const TexToken& command)
{
    // The model stands before the value in the source and must be read first. It is judged only
    // after the value is read, so a fault in reading the value is reported before an unknown
    // model.
    const std::optional<TypedArgument> model = ReadModel(reader);
    const TypedArgument value = ReadTyped(reader, command);
    std::optional<ColorValue> colour;
    if (!model)
        colour = NamedColourOf(value.text);
    else if (model->text == "rgb")
        colour = ComponentsColour(value.text, 1.0);
    else if (model->text == "RGB")
        colour = ComponentsColour(value.text, 255.0);
    else if (model->text == "HTML")
        colour = HtmlColour(value.text);
    else
        FailTex(TexErrorKind::UnknownCommand, model->text, model->where);
    // All the ways to fail meet here: an unknown name, a wrong count, a number out of range or bad
    // hex digits.
    if (!colour)
        FailTex(TexErrorKind::UnknownCommand, value.text, value.where);
    return *colour;
}

// The rest of the list, which the switch's atom holds; it spaces as its one atom would.
template <class N, class Value>
void ReadRestInto(TexReader& reader, TexListBeingRead& list, const TexToken& command, Value value)
{
    // Each switch reads the rest of its list inside the one before, so a run such as
    // \large\small\large nests once per switch and has to count as nesting.
    TexReader::NestingGuard guard(reader, command.where);
    // ReadList leaves the token that ends the list in the lexer, so the caller still finds its own
    // closer; in a matrix cell the switch reaches as far as the next &.
    MathList rest = reader.ReadList();
    // The class must be taken before rest is moved into the nucleus.
    const AtomClass atomClass = ClassOf(rest);
    list.soFar.atoms.push_back(reader.NewAtom(atomClass, command.where, std::make_unique<N>(value, std::move(rest))));
}

}  // namespace

// Switches are list commands, which append to the list being read; \textcolor is an atom command,
// which returns one atom and leaves what follows its argument alone.
void RegisterTexAppearance(TexCommands& commands)
{
    for (const auto& [name, ratio] : kSizeSwitches) {
        commands.AddListCommand(name,
                                [size = ratio](TexReader& reader, TexListBeingRead& list, const TexToken& command) {
                                    ReadRestInto<SizeNucleus>(reader, list, command, size);
                                });
    }
    commands.AddListCommand("color", [](TexReader& reader, TexListBeingRead& list, const TexToken& command) {
        // The colour is an argument of the call, so it is read before the body; the rest of the
        // list starts right after it.
        ReadRestInto<ColourNucleus>(reader, list, command, ReadColour(reader, command));
    });
    commands.AddAtomCommand("textcolor", [](TexReader& reader, const TexToken& command) {
        const ColorValue colour = ReadColour(reader, command);
        MathList body = reader.ReadArgument(command);
        const AtomClass atomClass = ClassOf(body);
        return reader.NewAtom(atomClass, command.where, std::make_unique<ColourNucleus>(colour, std::move(body)));
    });
}
