/*
 * Turns TeX source into placed formula items. The parsed list of atoms goes to List, which lays
 * out its pieces first and then sets them side by side with TeX's spacing. AtomBox puts scripts
 * beside a nucleus or, for some operators, above and below it, and either way calls List again for
 * the scripts. A TexFailure thrown on the way ends up in LayoutTexBoxes as the returned error.
 * LayoutTex then takes the items out of the finished box, renumbers their fonts and moves them to
 * the origin.
 */
#include "tex/tex_layout.h"

#include "tex/tex_failure.h"
#include "tex/tex_layouter.h"
#include "tex/tex_nodes.h"
#include "tex/tex_parser.h"
#include "tex/tex_spacing.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

// A missing glyph is turned down, as a run is built from the glyphs' bytes; its atom is laid out
// alone by AtomBox.
const SymbolNucleus* PlainCharacter(const Atom& atom)
{
    const auto* symbol = atom.As<SymbolNucleus>();
    return atom.atomClass == AtomClass::Ord && symbol != nullptr && symbol->glyph.source != GlyphSource::Missing
               ? symbol
               : nullptr;
}

// Ordinary characters of one font in a row, TeX putting no space between them, are drawn as one
// text; scripts can follow only the last of them. Returns the end of the run starting at first.
size_t RunEnd(const TexLayouter& layouter, const std::vector<Atom>& atoms, size_t first)
{
    const SymbolNucleus* head = PlainCharacter(atoms[first]);
    size_t end = first + 1;
    if (head == nullptr)
        return end;
    const LookGlyph lead = layouter.Drawn(head->glyph, head->font);
    // In abc^2 the run can take in all three, the script being on c; in a^2b it ends after a, and
    // b starts a new one.
    while (end < atoms.size() && !atoms[end - 1].superscript && !atoms[end - 1].subscript) {
        const SymbolNucleus* next = PlainCharacter(atoms[end]);
        if (next == nullptr)
            break;
        const LookGlyph drawn = layouter.Drawn(next->glyph, next->font);
        // Fonts are compared as drawn, not as asked: the look may change them, and a run becomes
        // one item with one font and style.
        if (GlyphFontName(drawn.Drawn) != GlyphFontName(lead.Drawn) || drawn.Font != lead.Font)
            break;
        ++end;
    }
    return end;
}

// A prime is drawn at the size and on the baseline of what it follows, a subscript under it at
// sub2: the fonts' prime is already high, not made to be raised and shrunk as TeX's is.
bool OnlyPrimes(const MathList& list)
{
    // all_of is true for an empty list, hence the first test.
    return !list.atoms.empty() && std::all_of(list.atoms.begin(), list.atoms.end(), [](const Atom& atom) {
        const auto* symbol = atom.As<SymbolNucleus>();
        return symbol != nullptr && symbol->glyph.unicode == U'\u2032' && !atom.superscript && !atom.subscript;
    });
}

struct Piece {
    TexBox Box;
    std::optional<AtomClass> Class;  // none for a space, which takes no part in the spacing
    // Kept for each piece because the style can change in the middle of a list.
    TexStyle Style;
};

void MoveToTopLeft(std::vector<std::unique_ptr<TFormulaItem>>& items)
{
    int32_t left = INT32_MAX;
    int32_t top = INT32_MAX;
    for (const auto& item : items) {
        left = std::min(left, item->Rect.Left);
        top = std::min(top, item->Rect.Top);
    }
    // Widening before the minus keeps the smallest 32-bit value from overflowing.
    for (auto& item : items)
        item->Rect = OffsetRect(item->Rect, -int64_t{left}, -int64_t{top});
}

