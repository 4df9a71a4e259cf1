/*
 * Turns a formula's drawn items into the elements the recogniser places. ElementsOf makes one pass
 * over the items: a run of overlapping texts that draws one symbol becomes one element, any other
 * text item is cut from left to right into words and glyphs, and a drawn sign becomes one element.
 * The glyph tables are asked by look, which LookOf finds from the fonts in use. One TexFonts
 * measures the pieces again, so ink, pen positions and baselines are worked out from the item's
 * box and font rather than read from the item. Node.Item holds an index into the span given to
 * ElementsOf.
 */
#include "recognise/element.h"

#include "formula/item_geometry.h"
#include "formula/text_box.h"
#include "mathtree/utf8.h"
#include "platform/canvas.h"
#include "platform/cp1250.h"
#include "platform/symbol_encoding.h"
#include "recognise/constructs.h"
#include "recognise/glyph_meanings.h"
#include "recognise/spaces.h"
#include "tex/tex_font.h"
#include "tex/tex_symbols.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {

// A Greek item ignores its FontIndex. For a text item the cast makes a negative index huge, so one
// comparison sends an index out of range at either end to the text font.
std::string FontName(const TFormulaItem& item, const std::vector<std::string>& fonts)
{
    if (item.Kind == fkSymbol)
        return kTexSymbolFontName;
    const auto index = static_cast<size_t>(item.FontIndex);
    return index < fonts.size() ? fonts[index] : std::string(kTexTextFontName);
}

MathNode OperatorNode(std::string text, std::string tex)
{
    MathNode node;
    node.Kind = MathNodeKind::Operator;
    node.Text = std::move(text);
    node.Tex = std::move(tex);
    node.Class = MathClass::Op;
    return node;
}

// There is neither text nor TeX to write for such an item, so the node keeps the rectangle where
// it stands.
MathNode UnknownNode(const TFormulaItem& item)
{
    MathNode node;
    node.Kind = MathNodeKind::Unknown;
    node.Where = item.Rect;
    return node;
}

// A byte no table knows: a text item's as its code page character, a Greek item's as the
// Symbol font shows it.
MathNode PlainCharacter(const TFormulaItem& item, char byte)
{
    MathNode node;
    const std::string one(1, byte);
    if (item.Kind == fkSymbol) {
        const char32_t c = SymbolToUnicode(static_cast<unsigned char>(byte));
        node.Text = Utf8Of(c);
    } else {
        node.Text = Cp1250ToUtf8(one);
    }
    // Only ASCII letters count, so a digit or an accented byte of a text item stays Text, while a
    // Greek item's byte becomes an Identifier whatever it is.
    const bool letter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    node.Kind = item.Kind == fkSymbol || letter ? MathNodeKind::Identifier : MathNodeKind::Text;
    node.Variant = item.Italic ? MathVariant::Italic : MathVariant::Upright;
    if (item.Bold)
        node.Variant = item.Italic ? MathVariant::BoldItalic : MathVariant::Bold;
    // Comes last because a space in a Greek item was made an Identifier above.
    if (byte == ' ')
        node.Kind = MathNodeKind::Text;
    return node;
}

// Where the glyphs of text put their ink from the pen position, as the layout measures them.
TRect InkFrom(const TexTextMeasure& m) { return {m.InkLeft, -m.InkHeight, m.InkRight, m.InkDepth}; }

// The parameter is unsigned because isalpha is undefined for negative values. Bytes from 0xC0 up,
// where code page 1250 keeps most of its accented letters, pass whatever the C locale says of
// them.
bool IsLetter(unsigned char byte) { return std::isalpha(byte) || byte >= 0xC0; }

// How many bytes from the start of text make a run of words: letters, spaces and punctuation
// holding two letters upright, or a letter of code page 1250 beyond ASCII; 0 when none starts there.
// A lone letter or punctuation mark is no word: the layout draws those as symbols.
size_t WordLength(const TFormulaItem& item, std::string_view font, std::string_view text)
{
    // In any other font, and in Greek items, glyphs are read one by one through the tables.
    if (item.Kind != fkText || (font != kTexTextFontName && font != "cmr10"))
        return 0;
    size_t letters = 0;
    bool wide = false;
    size_t end = 0;
    // Spaces and punctuation lengthen the run without counting as letters; a digit, an operator or
    // a bracket ends it.
    for (; end < text.size(); ++end) {
        const auto byte = static_cast<unsigned char>(text[end]);
        if (IsLetter(byte)) {
            ++letters;
            wide = wide || byte >= 0x80;
        } else if (std::string_view(" ,.;:!?'").find(text[end]) == std::string_view::npos) {
            break;
        }
    }
    // Upright "if x=1" gives 4: three letters and a space before the equals sign. Upright "x, "
    // has one letter and gives 0, as does italic "ab". One accented letter is enough by itself,
    // even in italics.
    return wide || (letters > 1 && !item.Italic) ? end : 0;
}

