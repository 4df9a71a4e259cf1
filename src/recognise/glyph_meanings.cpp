/*
 * Turns a drawn glyph back into TeX by running the layout forwards: a list of TeX probes is laid
 * out for each look, and the font, bold, italic and text of a result become the key its meaning is
 * kept under. Probes that draw one text fill the glyph map, those that draw several texts fill the
 * composites, and accents over an x fill a map of their own. The order of the probes is the order
 * of preference, because a lookup returns the first meaning kept for a key.
 */
#include "recognise/glyph_meanings.h"

#include "mathtree/utf8.h"
#include "tex/tex_layout.h"
#include "tex/tex_symbols.h"

#include <QString>

#include <array>
#include <map>
#include <span>
#include <tuple>
#include <vector>

namespace {

using MeaningKey = std::tuple<std::string, bool, bool, std::string>;

// The named functions whose limits go above and below in display style, as \lim's do.
constexpr std::array<std::string_view, 32> kFunctions = {
    "sin",  "cos",  "tan", "cot",    "sec",    "csc", "arcsin", "arccos", "arctan", "sinh", "cosh",
    "tanh", "coth", "log", "ln",     "lg",     "exp", "dim",    "ker",    "arg",    "deg",  "hom",
    "det",  "gcd",  "lim", "liminf", "limsup", "max", "min",    "sup",    "inf",    "Pr"};
// Names from kFunctions that get Limits set; one listed only here would never be probed.
constexpr std::array<std::string_view, 10> kLimitFunctions = {"det", "gcd", "lim", "liminf", "limsup",
                                                              "max", "min", "sup", "inf",    "Pr"};
constexpr std::array<std::string_view, 13> kLargeOperators = {
    "sum",      "prod",      "bigcup",   "bigcap",  "coprod",   "bigvee",  "bigwedge",
    "biguplus", "bigotimes", "bigoplus", "bigodot", "bigsqcup", "smallint"};

// The accents drawn as a glyph over their base.
constexpr std::array<std::string_view, 12> kAccents = {"hat",  "widehat", "tilde", "widetilde", "vec",   "dot",
                                                       "ddot", "breve",   "check", "acute",     "grave", "mathring"};

constexpr std::array<std::pair<std::string_view, MathVariant>, 10> kAlphabets = {{
    {"mathrm", MathVariant::Upright},
    {"mathit", MathVariant::Italic},
    {"mathbf", MathVariant::Bold},
    {"boldsymbol", MathVariant::BoldItalic},
    {"mathcal", MathVariant::Calligraphic},
    {"mathscr", MathVariant::Script},
    {"mathfrak", MathVariant::Fraktur},
    {"mathbb", MathVariant::DoubleStruck},
    {"mathsf", MathVariant::SansSerif},
    {"mathtt", MathVariant::Monospace},
}};

// The letters of code page 1250 that only text can hold: Hungarian's and its neighbours'.
constexpr std::string_view kTextLetters = "áéíóöőúüűÁÉÍÓÖŐÚÜŰäëïôŕřšžčďěňťůýÄËÔŔŘŠŽČĎĚŇŤŮÝąęłńśźżĄĘŁŃŚŹŻßçÇăâîşţĂÂÎŞŢ";

// Converts by number, so both enums have to give the same class the same value.
MathClass ClassOf(AtomClass c) { return static_cast<MathClass>(static_cast<uint8_t>(c)); }

struct Probe {
    std::string Tex;
    GlyphMeaning Meaning;
};

// Earlier probes win where two draw the same glyph, so plain letters and symbols come before the
// alphabets: if \mathit{a} draws what a draws, the match is a. Moving a block changes which
// spelling is read back.
std::vector<Probe> Probes()
{
    std::vector<Probe> probes;
    const auto letter = [](char c) { return std::string(1, c); };
    std::string letters;
    for (char c = 'a'; c <= 'z'; ++c)
        letters += c;
    for (char c = 'A'; c <= 'Z'; ++c)
        letters += c;
    for (char c : letters)
        probes.push_back({letter(c), {MathNodeKind::Identifier, letter(c), "", MathClass::Ord}});
    for (char c = '0'; c <= '9'; ++c)
        probes.push_back({letter(c), {MathNodeKind::Number, letter(c), "", MathClass::Ord}});
    for (char c : std::string_view("+-*=<>:,;()[]!?./|@\"`'")) {
        const std::optional<TexSymbol> symbol = AsciiSymbol(c);
        if (!symbol)
            continue;
        const MathClass k = ClassOf(symbol->atomClass);
        probes.push_back({letter(c),
                          {k == MathClass::Ord ? MathNodeKind::Identifier : MathNodeKind::Operator,
                           Utf8Of(symbol->unicode), letter(c), k}});
    }
    for (const TexSymbol& symbol : NamedSymbols()) {
        const MathClass c = ClassOf(symbol.atomClass);
        // Anything not shaped as a sign, and any sign of class Ord, is read as an identifier; the
        // other signs become operators.
        const bool letterLike = symbol.shape != SymbolShape::Sign || c == MathClass::Ord;
        const std::string tex = "\\" + std::string(symbol.name);
        probes.push_back(
            {tex, {letterLike ? MathNodeKind::Identifier : MathNodeKind::Operator, Utf8Of(symbol.unicode), tex, c}});
    }
    // \not's slash alone, which a relation it stands over makes its negation
    probes.push_back({"\\not{}", {MathNodeKind::Operator, "", "\\not", MathClass::Rel}});
    for (std::string_view name : kFunctions) {
        const bool limits = std::find(kLimitFunctions.begin(), kLimitFunctions.end(), name) != kLimitFunctions.end();
        probes.push_back({"\\" + std::string(name),
                          {MathNodeKind::Identifier, std::string(name), "\\" + std::string(name), MathClass::Op,
                           MathVariant::Normal, limits}});
    }
    for (std::string_view name : kLargeOperators) {
        const GlyphMeaning op{MathNodeKind::Operator, "",  "\\" + std::string(name), MathClass::Op,
                              MathVariant::Normal,    true};
        probes.push_back({"\\" + std::string(name), op});
        // Text style may draw the operator with another glyph, so both forms are probed for the
        // one meaning. Where they draw the same glyph, its list holds the meaning twice.
        probes.push_back({"\\textstyle\\" + std::string(name), op});
    }
    // 10 commands times 62 characters give 620 probes. The command is kept only as the variant,
    // with the bare character as the text.
    for (const auto& [command, variant] : kAlphabets) {
        for (char c : letters + "0123456789")
            probes.push_back({"\\" + std::string(command) + "{" + letter(c) + "}",
                              {c >= '0' && c <= '9' ? MathNodeKind::Number : MathNodeKind::Identifier, letter(c), "",
                               MathClass::Ord, variant}});
    }
    for (const TexSymbol& symbol : NamedSymbols()) {
        const std::string tex = "\\" + std::string(symbol.name);
        // The same test as letterLike above, so only symbols read as identifiers get a bold form.
        // The class becomes Ord whatever the symbol's own was.
        if (symbol.shape != SymbolShape::Sign || symbol.atomClass == AtomClass::Ord)
            probes.push_back(
                {"\\boldsymbol{" + tex + "}",
                 {MathNodeKind::Identifier, Utf8Of(symbol.unicode), tex, MathClass::Ord, MathVariant::BoldItalic}});
    }
    const QString textLetters = QString::fromUtf8(kTextLetters.data(), static_cast<qsizetype>(kTextLetters.size()));
    // One QChar is one UTF-16 unit, which holds a whole letter here; a character beyond U+FFFF
    // would be split into two halves.
    for (const QChar c : textLetters) {
        const std::string utf8 = QString(c).toStdString();
        probes.push_back(
            {"\\text{" + utf8 + "}", {MathNodeKind::Text, utf8, "", MathClass::Ord, MathVariant::Upright}});
    }
    return probes;
}

class MeaningTable {
public:
    explicit MeaningTable(TexLook look)
    {
        for (Probe& probe : Probes()) {
            // The size is not part of the key, so glyphs of other sizes are found by what is laid
            // out at 12.
            const auto laid = LayoutTex(probe.Tex, {12, true, look});
            const auto* fragment = std::get_if<TFormulaFragment>(&laid);
            if (fragment == nullptr || fragment->Items.empty())
                continue;
            if (fragment->Items.size() > 1) {
                AddComposite(*fragment, std::move(probe.Meaning));
                continue;
            }
            const TFormulaItem& item = *fragment->Items.front();
            if (item.Kind != fkText && item.Kind != fkSymbol)
                continue;
            // A probe that names no text of its own shows the bytes the layout drew.
            if (probe.Meaning.Text.empty())
                probe.Meaning.Text = item.Text;
            longest_ = std::max(longest_, item.Text.size());
            meanings_[MeaningKey{fragment->Fonts[static_cast<size_t>(item.FontIndex)], item.Bold, item.Italic,
                                 item.Text}]
                .push_back(std::move(probe.Meaning));
        }
        // Runs after the last probe, as a meaning added later would be missing from the index.
        IndexAlike();
        for (std::string_view accent : kAccents) {
            const std::string tex = "\\" + std::string(accent);
            const auto laid = LayoutTex(tex + "{x}", {12, true, look});
            const auto* fragment = std::get_if<TFormulaFragment>(&laid);
            if (fragment == nullptr)
                continue;
            for (const auto& item : fragment->Items) {
                // The x is the base under the accent; each other text is taken as the mark, and
                // marks drawn as lines are left out.
                if ((item->Kind == fkText || item->Kind == fkSymbol) && item->Text != "x")
                    accents_[MeaningKey{fragment->Fonts[static_cast<size_t>(item->FontIndex)], item->Bold, item->Italic,
                                        item->Text}]
                        .push_back(tex);
            }
        }
    }