// The text and Greek fonts, and of the others those the items use, the items' FontIndex counting
// in that list.
std::vector<std::string> FontsInUse(std::vector<std::unique_ptr<TFormulaItem>>& items)
{
    const std::span<const std::string_view> all = TexItemFonts();
    std::vector<int> kept(all.size(), -1);
    // These two keep their indexes, which is right only while they equal the fonts' places in the
    // list below, 0 and 1. For the others -1 means not in use so far.
    kept[kTexTextFontIndex] = kTexTextFontIndex;
    kept[kTexSymbolFontIndex] = kTexSymbolFontIndex;
    std::vector<std::string> fonts = {std::string(all[kTexTextFontIndex]), std::string(all[kTexSymbolFontIndex])};
    for (auto& item : items) {
        if (item->Kind != fkText && item->Kind != fkSymbol)
            continue;
        int& index = kept[static_cast<size_t>(item->FontIndex)];
        if (index < 0) {
            index = static_cast<int>(fonts.size());
            fonts.emplace_back(all[static_cast<size_t>(item->FontIndex)]);
        }
        // The old index is lost here, so the same items must not go through a second time.
        item->FontIndex = index;
    }
    return fonts;
}

}  // namespace

TexBox TexLayouter::List(const MathList& list, TexStyle style)
{
    std::vector<Piece> pieces;
    const std::vector<Atom>& atoms = list.atoms;
    for (size_t i = 0; i < atoms.size();) {
        const Atom& atom = atoms[i];
        if (const auto* change = atom.As<StyleNucleus>()) {
            // style is this call's own copy: the change lasts to the end of the list and leaves
            // the caller's style alone.
            style = style.WithLevel(change->style);
            ++i;
            continue;
        }
        if (atom.As<SpaceNucleus>() != nullptr) {
            pieces.push_back({atom.nucleus->Layout(*this, style, atom.where), std::nullopt, style});
            ++i;
            continue;
        }
        const size_t itemsBefore = items_;
        const size_t end = RunEnd(*this, atoms, i);
        if (end - i > 1) {
            std::string bytes;
            for (size_t k = i; k < end; ++k) {
                const SymbolNucleus& character = *atoms[k].As<SymbolNucleus>();
                bytes += static_cast<char>(Drawn(character.glyph, character.font).Drawn.byte);
            }
            const SymbolNucleus& head = *atom.As<SymbolNucleus>();
            const LookGlyph drawn = Drawn(head.glyph, head.font);
            TexBox run = TextInFont(bytes, GlyphFontName(drawn.Drawn), drawn.Font, fonts_.PointsOf(style));
            run.SingleCharacter = true;
            // In a run only the last atom can have scripts, so that atom is the one passed on.
            pieces.push_back({Scripts(std::move(run), atoms[end - 1], style), AtomClass::Ord, style});
        } else {
            pieces.push_back({AtomBox(atom, style), atom.atomClass, style});
        }
        CountItems(itemsBefore, pieces.back().Box, atom.where);
        i = end;
    }

    std::vector<AtomClass> classes;
    for (const Piece& piece : pieces) {
        if (piece.Class)
            classes.push_back(*piece.Class);
    }
    // Classes are settled over the whole list before any space is set. classIndex then walks them
    // in step with the pieces, so as many must come back as went in.
    classes = SpacingClasses(classes);
    TexBox row("list");
    size_t classIndex = 0;
    std::optional<AtomClass> previous;
    for (Piece& piece : pieces) {
        if (piece.Class) {
            const AtomClass current = classes[classIndex++];
            if (previous) {
                // A space piece leaves previous as it was, so the atoms around it still get their
                // own spacing on top of that space.
                const int mu = SpaceBetweenInMu(*previous, current, piece.Style);
                row.Append(SpaceBox(fonts_.Params(piece.Style).OfMu(mu)));
            }
            previous = current;
        }
        const bool single = piece.Box.SingleCharacter;
        row.Append(std::move(piece.Box));
        // A list of one character, as in {x}, still counts as that character, so scripts on the
        // group sit as they do on x.
        row.SingleCharacter = pieces.size() == 1 && single;
    }
    return row;
}

