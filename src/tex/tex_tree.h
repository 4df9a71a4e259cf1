#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The tree a TeX formula is read into: math lists of atoms, each with TeX's class, a nucleus
// and optional scripts. Everything the layout needs to draw is resolved here: which font draws
// a character, which style a fraction asks for, where an operator's limits go.

struct SourcePosition {
    int line = 1;
    int column = 1;  // in characters, not bytes
    bool operator==(const SourcePosition&) const = default;
};

// The classes TeX's spacing table is written in.
enum class AtomClass : uint8_t { Ord, Op, Bin, Rel, Open, Close, Punct, Inner };

enum class MathStyle : uint8_t { Display, Text, Script, ScriptScript };

// Where a character's glyph comes from: a code page 1250 byte for a text item, a Symbol-font
// byte for a Greek item, a byte of a font of its own (an alphabet's, as \mathcal's cmsy10), or
// none of them: the layout then draws a sign of the default library or TeX's own glyph.
enum class GlyphSource : uint8_t { Text, Symbol, Missing, OwnFont };

struct Glyph {
    GlyphSource source = GlyphSource::Text;
    unsigned char byte = 0;  // 0 for a missing glyph
    char32_t unicode = 0;
    std::string_view fontName = {};  // the font of an OwnFont glyph
    bool operator==(const Glyph&) const = default;
};

enum class FontStyle : uint8_t { Upright, Italic, Bold, BoldItalic };

enum class Delimiter : uint8_t {
    None,  // "." : an invisible side
    LeftParen,
    RightParen,
    LeftBracket,
    RightBracket,
    LeftBrace,
    RightBrace,
    Bar,
    DoubleBar,
    LeftAngle,
    RightAngle,
    LeftFloor,
    RightFloor,
    LeftCeil,
    RightCeil,
    Slash,
    Backslash,
};

// TeX's math spacing in mu (1/18 em); a word space is the text font's own space.
enum class SpaceAmount : uint8_t { Thin, Medium, Thick, NegativeThin, Quad, Qquad, Word };

// Side: scripts beside the operator; DisplayAboveBelow: above and below in display style only
// (sums, lim); AboveBelow: always (\limits).
enum class LimitsPlacement : uint8_t { Side, DisplayAboveBelow, AboveBelow };

struct Atom;
struct TexBox;
class TexLayouter;
class TexStyle;

struct MathList {
    std::vector<Atom> atoms;
};

// What an atom is made of: a character, a word, a group or a construct. Each kind says how it is
// laid out and how it reads as text; the kinds of the constructs live with their commands.
class Nucleus {
public:
    virtual ~Nucleus() = default;

    // The nucleus laid out in style; where is the atom's position, for a failure.
    virtual TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const = 0;
    // The nucleus as a short text for tests and checks: "frac(a|b)", "sqrt[3](x)".
    virtual std::string Text() const = 0;
    // Hands each list the nucleus holds to visit; none for a leaf.
    virtual void ForEachList(const std::function<void(const MathList&)>& visit) const;
};

struct Atom {
    Atom(AtomClass atomClass, SourcePosition where, std::unique_ptr<const Nucleus> nucleus);

    // The nucleus when it is of kind N, else null.
    template <class N>
    const N* As() const
    {
        return dynamic_cast<const N*>(nucleus.get());
    }

    AtomClass atomClass = AtomClass::Ord;
    SourcePosition where;
    std::unique_ptr<const Nucleus> nucleus;  // never null
    std::optional<MathList> superscript;
    std::optional<MathList> subscript;
    LimitsPlacement limits = LimitsPlacement::Side;  // read for Op atoms only
};

// A whole formula; a $...$ or $$...$$ around it asked for a style.
struct TexFormula {
    MathList list;
    std::optional<MathStyle> style;
};

// The space in mu; 0 for a word space, which the text font decides.
int SpaceInMu(SpaceAmount amount);
