#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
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
// byte for a Greek item, or neither: the layout then draws a sign of the default library.
enum class GlyphSource : uint8_t { Text, Symbol, Missing };

struct Glyph {
    GlyphSource source = GlyphSource::Text;
    unsigned char byte = 0;  // 0 for a missing glyph
    char32_t unicode = 0;
    bool operator==(const Glyph&) const = default;
};

enum class FontStyle : uint8_t { Upright, Italic, Bold };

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

enum class BigOperatorKind : uint8_t {
    Sum,
    Product,
    Coproduct,
    Integral,
    DoubleIntegral,
    TripleIntegral,
    ContourIntegral,
    Union,
    Intersection,
};

enum class AccentKind : uint8_t { Bar, Overline, Hat, WideHat, Tilde, WideTilde, Vec, Dot, Ddot };

// TeX's math spacing in mu (1/18 em); a word space is the text font's own space.
enum class SpaceAmount : uint8_t { Thin, Medium, Thick, NegativeThin, Quad, Qquad, Word };

enum class ColumnAlign : uint8_t { Left, Center, Right };

// Side: scripts beside the operator; DisplayAboveBelow: above and below in display style only
// (sums, lim); AboveBelow: always (\limits).
enum class LimitsPlacement : uint8_t { Side, DisplayAboveBelow, AboveBelow };

struct Atom;

struct MathList {
    std::vector<Atom> atoms;
};

struct SymbolNucleus {
    Glyph glyph;
    FontStyle font = FontStyle::Upright;
};

// A run of text drawn as one: a function name, \operatorname, \text.
struct WordNucleus {
    std::string text;  // code page 1250 bytes
    FontStyle font = FontStyle::Upright;
};

struct GroupNucleus {
    MathList body;
};

struct FractionNucleus {
    MathList numerator;
    MathList denominator;
    bool bar = true;                  // false for \binom
    std::optional<MathStyle> style;   // \dfrac, \tfrac
    Delimiter left = Delimiter::None;  // \binom's parentheses
    Delimiter right = Delimiter::None;
};

struct RadicalNucleus {
    MathList radicand;
    std::optional<MathList> index;
};

struct AccentNucleus {
    AccentKind kind = AccentKind::Bar;
    MathList base;
};

struct BigOperatorNucleus {
    BigOperatorKind kind = BigOperatorKind::Sum;
    Glyph glyph;
};

// \left ... \right: delimiters sized to the body.
struct DelimitedNucleus {
    Delimiter left = Delimiter::None;
    Delimiter right = Delimiter::None;
    MathList body;
};

// \big and its kin: a delimiter of a fixed size, 1 (\big) to 4 (\Bigg).
struct BigDelimiterNucleus {
    Delimiter delimiter = Delimiter::None;
    int size = 1;
};

struct MatrixNucleus {
    Delimiter left = Delimiter::None;
    Delimiter right = Delimiter::None;
    std::vector<ColumnAlign> columns;  // one for each column of the widest row
    std::vector<std::vector<MathList>> rows;
};

// Spaces and style changes take no part in the spacing between classes and carry no scripts.
struct SpaceNucleus {
    SpaceAmount amount = SpaceAmount::Thin;
};

struct StyleNucleus {
    MathStyle style = MathStyle::Display;
};

using Nucleus = std::variant<SymbolNucleus, WordNucleus, GroupNucleus, FractionNucleus, RadicalNucleus,
                             AccentNucleus, BigOperatorNucleus, DelimitedNucleus, BigDelimiterNucleus,
                             MatrixNucleus, SpaceNucleus, StyleNucleus>;

struct Atom {
    AtomClass atomClass = AtomClass::Ord;
    SourcePosition where;
    Nucleus nucleus;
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