// The pieces inside box were counted as they were laid out: box's items replace them in the count.
void TexLayouter::CountItems(size_t before, const TexBox& box, SourcePosition where)
{
    // Set, not added: with 10 items before, nested lists may have brought the count to 14, and a
    // finished box of 5 items makes it 15, not 19.
    items_ = before + box.ItemCount();
    if (items_ > static_cast<size_t>(kTexMaxItems))
        FailTex(TexErrorKind::TooManyItems, {}, where);
}

TexBox TexLayouter::AtomBox(const Atom& atom, TexStyle style)
{
    TexBox nucleus = atom.nucleus->Layout(*this, style, atom.where);
    // DisplayAboveBelow counts only in display style; elsewhere the scripts go beside the
    // operator.
    const bool limitsAround =
        atom.atomClass == AtomClass::Op && (atom.limits == LimitsPlacement::AboveBelow ||
                                            (atom.limits == LimitsPlacement::DisplayAboveBelow && style.IsDisplay()));
    if (limitsAround && (atom.superscript || atom.subscript))
        return Limits(std::move(nucleus), atom, style);
    return Scripts(std::move(nucleus), atom, style);
}

// u is how far the superscript's baseline goes up, v how far the subscript's goes down. Both start
// from the base's edges, or from 0 for a single character, and are then pushed out by the least
// shifts allowed and by the scripts' own size.
TexBox TexLayouter::Scripts(TexBox base, const Atom& atom, TexStyle style)
{
    if (!atom.superscript && !atom.subscript)
        return base;
    const TexSizeParams& p = fonts_.Params(style);
    const TexSizeParams& ps = fonts_.Params(style.Sup());
    int u = base.SingleCharacter ? 0 : base.Height - ps.Px(TexParam::SupDrop);
    int v = base.SingleCharacter ? 0 : base.Depth + ps.Px(TexParam::SubDrop);
    std::optional<TexBox> sup;
    std::optional<TexBox> sub;
    const bool primes = atom.superscript && OnlyPrimes(*atom.superscript);
    if (atom.superscript) {
        sup = List(*atom.superscript, primes ? style : style.Sup());
        const TexParam shift = style.Cramped() ? TexParam::Sup3 : (style.IsDisplay() ? TexParam::Sup1 : TexParam::Sup2);
        // The last term keeps the superscript's bottom at least a quarter of the x-height above
        // the baseline.
        u = primes ? 0 : std::max({u, p.Px(shift), sup->Depth + p.Px(TexParam::XHeight) / 4});
    }
    if (atom.subscript) {
        sub = List(*atom.subscript, style.Sub());
        // Alone, the subscript also goes down until its top is at most four fifths of the x-height
        // up.
        v = sup ? std::max(v, p.Px(TexParam::Sub2))
                : std::max({v, p.Px(TexParam::Sub1), sub->Height - 4 * p.Px(TexParam::XHeight) / 5});
    }
    // The ink of primes is high by their glyph's design: a subscript sits under them as it is.
    if (sup && sub && !primes) {
        const int gap = p.Of(4 * kTexRuleThickness);  // between the scripts: four of TeX's rules
        // Take gap 4, u 8, v 4, a superscript depth of 2 and a subscript height of 9: the space is
        // 6 - 5 = 1, so v becomes 7. With an x-height of 10 the superscript's bottom should be at
        // 8 but is at 6, so both scripts move up by 2, to u 10 and v 5, and the space stays 4.
        if ((u - sup->Depth) - (sub->Height - v) < gap) {
            v = gap - u + sup->Depth + sub->Height;
            const int lift = 4 * p.Px(TexParam::XHeight) / 5 - (u - sup->Depth);
            if (lift > 0) {
                u += lift;
                v -= lift;
            }
        }
    }
    const int32_t x = base.Width;
    const int32_t supWidth = sup ? sup->Width : 0;
    const int32_t subWidth = sub ? sub->Width : 0;
    TexBox result = TexBox::Around(std::move(base), "scripts");
    if (sup) {
        result.Cover(x, -(u + sup->Height), 0);
        result.Depth = std::max(result.Depth, sup->Depth - u);
        result.Put(std::move(*sup), x, -u);
    }
    if (sub) {
        result.Height = std::max(result.Height, sub->Height - v);
        result.Depth = std::max(result.Depth, v + sub->Depth);
        result.Put(std::move(*sub), x, v);
    }
    result.Width = x + std::max(supWidth, subWidth) + p.Px(TexParam::ScriptSpace);
    result.ItalicCorrection = 0;
    // Further scripts on this box have to start from its edges, not from 0.
    result.SingleCharacter = false;
    return result;
}