    std::span<const std::string> Accents(const GlyphKey& key, std::string_view bytes) const
    {
        const auto found = accents_.find(MeaningKey{std::string(key.Font), key.Bold, key.Italic, std::string(bytes)});
        return found == accents_.end() ? std::span<const std::string>() : std::span<const std::string>(found->second);
    }

    // Tries the longest start first, so that a word wins over its first letter: with sin known in
    // the font and sinx not, the bytes sinx miss at 4 and match at 3 before s alone is tried. The
    // caller goes on after Length bytes.
    GlyphMatch Match(const GlyphKey& key, std::string_view bytes) const
    {
        for (size_t length = std::min(bytes.size(), longest_); length > 0; --length) {
            const auto found = meanings_.find(
                MeaningKey{std::string(key.Font), key.Bold, key.Italic, std::string(bytes.substr(0, length))});
            // The pointer stays good after the call because the tables are static and unchanged
            // once built.
            if (found != meanings_.end())
                return {&found->second.front(), length};
        }
        return {};
    }

    std::span<const CompositeGlyph> Composites() const { return composites_; }

    std::span<const GlyphMeaning> Alike(const GlyphMeaning& meaning) const
    {
        const auto found = alike_.find(SpellingOf(meaning));
        return found == alike_.end() ? std::span<const GlyphMeaning>() : std::span<const GlyphMeaning>(*found->second);
    }