// An upright text in parentheses, as a tag or a reference draws its label: "(1.3)".
bool IsLabel(const TFormulaItem& item, std::string_view font)
{
    // The size test keeps out "()", which has no label inside.
    return item.Kind == fkText && !item.Italic && (font == kTexTextFontName || font == "cmr10") &&
           item.Text.size() > 2 && item.Text.front() == '(' && item.Text.back() == ')';
}

// A word the layout draws as one text: a named function (\sin) when the table knows it whole,
// else text.
MathNode WordNode(const TFormulaItem& item, std::string_view word, const std::string& font, TexLook look, bool& limits)
{
    // A match has to cover the whole word, else a known name at the start of a longer word would
    // swallow the rest of it.
    const GlyphMatch match = MatchGlyph(look, {font, item.Bold, item.Italic}, word);
    MathNode node;
    // Written on both paths, since the callers pass the element's own Limits field.
    limits = false;
    if (match.Meaning != nullptr && match.Length == word.size() && match.Meaning->Class == MathClass::Op) {
        node.Kind = match.Meaning->Kind;
        node.Text = match.Meaning->Text;
        node.Tex = match.Meaning->Tex;
        node.Class = MathClass::Op;
        limits = match.Meaning->Limits;
        return node;
    }
    node.Kind = MathNodeKind::Text;
    node.Text = Cp1250ToUtf8(word);
    node.Variant = item.Bold ? (item.Italic ? MathVariant::BoldItalic : MathVariant::Bold)
                             : (item.Italic ? MathVariant::Italic : MathVariant::Upright);
    // Only fonts whose names start with "cm" get their TeX spelled out here; for others Text alone
    // carries the word.
    if (font.starts_with("cm"))
        node.Tex = "\\mathrm{" + node.Text + "}";
    return node;
}

// Limits belongs to the element and the rest to its node. Colour, item index and geometry are left
// alone, so this can run before or after they are set.
void SetMeaning(Element& element, const GlyphMeaning& meaning)
{
    element.Node.Kind = meaning.Kind;
    element.Node.Text = meaning.Text;
    element.Node.Tex = meaning.Tex;
    element.Node.Class = meaning.Class;
    element.Node.Variant = meaning.Variant;
    element.Limits = meaning.Limits;
}

// A glyph the table does not hold as drawn: a Greek letter upright where TeX slants it (or the
// other way), a hyphen for a minus, any other character as itself.
void SetUnknownGlyph(Element& element, const TFormulaItem& item, const std::string& font, TexLook look, char byte)
{
    const std::string one(1, byte);
    // The second lookup turns the slant round. Its result counts only for a Greek identifier, and
    // the variant is then taken from the item, so the slant that was drawn is kept and not the
    // table's.
    const GlyphMatch slanted = MatchGlyph(look, {font, item.Bold, !item.Italic}, one);
    if (item.Kind == fkSymbol && slanted.Meaning != nullptr && slanted.Meaning->Kind == MathNodeKind::Identifier) {
        SetMeaning(element, *slanted.Meaning);
        element.Node.Variant = item.Italic ? MathVariant::Italic : MathVariant::Upright;
        return;
    }
    if (look == TexLook::ComputerModern && item.Kind == fkText && font == kTexTextFontName) {
        // The Computer Modern look draws only text in the text font: \textit{N}.
        element.Node = WordNode(item, one, font, look, element.Limits);
        return;
    }
    // Only text items get here with a symbol, as a Greek byte stands for another character than
    // its ASCII value. The class is cast by number, so MathClass must number its classes as the
    // symbol table's atomClass does.
    if (const std::optional<TexSymbol> symbol = AsciiSymbol(byte); symbol && item.Kind == fkText) {
        const MathClass c = static_cast<MathClass>(static_cast<uint8_t>(symbol->atomClass));
        SetMeaning(element, {c == MathClass::Ord ? MathNodeKind::Identifier : MathNodeKind::Operator, one, one, c,
                             MathVariant::Normal, false});
        return;
    }
    element.Node = PlainCharacter(item, byte);
}

