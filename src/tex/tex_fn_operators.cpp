// Operators: big operators (\sum, \int ...), the named functions (\sin, \lim ...), \operatorname,
// \mathop and the other class commands, \limits, \nolimits, \displaylimits after them, and the
// modulus of \bmod, \pmod, \pod and \mod.
#include "tex/tex_failure.h"
#include "tex/tex_fn.h"
#include "tex/tex_layouter.h"
#include "tex/tex_nodes.h"
#include "tex/tex_reader.h"
#include "tex/tex_sign_items.h"
#include "tex/tex_symbols.h"
#include "tex/tex_tree_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Makes atoms for operators and for the commands that change or surround them. Most names come
// from constant tables, and RegisterTexOperators gives each a handler of one of two sorts: an atom
// command returns one new atom, while a list command works on the atoms read so far. The modulus
// commands use the second sort to append several atoms, and \limits and its kin to alter the last
// atom, so they must come straight after an operator. Big operators have a nucleus of their own,
// whose Layout draws sums and integrals as signs sized to the style and takes the rest from font
// glyphs.
enum class BigOperatorKind : uint8_t {
    Sum,
    Product,
    Integral,
    DoubleIntegral,
    TripleIntegral,
    ContourIntegral,
    Union,
    Intersection,
};

struct BigOperator {
    std::string_view name;
    BigOperatorKind kind;
    // Serves to look up the glyph; sums and integrals are drawn as signs whether or not a font has
    // it.
    char32_t unicode;
    bool limits;  // above and below in display style
};

constexpr std::array<BigOperator, 9> kBigOperators = {{
    {"sum", BigOperatorKind::Sum, 0x2211, true},
    {"prod", BigOperatorKind::Product, 0x220F, true},
    {"int", BigOperatorKind::Integral, 0x222B, false},
    {"iint", BigOperatorKind::DoubleIntegral, 0x222C, false},
    {"iiint", BigOperatorKind::TripleIntegral, 0x222D, false},
    {"oint", BigOperatorKind::ContourIntegral, 0x222E, false},
    {"intop", BigOperatorKind::Integral, 0x222B, false},
    {"bigcup", BigOperatorKind::Union, 0x22C3, true},
    {"bigcap", BigOperatorKind::Intersection, 0x22C2, true},
}};

// \sin, \lim ...: an upright word; limits: above and below in display style, as \lim.
struct Function {
    // Both the command's name without its backslash and the word that is printed.
    std::string_view name;
    bool limits;
};

constexpr std::array<Function, 32> kFunctions = {{
    {"sin", false},    {"cos", false},    {"tan", false},    {"cot", false},  {"sec", false},  {"csc", false},
    {"arcsin", false}, {"arccos", false}, {"arctan", false}, {"sinh", false}, {"cosh", false}, {"tanh", false},
    {"coth", false},   {"log", false},    {"ln", false},     {"lg", false},   {"exp", false},  {"dim", false},
    {"ker", false},    {"arg", false},    {"deg", false},    {"hom", false},  {"det", true},   {"gcd", true},
    {"lim", true},     {"liminf", true},  {"limsup", true},  {"max", true},   {"min", true},   {"sup", true},
    {"inf", true},     {"Pr", true},
}};

struct BigOperatorNucleus final : Nucleus {
    BigOperatorNucleus(BigOperatorKind kind, Glyph glyph) : kind(kind), glyph(glyph) {}
    TexBox Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const override;
    // Writes the character of the glyph the nucleus was made with, not of the substitute that
    // Layout may draw.
    std::string Text() const override { return CharacterText(glyph.unicode); }

    BigOperatorKind kind;
    Glyph glyph;
};

// The fonts have no large union and intersection: the binary ones, drawn large, stand in.
Glyph LargeOperatorGlyph(const BigOperatorNucleus& op)
{
    // A glyph that was found always wins; the substitutes are for a missing one only.
    if (op.glyph.source != GlyphSource::Missing)
        return op.glyph;
    if (op.kind == BigOperatorKind::Union)
        return GlyphFor(U'\u222A');
    if (op.kind == BigOperatorKind::Intersection)
        return GlyphFor(U'\u2229');
    return op.glyph;
}

