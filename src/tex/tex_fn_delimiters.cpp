// Delimiters: \left ... \right sized to what they enclose, and \big and its kin of fixed sizes.
#include "tex/tex_failure.h"
#include "tex/tex_fn.h"
#include "tex/tex_layouter.h"
#include "tex/tex_reader.h"
#include "tex/tex_tree_text.h"

#include <array>
#include <utility>

namespace {

// Reads delimiter commands into atoms whose nuclei draw them at layout time. RegisterTexDelimiters
// binds the command names to readers, which get each delimiter from ReadDelimiter; that takes one
// token and looks it up by the token's kind. For \left, ReadDelimited then reads a list, requires
// \right and reads a second delimiter. Layout builds the body first and hands the finished box to
// Fenced with both delimiters. The \big family reads a delimiter alone and takes its size and atom
// class from a table.
struct DelimitedNucleus final : Nucleus {
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const override
    {
        return layouter.Fenced(layouter.List(body, style), left, right, style);
    }
    std::string Text() const override
    {
        return std::string("left") + DelimiterText(left) + " " + TreeText(body) + " right" + DelimiterText(right);
    }
    void ForEachList(const std::function<void(const MathList&)>& visit) const override { visit(body); }

    Delimiter left = Delimiter::None;
    Delimiter right = Delimiter::None;
    MathList body;
};

// \big and its kin: a delimiter of a fixed size, 1 (\big) to 4 (\Bigg).
struct BigDelimiterNucleus final : Nucleus {
    BigDelimiterNucleus(Delimiter delimiter, int size) : delimiter(delimiter), size(size) {}
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition) const override
    {
        // 1.2, 1.8, 2.4 and 3 em, as the sizes of TeX's extension font.
        return layouter.DelimiterBox(delimiter, layouter.Fonts().Params(style).Of(0.6 + 0.6 * size), style);
    }
    std::string Text() const override { return "big" + std::to_string(size) + DelimiterText(delimiter); }

    Delimiter delimiter;
    int size;
};

// The size and the class a \big command gives its delimiter.
struct BigDelimiter {
    std::string_view name;
    int size;
    AtomClass atomClass;
};

// The suffix picks the atom class: l opens, r closes, m is a relation, and no suffix leaves an
// ordinary atom.
constexpr std::array<BigDelimiter, 16> kBigDelimiters = {{
    {"big", 1, AtomClass::Ord},
    {"Big", 2, AtomClass::Ord},
    {"bigg", 3, AtomClass::Ord},
    {"Bigg", 4, AtomClass::Ord},
    {"bigl", 1, AtomClass::Open},
    {"Bigl", 2, AtomClass::Open},
    {"biggl", 3, AtomClass::Open},
    {"Biggl", 4, AtomClass::Open},
    {"bigr", 1, AtomClass::Close},
    {"Bigr", 2, AtomClass::Close},
    {"biggr", 3, AtomClass::Close},
    {"Biggr", 4, AtomClass::Close},
    {"bigm", 1, AtomClass::Rel},
    {"Bigm", 2, AtomClass::Rel},
    {"biggm", 3, AtomClass::Rel},
    {"Biggm", 4, AtomClass::Rel},
}};

// Names stand without their backslash. \vert, \lvert, \rvert and \mid share one value, so a
// nucleus cannot tell afterwards which was written.
constexpr std::array<std::pair<std::string_view, Delimiter>, 14> kDelimiterWords = {{
    {"lbrace", Delimiter::LeftBrace},
    {"rbrace", Delimiter::RightBrace},
    {"vert", Delimiter::Bar},
    {"Vert", Delimiter::DoubleBar},
    {"langle", Delimiter::LeftAngle},
    {"rangle", Delimiter::RightAngle},
    {"lfloor", Delimiter::LeftFloor},
    {"rfloor", Delimiter::RightFloor},
    {"lceil", Delimiter::LeftCeil},
    {"rceil", Delimiter::RightCeil},
    {"backslash", Delimiter::Backslash},
    {"lvert", Delimiter::Bar},
    {"rvert", Delimiter::Bar},
    {"mid", Delimiter::Bar},
}};