// A glyph of a binary operator or a relation drawn larger than the formula's text is the large
// operator the fonts lack (\bigcup as a large \cup).
void PreferLargeOperator(Element& element, TexLook look, int formulaPoints)
{
    // Two points of difference are tolerated: in a formula of 12 points a glyph of 14 stays as
    // read, and one of 15 is looked up as a large operator.
    if (element.Points <= formulaPoints + 2)
        return;
    const GlyphMeaning asRead{element.Node.Kind,  element.Node.Text,    element.Node.Tex,
                              element.Node.Class, element.Node.Variant, false};
    // The first operator found is kept: once the element's class is Op, the remaining meanings are
    // skipped. A glyph read as an operator from the start keeps its meaning but is still centred
    // below.
    for (const GlyphMeaning& meaning : MeaningsAlike(look, asRead)) {
        if (element.Node.Class == MathClass::Op || meaning.Class != MathClass::Op)
            continue;
        element.Node.Kind = meaning.Kind;
        element.Node.Text = meaning.Text;
        element.Node.Tex = meaning.Tex;
        element.Node.Class = meaning.Class;
        element.Limits = meaning.Limits;
    }
    if (element.Node.Class != MathClass::Op)
        return;
    // Drawn at the size its height asks, centred on the axis: the text beside it sets the row.
    element.Points = formulaPoints;
    element.OnAxis = true;
    // y grows downwards and the axis lies above the baseline, so the axis height is added to the
    // middle of the ink: ink from 10 to 40 with an axis of 3 gives 25 + 3 = 28.
    element.Baseline = (element.Ink.Top + element.Ink.Bottom) / 2 + AxisAt(formulaPoints);
}

// Cuts one element off the front of the text in each pass. rest views the bytes still to read and
// done counts those already cut, so both must move by the same length.
void AddTextElements(const TFormulaItem& item, int index, const std::vector<std::string>& fonts, TexLook look,
                     TexFonts& measures, int formulaPoints, std::vector<Element>& out)
{
    const std::string font = FontName(item, fonts);
    const TFont drawn{font, item.FontSize, item.Bold, item.Italic, kColorBlack};
    // The text is drawn kTextInset inside the item's box, both from the left and from the top.
    const int32_t penX = item.Rect.Left + kTextInset;
    // Measured on the whole text, so that the pieces cut from it share one baseline whatever their
    // own heights.
    const int32_t baseline = item.Rect.Top + kTextInset + measures.Measure(drawn, item.Text).Line.Ascent;
    std::string_view rest = item.Text;
    size_t done = 0;
    while (!rest.empty()) {
        Element element;
        // The label test looks at the whole item, not at rest. It therefore holds on the first
        // pass or not at all, and takes the whole text at once.
        size_t length = IsLabel(item, font) ? item.Text.size() : WordLength(item, font, rest);
        if (length > 0) {
            element.Node = WordNode(item, rest.substr(0, length), font, look, element.Limits);
        } else {
            const GlyphMatch match = MatchGlyph(look, {font, item.Bold, item.Italic}, rest);
            // At least one byte is taken even when no table knows it; with a length of 0 the loop
            // would never end.
            length = std::max<size_t>(match.Length, 1);
            if (match.Meaning != nullptr)
                SetMeaning(element, *match.Meaning);
            else
                SetUnknownGlyph(element, item, font, look, rest.front());
        }
        // Set after the branches above, because some of them replace the whole node.
        element.Node.Color = item.Color;
        element.Node.Item = index;
        const std::string piece(rest.substr(0, length));
        // Each piece starts at the advance of all the text before it, measured in one go, so the
        // rounding of single pieces does not add up along the item.
        const int32_t x = penX + (done == 0 ? 0 : measures.Measure(drawn, item.Text.substr(0, done)).Line.Advance);
        const TexTextMeasure& m = measures.Measure(drawn, piece);
        const TRect ink = InkFrom(m);
        // A piece without ink, such as a space, gets a strip one pixel high on the baseline and as
        // wide as its advance: x 100, advance 5 and baseline 40 give 100, 39, 105, 40. Steps that
        // go by Ink can then still place it.
        element.Ink =
            IsEmptyRect(ink) ? TRect{x, baseline - 1, x + m.Line.Advance, baseline} : OffsetRect(ink, x, baseline);
        element.Baseline = baseline;
        element.Box = item.Rect;
        // Only ink left of the pen moves the edge: an InkLeft of -2 gives x - 2, one of 3 leaves
        // x.
        element.LayoutLeft = x + std::min(0, m.InkLeft);
        element.LayoutRight = x + std::max(m.Line.Advance, m.InkRight);
        element.Points = std::max(1, item.FontSize);  // a size a file gives as none or less is the least
        // Applies to a single space cut off by itself; spaces inside a run of words stay in its
        // text.
        if (piece == " ")
            element.Node = SpaceOfPixels(m.Line.Advance, element.Points);
        // A relation may carry what is set over and under it (\stackrel, \underset).
        element.Limits = element.Limits || element.Node.Class == MathClass::Rel;
        // Accents and large operators are looked for only when one piece is the whole item. A
        // glyph cut out of a longer text is never taken for either.
        if (length == item.Text.size()) {
            const auto accents = AccentsDrawnBy(look, {font, item.Bold, item.Italic}, item.Text);
            element.Accents.assign(accents.begin(), accents.end());
            PreferLargeOperator(element, look, formulaPoints);
        }
        out.push_back(std::move(element));
        rest.remove_prefix(length);
        done += length;
    }
}