TexBox BigOperatorNucleus::Layout(TexLayouter& layouter, TexStyle style, SourcePosition where) const
{
    const TexSizeParams& p = layouter.Fonts().Params(style);
    const bool display = style.IsDisplay();
    const bool integral = kind == BigOperatorKind::Integral || kind == BigOperatorKind::DoubleIntegral ||
                          kind == BigOperatorKind::TripleIntegral || kind == BigOperatorKind::ContourIntegral;
    // As tall as the ink of TeX's large and small cmex10 glyphs: an integral 2.15 and 1.08 em (its
    // boxes 2.22 and 1.11, the hooks' thin ends short of them), a sum 1.4 and 1 em.
    const int32_t height = integral ? p.Of(display ? 2.15 : 1.08) : p.Of(display ? 1.4 : 1.0);
    // The space on each side of the ink, at least 1 so that small sizes keep some.
    const int32_t bearing = std::max(1, p.Of(0.08));
    // Products, unions and intersections come from a font. Their box gets its measures from the
    // parts appended, so the bearings go in as spaces around the glyph, in order from left to
    // right.
    if (!integral && kind != BigOperatorKind::Sum) {
        const Glyph large = LargeOperatorGlyph(*this);
        // Tested after the substitution, since the substitute may be missing as well.
        if (large.source == GlyphSource::Missing)
            return layouter.StandIn(large, style, where);
        TexBox glyphBox = layouter.GlyphOfHeight(large, height, style);
        TexBox box("op");
        box.Append(SpaceBox(bearing));
        box.Append(std::move(glyphBox));
        box.Append(SpaceBox(bearing));
        return box;
    }
    // Positions grow downwards from the baseline, so the axis lies at a negative one and the sign
    // is centred on it. With an axis height of 5 and a height of 28, top is -19, the box's Height
    // 19 and its Depth 9, and the middle falls at -5.
    const int32_t top = -p.Px(TexParam::AxisHeight) - height / 2;
    TexBox box("op");
    box.Height = -top;
    box.Depth = top + height;
    if (!integral) {
        // Multiplied before dividing, as 85 / 100 alone is 0 in whole numbers. A height of 28
        // gives a width of 23, and with a bearing of 2 a box 27 wide.
        const int32_t width = height * 85 / 100;
        box.AddItem(SignItemWithInk(fkSumma, {bearing, top, bearing + width, top + height}));
        box.Width = width + 2 * bearing;
        return box;
    }
    // In display style three tenths of 2.15 em is about 0.65 em and wins; in the smaller styles
    // 1.08 em would give only about 0.32 em, so the minimum of 0.35 em takes over.
    const int32_t width = std::max(p.Of(0.35), height * 3 / 10);
    int count = 1;
    if (kind == BigOperatorKind::DoubleIntegral)
        count = 2;
    else if (kind == BigOperatorKind::TripleIntegral)
        count = 3;
    // Each further integral starts three quarters of a width after the one before, so their boxes
    // overlap by about a quarter.
    const int32_t step = width * 3 / 4;
    for (int i = 0; i < count; ++i) {
        const int32_t left = bearing + i * step;
        box.AddItem(SignItemWithInk(fkInt, {left, top, left + width, top + height}));
    }
    // With a width of 12, a bearing of 1 and three signs, the step is 9, the signs start at 1, 10
    // and 19, the last ends at 31, and the box is 32 wide with its right bearing.
    box.Width = 2 * bearing + (count - 1) * step + width;
    // A contour integral is one sign with a letter o centred across it. The letter is already
    // centred on the axis, so it goes in with no vertical shift.
    if (kind == BigOperatorKind::ContourIntegral) {
        TexBox ring = layouter.CentredOnAxis(
            layouter.Text("o", false, FontStyle::Upright, layouter.Fonts().PointsOf(style)), style);
        // Read before the ring is moved, because the order in which the arguments of Put are
        // evaluated is not fixed.
        const int32_t ringWidth = ring.Width;
        box.Put(std::move(ring), bearing + CentreOffset(width, ringWidth), 0);
    }
    return box;
}

// True puts the limits above and below in display style only and beside the operator in the other
// styles; false puts them beside it in every style.
LimitsPlacement LimitsOf(bool limits) { return limits ? LimitsPlacement::DisplayAboveBelow : LimitsPlacement::Side; }

// \operatorname{rank}: an upright word with the spacing of \sin; the starred form takes
// limits as \lim does.
Atom ReadOperatorName(TexReader& reader, const TexToken& command)
{
    // The star comes before the braces, so it has to be taken before ReadText looks for the
    // argument.
    const bool starred = reader.Lexer().Peek().IsChar('*');
    if (starred)
        reader.Lexer().Take();
    Atom atom = reader.NewAtom(AtomClass::Op, command.where,
                               std::make_unique<WordNucleus>(reader.ReadText(command), FontStyle::Upright));
    atom.limits = LimitsOf(starred);
    return atom;
}

// \mathop{...} and its kin: the list as one atom of the class; an operator's limits as \sum's.
TexAtomCommand ClassCommand(AtomClass atomClass)
{
    // The class is captured by value, since the parameter is gone by the time the handler runs.
    return [atomClass](TexReader& reader, const TexToken& command) {
        Atom atom =
            reader.NewAtom(atomClass, command.where, std::make_unique<GroupNucleus>(reader.ReadArgument(command)));
        atom.limits = LimitsPlacement::DisplayAboveBelow;
        return atom;
    };
}

constexpr std::array<std::pair<std::string_view, AtomClass>, 8> kClassCommands = {{
    {"mathop", AtomClass::Op},
    {"mathord", AtomClass::Ord},
    {"mathbin", AtomClass::Bin},
    {"mathrel", AtomClass::Rel},
    {"mathopen", AtomClass::Open},
    {"mathclose", AtomClass::Close},
    {"mathpunct", AtomClass::Punct},
    {"mathinner", AtomClass::Inner},
}};