    // Maps each spelling to the full list of meanings that share its glyph. A spelling kept under
    // several keys gets the list of the first key in map order, not in probe order.
    void IndexAlike()
    {
        for (const auto& [key, meanings] : meanings_) {
            for (const GlyphMeaning& meaning : meanings)
                alike_.try_emplace(SpellingOf(meaning), &meanings);
        }
    }

private:
    // A symbol of several texts, when all its items are texts; the first such wins.
    void AddComposite(const TFormulaFragment& fragment, GlyphMeaning meaning)
    {
        CompositeGlyph composite{std::move(meaning), {}};
        for (const auto& item : fragment.Items) {
            // One part that is not text drops the whole symbol, since its parts could not all be
            // matched by font and bytes.
            if (item->Kind != fkText && item->Kind != fkSymbol)
                return;
            composite.Parts.push_back(
                {fragment.Fonts[static_cast<size_t>(item->FontIndex)], item->Bold, item->Italic, item->Text});
        }
        composites_.push_back(std::move(composite));
    }

    using Spelling = std::tuple<std::string, std::string, MathVariant>;
    // Kind, class and limits are left out, so meanings that differ only in these count as one
    // spelling.
    static Spelling SpellingOf(const GlyphMeaning& m) { return {m.Tex, m.Text, m.Variant}; }

    std::map<MeaningKey, std::vector<GlyphMeaning>> meanings_;
    // Points at the lists inside meanings_, which a std::map does not move when it grows; a copy
    // of the table would still point into the first one.
    std::map<Spelling, const std::vector<GlyphMeaning>*> alike_;
    std::map<MeaningKey, std::vector<std::string>> accents_;
    std::vector<CompositeGlyph> composites_;
    // The most bytes a single known glyph takes, where Match starts its search.
    size_t longest_ = 1;
};

// The first call builds both tables, whichever look it asks for, and later calls reuse them.
const MeaningTable& TableOf(TexLook look)
{
    static const MeaningTable times(TexLook::Times);
    static const MeaningTable modern(TexLook::ComputerModern);
    return look == TexLook::Times ? times : modern;
}

}  // namespace

GlyphMatch MatchGlyph(TexLook look, const GlyphKey& key, std::string_view bytes)
{
    const GlyphMatch match = TableOf(look).Match(key, bytes);
    if (match.Meaning != nullptr || look != TexLook::Times)
        return match;
    // A glyph the Times look takes from TeX's fonts for a symbol its own fonts lack.
    return TableOf(TexLook::ComputerModern).Match(key, bytes);
}

std::span<const GlyphMeaning> MeaningsAlike(TexLook look, const GlyphMeaning& meaning)
{
    return TableOf(look).Alike(meaning);
}

// Looks only in the table of the given look, without the second try in Computer Modern that
// MatchGlyph makes for Times.
std::span<const std::string> AccentsDrawnBy(TexLook look, const GlyphKey& key, std::string_view bytes)
{
    return TableOf(look).Accents(key, bytes);
}

std::span<const CompositeGlyph> CompositeGlyphs(TexLook look) { return TableOf(look).Composites(); }