// The TeX names of the signs of the default library.
constexpr std::pair<std::string_view, std::string_view> kLibrarySigns[] = {
    {"jobbnyil", "\\rightarrow"},
    {"balnyil", "\\leftarrow"},
    {"felnyil", "\\uparrow"},
    {"lenyil", "\\downarrow"},
    {"hosszunyil", "\\longrightarrow"},
    {"lekepez", "\\mapsto"},
    {"kovetkezik", "\\Rightarrow"},
    {"ekvivalens", "\\Leftrightarrow"},
    {"vegtelen", "\\infty"},
    {"parcialis", "\\partial"},
    {"nabla", "\\nabla"},
    {"pluszminusz", "\\pm"},
    {"minuszplusz", "\\mp"},
    {"fok", "^{\\circ}"},
    {"kozel", "\\approx"},
    {"nemegyenlo", "\\neq"},
    {"kisebbegyenlo", "\\leq"},
    {"nagyobbegyenlo", "\\geq"},
    {"eleme", "\\in"},
    {"mindenre", "\\forall"},
    {"letezik", "\\exists"},
    {"ureshalmaz", "\\emptyset"},
};

// Whatever is not listed as binary or ordinary is a relation, arrows included. A sign added to
// kLibrarySigns that is no relation has to be listed here too.
MathClass LibrarySignClass(std::string_view tex)
{
    if (tex == "\\pm" || tex == "\\mp")
        return MathClass::Bin;
    if (tex == "\\infty" || tex == "\\partial" || tex == "\\nabla" || tex == "\\forall" || tex == "\\exists" ||
        tex == "\\emptyset" || tex == "^{\\circ}")
        return MathClass::Ord;
    return MathClass::Rel;
}

// The character a library sign draws, so that it reads and writes as the glyph would.
std::string LibrarySignText(std::string_view tex)
{
    // Its TeX is a superscript and not one command, so a lookup by name cannot serve it.
    if (tex == "^{\\circ}")
        return "°";
    // Drops the backslash, as symbols are looked up by bare name; tex must not be empty. A name
    // the table lacks gives an empty text.
    const TexSymbol* symbol = FindSymbol(tex.substr(1));
    return symbol == nullptr ? std::string() : Utf8Of(symbol->unicode);
}

MathNode UserSignNode(const TFormulaItem& item)
{
    // An item without its sign and a sign of a name not in kLibrarySigns end alike, as an unknown
    // node that keeps its place.
    if (item.Sign == nullptr)
        return UnknownNode(item);
    for (const auto& [name, tex] : kLibrarySigns) {
        if (item.Sign->Name != name)
            continue;
        MathNode node;
        node.Tex = std::string(tex);
        node.Text = LibrarySignText(tex);
        node.Class = LibrarySignClass(tex);
        node.Kind = node.Class == MathClass::Ord ? MathNodeKind::Identifier : MathNodeKind::Operator;
        node.Color = item.Color;
        return node;
    }
    return UnknownNode(item);
}

