#include "recognise/element.h"

#include "formula/item_geometry.h"
#include "formula/text_box.h"
#include "platform/canvas.h"
#include "platform/cp1250.h"
#include "platform/symbol_encoding.h"
#include "recognise/glyph_meanings.h"
#include "tex/tex_font.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <map>

namespace {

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
        node.Text = QString::fromUcs4(&c, 1).toStdString();
    } else {
        node.Text = Cp1250ToUtf8(one);
    }
    const bool letter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    node.Kind = item.Kind == fkSymbol || letter ? MathNodeKind::Identifier : MathNodeKind::Text;
    node.Variant = item.Italic ? MathVariant::Italic : MathVariant::Upright;
    if (item.Bold)
        node.Variant = item.Italic ? MathVariant::BoldItalic : MathVariant::Bold;
    if (byte == ' ')
        node.Kind = MathNodeKind::Text;
    return node;
}

// Where the glyphs of text put their ink from the pen position, as the layout measures them.
TRect InkFrom(const TexTextMeasure& m) { return {m.InkLeft, -m.InkHeight, m.InkRight, m.InkDepth}; }

// An upright run of words: letters (a Hungarian one alone too), spaces and punctuation.
bool IsWord(const TFormulaItem& item, std::string_view font)
{
    if (item.Kind != fkText || item.Italic || (font != kTexTextFontName && font != "cmr10"))
        return false;
    bool letter = false;
    bool wide = false;
    for (char c : item.Text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalpha(byte) || byte >= 0xC0) {
            letter = true;
            wide = wide || byte >= 0x80;
        } else if (std::string_view(" ,.;:!?'").find(c) == std::string_view::npos) {
            return false;
        }
    }
    return letter && (item.Text.size() > 1 || wide);
}

// A word the layout draws as one text: a named function (\sin) when the table knows it whole,
// else text.
MathNode WordNode(const TFormulaItem& item, const std::string& font, TexLook look)
{
    const GlyphMatch match = MatchGlyph(look, {font, item.Bold, item.Italic}, item.Text);
    MathNode node;
    if (match.Meaning != nullptr && match.Length == item.Text.size() && match.Meaning->Class == MathClass::Op) {
        node.Kind = match.Meaning->Kind;
        node.Text = match.Meaning->Text;
        node.Tex = match.Meaning->Tex;
        node.Class = MathClass::Op;
    } else {
        node.Kind = MathNodeKind::Text;
        node.Text = Cp1250ToUtf8(item.Text);
        node.Variant = item.Bold ? MathVariant::Bold : MathVariant::Upright;
        if (font.starts_with("cm"))
            node.Tex = "\\mathrm{" + node.Text + "}";
    }
    return node;
}

// A glyph of a binary operator or a relation drawn larger than the formula's text is the large
// operator the fonts lack (\bigcup as a large \cup).
void PreferLargeOperator(Element& element, TexLook look, int formulaPoints)
{
    if (element.Points <= formulaPoints + 2 || element.Node.Class == MathClass::Op)
        return;
    const GlyphMeaning asRead{element.Node.Kind,  element.Node.Text,    element.Node.Tex,
                              element.Node.Class, element.Node.Variant, false};
    for (const GlyphMeaning& meaning : MeaningsAlike(look, asRead)) {
        if (meaning.Class != MathClass::Op)
            continue;
        element.Node.Kind = meaning.Kind;
        element.Node.Text = meaning.Text;
        element.Node.Tex = meaning.Tex;
        element.Node.Class = meaning.Class;
        element.Limits = meaning.Limits;
        return;
    }
}