// The parts of "(mod n)" after a quad, as amsmath writes them: which of "(", "mod" and ")" it has.
struct Modulus {
    std::string_view name;
    bool parentheses;
    bool word;
};

// \pmod{n} gives (mod n), \pod{n} gives (n) and \mod{n} gives mod n, each after the quad.
constexpr std::array<Modulus, 3> kModuli = {{
    {"pmod", true, true},
    {"pod", true, false},
    {"mod", false, true},
}};

TexListCommand ModulusCommand(const Modulus& modulus)
{
    // Holds a reference to the modulus, so the caller must pass one that outlives the handler, as
    // the entries of kModuli do.
    return [&modulus](TexReader& reader, TexListBeingRead& list, const TexToken& command) {
        std::vector<Atom>& atoms = list.soFar.atoms;
        const SourcePosition where = command.where;
        // The atoms are pushed in reading order. \pmod{n} adds six: the quad, the parenthesis, the
        // word, a small space, the argument and the closing parenthesis; \pod and \mod add four
        // each.
        atoms.push_back(reader.NewAtom(AtomClass::Ord, where, std::make_unique<SpaceNucleus>(SpaceAmount::Quad)));
        if (modulus.parentheses)
            atoms.push_back(reader.SymbolAtom(*AsciiSymbol('('), where));
        if (modulus.word) {
            atoms.push_back(
                reader.NewAtom(AtomClass::Ord, where, std::make_unique<WordNucleus>("mod", FontStyle::Upright)));
            // 6 mu, of which 18 make an em. The 6.0 keeps the division from being one of whole
            // numbers, which would give 0.
            atoms.push_back(
                reader.NewAtom(AtomClass::Ord, where, std::make_unique<SpaceNucleus>(TexKern{6.0 / 18, 0})));
        }
        // The argument goes in as a single group, so n+1 is one atom of the list rather than
        // three.
        atoms.push_back(
            reader.NewAtom(AtomClass::Ord, where, std::make_unique<GroupNucleus>(reader.ReadArgument(command))));
        if (modulus.parentheses)
            atoms.push_back(reader.SymbolAtom(*AsciiSymbol(')'), where));
    };
}

// \limits and its kin set where the limits of the operator just before them go.
TexListCommand SetLimits(LimitsPlacement placement)
{
    return [placement](TexReader&, TexListBeingRead& list, const TexToken& command) {
        std::vector<Atom>& atoms = list.soFar.atoms;
        // The test for an empty list comes first, since back() needs an atom. A command at the
        // start of a list, or after an atom of another class, is misplaced.
        if (atoms.empty() || atoms.back().atomClass != AtomClass::Op)
            FailTex(TexErrorKind::Misplaced, command.spelling, command.where);
        // No atom is added, so a second such command finds the same operator and the last one
        // wins: \sum\limits\nolimits ends with the limits at the side.
        atoms.back().limits = placement;
    };
}

}  // namespace

void RegisterTexOperators(TexCommands& commands)
{
    // Here and in the loop over the functions the handlers keep references to table entries, which
    // outlive them. The glyph is looked up each time the command is read, not at registration.
    for (const BigOperator& op : kBigOperators) {
        commands.AddAtomCommand(op.name, [&op](TexReader& reader, const TexToken& command) {
            Atom atom = reader.NewAtom(AtomClass::Op, command.where,
                                       std::make_unique<BigOperatorNucleus>(op.kind, GlyphFor(op.unicode)));
            atom.limits = LimitsOf(op.limits);
            return atom;
        });
    }
    for (const Function& function : kFunctions) {
        commands.AddAtomCommand(function.name, [&function](TexReader& reader, const TexToken& command) {
            Atom atom = reader.NewAtom(AtomClass::Op, command.where,
                                       std::make_unique<WordNucleus>(std::string(function.name), FontStyle::Upright));
            atom.limits = LimitsOf(function.limits);
            return atom;
        });
    }
    commands.AddAtomCommand("operatorname", ReadOperatorName);
    for (const auto& [name, atomClass] : kClassCommands)
        commands.AddAtomCommand(name, ClassCommand(atomClass));
    // Unlike the other moduli it takes no argument and adds no quad: it is one atom of the binary
    // class and gets its spacing from that.
    commands.AddAtomCommand("bmod", [](TexReader& reader, const TexToken& command) {
        return reader.NewAtom(AtomClass::Bin, command.where, std::make_unique<WordNucleus>("mod", FontStyle::Upright));
    });
    // List commands, because an atom command can return only one atom and these add several.
    for (const Modulus& modulus : kModuli)
        commands.AddListCommand(modulus.name, ModulusCommand(modulus));
    // The first two fix the place in every style; \displaylimits goes back to the setting that
    // \sum and \lim start with.
    commands.AddListCommand("limits", SetLimits(LimitsPlacement::AboveBelow));
    commands.AddListCommand("nolimits", SetLimits(LimitsPlacement::Side));
    commands.AddListCommand("displaylimits", SetLimits(LimitsPlacement::DisplayAboveBelow));
}