Element SignElement(const TFormulaItem& item, int index)
{
    Element element;
    element.Kind = item.Kind;
    element.Box = item.Rect;
    // A user sign's ink is taken to fill its rectangle; for the built-in kinds the geometry helper
    // works it out, with the rectangle as fallback when that comes out empty.
    element.Ink = item.Kind == fkUser ? item.Rect : SignInkBox(item.Kind, item.Rect);
    if (IsEmptyRect(element.Ink))
        element.Ink = item.Rect;
    // A sign has no baseline of its own, so the middle of its ink stands in for one, and OnAxis
    // marks it as provisional.
    element.Baseline = (element.Ink.Top + element.Ink.Bottom) / 2;
    element.OnAxis = true;
    element.Node.Color = item.Color;
    switch (item.Kind) {
    case fkSumma:
        element.Node = OperatorNode("∑", "\\sum");
        element.Limits = true;
        break;
    case fkInt: element.Node = OperatorNode("∫", "\\int"); break;
    case fkUser: element.Node = UserSignNode(item); break;
    // The other kinds, brackets and bars among them, keep a bare node: ClaimFences tells them by
    // Kind.
    default: break;
    }
    // Set again because the switch may have replaced the node.
    element.Node.Color = item.Color;
    element.Node.Item = index;
    return element;
}

// How many items from first draw one symbol of several texts, overlapping as the layout puts
// them; 0 when none starts there.
const CompositeGlyph* CompositeAt(std::span<const TFormulaItem* const> items, size_t first,
                                  const std::vector<std::string>& fonts, TexLook look)
{
    // The first composite whose parts all fit is returned, so where two could start at the same
    // item the order of the table decides.
    for (const CompositeGlyph& composite : CompositeGlyphs(look)) {
        const size_t count = composite.Parts.size();
        if (first + count > items.size())
            continue;
        bool same = true;
        for (size_t k = 0; k < count && same; ++k) {
            const TFormulaItem* item = items[first + k];
            const CompositeGlyph::Part& part = composite.Parts[k];
            // Font, weight, slant and bytes must agree exactly, and each part after the first must
            // overlap the one before it sideways: 10 to 20 and 18 to 30 do, 10 to 20 and 20 to 30
            // only touch. The loop ends at the first mismatch, so the previous item is known not
            // to be null here.
            same = item != nullptr && (item->Kind == fkText || item->Kind == fkSymbol) &&
                   FontName(*item, fonts) == part.Font && item->Bold == part.Bold && item->Italic == part.Italic &&
                   item->Text == part.Bytes &&
                   (k == 0 || (item->Rect.Left < items[first + k - 1]->Rect.Right &&
                               item->Rect.Right > items[first + k - 1]->Rect.Left));
        }
        if (same)
            return &composite;
    }
    return nullptr;
}

// The first part supplies colour, size, box, baseline and item index; the others only widen the
// ink and the right edge. The caller must have matched the composite at first, since the items are
// used without a null check.
Element CompositeElement(std::span<const TFormulaItem* const> items, size_t first, const CompositeGlyph& composite,
                         const std::vector<std::string>& fonts, TexFonts& measures)
{
    Element element;
    SetMeaning(element, composite.Meaning);
    const TFormulaItem& head = *items[first];
    element.Node.Color = head.Color;
    element.Node.Item = static_cast<int>(first);
    element.Points = std::max(1, head.FontSize);
    element.Box = head.Rect;
    for (size_t k = 0; k < composite.Parts.size(); ++k) {
        const TFormulaItem& item = *items[first + k];
        const TFont drawn{FontName(item, fonts), item.FontSize, item.Bold, item.Italic, kColorBlack};
        const TexTextMeasure& m = measures.Measure(drawn, item.Text);
        const int32_t penX = item.Rect.Left + kTextInset;
        const int32_t baseline = item.Rect.Top + kTextInset + m.Line.Ascent;
        const TRect ink = OffsetRect(InkFrom(m), penX, baseline);
        // The first part seeds the ink, so that the union below does not start from an empty
        // rectangle at the origin.
        if (k == 0) {
            element.Baseline = baseline;
            element.Ink = ink;
            element.LayoutLeft = penX + std::min(0, m.InkLeft);
        }
        element.Ink = {std::min(element.Ink.Left, ink.Left), std::min(element.Ink.Top, ink.Top),
                       std::max(element.Ink.Right, ink.Right), std::max(element.Ink.Bottom, ink.Bottom)};
        element.LayoutRight = std::max(element.LayoutRight, penX + std::max(m.Line.Advance, m.InkRight));
    }
    // As for a single glyph, a relation may carry something over and under it.
    element.Limits = element.Limits || element.Node.Class == MathClass::Rel;
    return element;
}

}  // namespace