std::optional<Delimiter> DelimiterForChar(char32_t c)
{
    switch (c) {
    // A dot is a valid choice meaning no delimiter, unlike the nullopt below, which ReadDelimiter
    // reports as an error.
    case '.': return Delimiter::None;
    case '(': return Delimiter::LeftParen;
    case ')': return Delimiter::RightParen;
    case '[': return Delimiter::LeftBracket;
    case ']': return Delimiter::RightBracket;
    case '|': return Delimiter::Bar;
    case '<': return Delimiter::LeftAngle;
    case '>': return Delimiter::RightAngle;
    case '/': return Delimiter::Slash;
    default: return std::nullopt;
    }
}

std::optional<Delimiter> DelimiterForWord(std::string_view name)
{
    for (const auto& [word, delimiter] : kDelimiterWords) {
        if (word == name)
            return delimiter;
    }
    return std::nullopt;
}

std::optional<Delimiter> DelimiterForControlSymbol(char32_t c)
{
    switch (c) {
    case '{': return Delimiter::LeftBrace;
    case '}': return Delimiter::RightBrace;
    // \| is the double bar, while a plain | goes through DelimiterForChar and gives the single
    // one.
    case '|': return Delimiter::DoubleBar;
    default: return std::nullopt;
    }
}

// The delimiter a character or a control word names after \left, \right or \big.
Delimiter ReadDelimiter(TexReader& reader, const TexToken& command)
{
    const TexToken token = reader.Lexer().Take();
    std::optional<Delimiter> delimiter;
    switch (token.kind) {
    // This case and the check after the switch rely on FailTex not returning: otherwise control
    // would fall into the Char case, or an empty optional would be dereferenced.
    case TexTokenKind::End: FailTex(TexErrorKind::MissingArgument, command.spelling, command.where);
    case TexTokenKind::Char: delimiter = DelimiterForChar(token.ch); break;
    case TexTokenKind::ControlWord: delimiter = DelimiterForWord(token.name); break;
    case TexTokenKind::ControlSymbol: delimiter = DelimiterForControlSymbol(token.ch); break;
    }
    if (!delimiter)
        FailTex(TexErrorKind::BadDelimiter, token.spelling, token.where);
    return *delimiter;
}

Atom ReadDelimited(TexReader& reader, const TexToken& command)
{
    auto delimited = std::make_unique<DelimitedNucleus>();
    delimited->left = ReadDelimiter(reader, command);
    // Held until the function returns, so it spans ReadList, through which a \left inside the body
    // comes back here.
    TexReader::NestingGuard guard(reader, command.where);
    delimited->body = reader.ReadList();
    if (!reader.Lexer().Peek().IsWord("right"))
        FailTex(TexErrorKind::ExtraLeft, command.spelling, command.where);
    // The inner Take removes \right itself before ReadDelimiter takes the token after it, so
    // \right is the command named if the input ends there.
    delimited->right = ReadDelimiter(reader, reader.Lexer().Take());
    return reader.NewAtom(AtomClass::Inner, command.where, std::move(delimited));
}

}  // namespace

void RegisterTexDelimiters(TexCommands& commands)
{
    commands.AddAtomCommand("left", ReadDelimited);
    for (const BigDelimiter& big : kBigDelimiters) {
        // The capture is a reference into kBigDelimiters, which has static storage, so it stays
        // valid after the loop. A loop variable held by value would leave it dangling.
        commands.AddAtomCommand(big.name, [&big](TexReader& reader, const TexToken& command) {
            const Delimiter delimiter = ReadDelimiter(reader, command);
            return reader.NewAtom(big.atomClass, command.where,
                                  std::make_unique<BigDelimiterNucleus>(delimiter, big.size));
        });
    }
}