void AddTextElements(const TFormulaItem& item, int index, const std::vector<std::string>& fonts, TexLook look,
                     TexFonts& measures, int formulaPoints, std::vector<Element>& out)
{
    const std::string font = FontName(item, fonts);
    if (IsWord(item, font)) {
        const TFont drawn{font, item.FontSize, item.Bold, item.Italic, kColorBlack};
        const TexTextMeasure& m = measures.Measure(drawn, item.Text);
        const int32_t penX = item.Rect.Left + kTextInset;
        Element element;
        element.Node = WordNode(item, font, look);
        const GlyphMatch word = MatchGlyph(look, {font, item.Bold, item.Italic}, item.Text);
        element.Limits = element.Node.Class == MathClass::Op && word.Meaning != nullptr && word.Meaning->Limits;
        element.Node.Color = item.Color;
        element.Node.Item = index;
        element.Baseline = item.Rect.Top + kTextInset + m.Line.Ascent;
        element.Ink = OffsetRect(InkFrom(m), penX, element.Baseline);
        if (IsEmptyRect(element.Ink))
            element.Ink = {penX, element.Baseline - 1, penX + m.Line.Advance, element.Baseline};
        element.Box = item.Rect;
        element.LayoutLeft = penX + std::min(0, m.InkLeft);
        element.LayoutRight = penX + std::max(m.Line.Advance, m.InkRight);
        element.Points = item.FontSize;
        out.push_back(std::move(element));
        return;
    }
    const TFont drawn{font, item.FontSize, item.Bold, item.Italic, kColorBlack};
    const int32_t ascent = measures.Measure(drawn, item.Text).Line.Ascent;
    const int32_t penX = item.Rect.Left + kTextInset;
    const int32_t baseline = item.Rect.Top + kTextInset + ascent;
    std::string_view rest = item.Text;
    size_t done = 0;
    while (!rest.empty()) {
        const GlyphMatch match = MatchGlyph(look, {font, item.Bold, item.Italic}, rest);
        const size_t length = std::max<size_t>(match.Length, 1);
        Element element;
        if (match.Meaning != nullptr) {
            const GlyphMeaning& meaning = *match.Meaning;
            element.Node.Kind = meaning.Kind;
            element.Node.Text = meaning.Text;
            element.Node.Tex = meaning.Tex;
            element.Node.Class = meaning.Class;
            element.Node.Variant = meaning.Variant;
            element.Limits = meaning.Limits;
        } else {
            element.Node = PlainCharacter(item, rest.front());
        }
        element.Node.Color = item.Color;
        element.Node.Item = index;
        const std::string piece(rest.substr(0, length));
        const int32_t x = penX + (done == 0 ? 0 : measures.Measure(drawn, item.Text.substr(0, done)).Line.Advance);
        const TexTextMeasure& m = measures.Measure(drawn, piece);
        const TRect ink = InkFrom(m);
        element.Ink =
            IsEmptyRect(ink) ? TRect{x, baseline, x + m.Line.Advance, baseline} : OffsetRect(ink, x, baseline);
        element.Baseline = baseline;
        element.Box = item.Rect;
        element.LayoutLeft = x + std::min(0, m.InkLeft);
        element.LayoutRight = x + std::max(m.Line.Advance, m.InkRight);
        element.Points = item.FontSize;
        if (length == item.Text.size()) {
            const auto accents = AccentsDrawnBy(look, {font, item.Bold, item.Italic}, item.Text);
            if (!accents.empty())
                element.Accent = accents.front();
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

MathClass LibrarySignClass(std::string_view tex)
{
    if (tex == "\\pm" || tex == "\\mp")
        return MathClass::Bin;
    if (tex == "\\infty" || tex == "\\partial" || tex == "\\nabla" || tex == "\\forall" || tex == "\\exists" ||
        tex == "\\emptyset" || tex == "^{\\circ}")
        return MathClass::Ord;
    return MathClass::Rel;
}

MathNode UserSignNode(const TFormulaItem& item)
{
    if (item.Sign == nullptr)
        return UnknownNode(item);
    for (const auto& [name, tex] : kLibrarySigns) {
        if (item.Sign->Name != name)
            continue;
        MathNode node;
        node.Tex = std::string(tex);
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
    element.Ink = item.Kind == fkUser ? item.Rect : SignInkBox(item.Kind, item.Rect);
    if (IsEmptyRect(element.Ink))
        element.Ink = item.Rect;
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
    default: break;
    }
    element.Node.Color = item.Color;
    element.Node.Item = index;
    return element;
}

}  // namespace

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
    const int formulaPoints =
        sizes.empty() ? 12 : std::max_element(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
                                 return a.second < b.second;
                             })->first;
    for (size_t i = 0; i < items.size(); ++i) {
        const TFormulaItem* item = items[i];
        if (item == nullptr || item->Kind == fkBound || item->Kind == fkSelect)
            continue;
        if (item->Kind == fkText || item->Kind == fkSymbol)
            AddTextElements(*item, static_cast<int>(i), fonts, look, measures, formulaPoints, elements);
        else if (IsSignKind(item->Kind) || item->Kind == fkUser)
            elements.push_back(SignElement(*item, static_cast<int>(i)));
    }
    return elements;
}

TexLook LookOf(std::span<const TFormulaItem* const> items, const std::vector<std::string>& fonts)
{
    for (const TFormulaItem* item : items) {
        if (item == nullptr || item->Kind != fkText)
            continue;
        const auto index = static_cast<size_t>(item->FontIndex);
        // Letters and digits are drawn in TeX's own fonts only in that look.
        if (index < fonts.size() && (fonts[index] == "cmmi10" || fonts[index] == "cmr10"))
            return TexLook::ComputerModern;
    }
    return TexLook::Times;
}