// Null items and frames are skipped but still counted by i, so Node.Item fits the span as the
// caller passed it.
std::vector<Element> ElementsOf(std::span<const TFormulaItem* const> items, const std::vector<std::string>& fonts,
                                TexLook look)
{
    std::vector<Element> elements;
    TexFonts measures(12);
    std::map<int, int> sizes;
    for (const TFormulaItem* item : items) {
        if (item != nullptr && (item->Kind == fkText || item->Kind == fkSymbol))
            ++sizes[item->FontSize];
    }
    // The formula's size is the one most items use, counted by item and not by character. On a tie
    // the smaller wins, as the map is sorted by size and max_element keeps the first: two items of
    // 8 and two of 12 give 8. Without any text it is 12.
    const int formulaPoints =
        sizes.empty() ? 12 : std::max_element(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
                                 return a.second < b.second;
                             })->first;
    for (size_t i = 0; i < items.size(); ++i) {
        const TFormulaItem* item = items[i];
        if (item == nullptr || item->Kind == fkBound || item->Kind == fkSelect)
            continue;
        // Tried before single items, else the parts would be read as separate glyphs.
        if (const CompositeGlyph* composite = CompositeAt(items, i, fonts, look)) {
            elements.push_back(CompositeElement(items, i, *composite, fonts, measures));
            // The loop adds the last step itself: a composite of two parts at 4 moves i to 5, and
            // the next pass starts at 6. Each composite needs at least one part, or i would step
            // back.
            i += composite->Parts.size() - 1;
            continue;
        }
        if (item->Kind == fkText || item->Kind == fkSymbol)
            AddTextElements(*item, static_cast<int>(i), fonts, look, measures, formulaPoints, elements);
        else if (IsSignKind(item->Kind) || item->Kind == fkUser)
            elements.push_back(SignElement(*item, static_cast<int>(i)));
    }
    return elements;
}

// One telling item settles the look at once; weaker signs are gathered in the two flags and
// weighed after the loop. Greek items are passed over.
TexLook LookOf(std::span<const TFormulaItem* const> items, const std::vector<std::string>& fonts)
{
    // Letters are drawn in TeX's math italic only in that look, digits and upright words (\mathrm,
    // a reference's label) in its roman; the Times look takes glyphs of TeX's fonts only for
    // symbols its own fonts lack (\ell, \models).
    bool roman = false;
    bool times = false;
    for (const TFormulaItem* item : items) {
        if (item == nullptr || item->Kind != fkText)
            continue;
        const auto index = static_cast<size_t>(item->FontIndex);
        const std::string_view font = index < fonts.size() ? std::string_view(fonts[index]) : kTexTextFontName;
        // The cast to unsigned char is needed because the cctype functions are undefined for
        // negative values other than EOF.
        const auto has = [&](int (*is)(int)) {
            return std::any_of(item->Text.begin(), item->Text.end(),
                               [is](char c) { return is(static_cast<unsigned char>(c)) != 0; });
        };
        if ((font == "cmmi10" && has(std::isalpha)) || (font == "cmr10" && (has(std::isdigit) || has(std::isalpha))))
            return TexLook::ComputerModern;
        roman = roman || font == "cmr10";
        times = times || font == kTexTextFontName;
    }
    // Reached when cmr10 drew no letter or digit. A "+" in cmr10 beside an item in the text font
    // gives Times, the same "+" without one gives Computer Modern, and a formula without text
    // items gives Times.
    return roman && !times ? TexLook::ComputerModern : TexLook::Times;
}