TexBox TexLayouter::Limits(TexBox base, const Atom& atom, TexStyle style)
{
    const TexSizeParams& p = fonts_.Params(style);
    std::optional<TexBox> sup;
    std::optional<TexBox> sub;
    int32_t width = base.Width;
    if (atom.superscript) {
        sup = List(*atom.superscript, style.Sup());
        width = std::max(width, sup->Width);
    }
    if (atom.subscript) {
        sub = List(*atom.subscript, style.Sub());
        width = std::max(width, sub->Width);
    }
    TexBox result("limits");
    result.Width = width;
    result.Height = base.Height;
    result.Depth = base.Depth;
    if (sup) {
        // The superscript's bottom stays BigOpSpacing1 clear of the base, and its baseline at
        // least BigOpSpacing3. With a base height of 20, spacings of 2 and 4 and a depth of 3,
        // raise is 20 + max(5, 4) = 25.
        const int raise =
            base.Height + std::max(p.Px(TexParam::BigOpSpacing1) + sup->Depth, p.Px(TexParam::BigOpSpacing3));
        result.Height = raise + sup->Height + p.Px(TexParam::BigOpSpacing5);
        const int32_t x = (width - sup->Width) / 2;
        result.Put(std::move(*sup), x, -raise);
    }
    if (sub) {
        const int lower =
            base.Depth + std::max(p.Px(TexParam::BigOpSpacing2) + sub->Height, p.Px(TexParam::BigOpSpacing4));
        result.Depth = lower + sub->Depth + p.Px(TexParam::BigOpSpacing5);
        const int32_t x = (width - sub->Width) / 2;
        result.Put(std::move(*sub), x, lower);
    }
    const int32_t x = (width - base.Width) / 2;
    result.Put(std::move(base), x, 0, TexLayer::Beneath);
    return result;
}

std::variant<TexBox, TexError> LayoutTexBoxes(std::string_view utf8, const TexLayoutOptions& options)
{
    auto parsed = ParseTex(utf8);
    if (auto* error = std::get_if<TexError>(&parsed))
        return *error;
    const TexFormula& formula = std::get<TexFormula>(parsed);
    const TexStyle style(formula.style.value_or(options.Display ? MathStyle::Display : MathStyle::Text));
    // A new layouter for each formula starts the item count at 0. Sizes below 1 point are taken as
    // 1.
    TexLayouter layouter(std::max(options.PointSize, 1), options.Look);
    try {
        return layouter.List(formula.list, style);
    } catch (TexFailure& failure) {
        return failure.error;
    }
}

std::variant<TFormulaFragment, TexError> LayoutTex(std::string_view utf8, const TexLayoutOptions& options)
{
    auto boxes = LayoutTexBoxes(utf8, options);
    if (auto* error = std::get_if<TexError>(&boxes))
        return *error;
    TFormulaFragment fragment;
    fragment.Items = std::get<TexBox>(boxes).TakeItems();
    fragment.Fonts = FontsInUse(fragment.Items);
    // From here on the baseline is no longer at y 0. The corner is that of the items' rectangles,
    // not of their ink.
    MoveToTopLeft(fragment.Items);
    return fragment;
}
