/*
 * Writes a tree of boxes as indented text. AppendBox writes one box's line and calls itself for
 * the boxes in it, one level deeper, while ItemText describes a drawn item. Everything is appended
 * to a single string in drawing order.
 */
#include "tex/tex_box_text.h"

#include "tex/tex_font.h"

#include <cstdio>

namespace {

const char* SignName(TFormulaKind kind)
{
    switch (kind) {
    case fkSqr: return "sqrt";
    case fkSumma: return "sum";
    case fkOpen1: return "(";
    case fkClose1: return ")";
    case fkOpen2: return "[";
    case fkClose2: return "]";
    case fkOpen3: return "{";
    case fkClose3: return "}";
    case fkHLine: return "hline";
    case fkVLine: return "vline";
    case fkInt: return "int";
    case fkUser: return "sign";
    case fkBound: return "frame";
    default: return "item";
    }
}

// Bytes as typed where they are printable ASCII, else as \xNN.
std::string Quoted(const std::string& bytes)
{
    std::string text = "\"";
    for (const char c : bytes) {
        // char may be signed, and a negative value would be widened and print as the wrong hex
        // digits.
        const auto byte = static_cast<unsigned char>(c);
        // The quote and the backslash are written as \x22 and \x5C, so an inner quote cannot be
        // taken for the closing one.
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            text += c;
        } else {
            // Room for four characters, as in \xE1, and the terminating zero.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        }
    }
    return text + '"';
}

// The font of a text in a font of its own, after a space; nothing for the text and Greek fonts.
std::string OwnFontText(int32_t fontIndex)
{
    if (fontIndex == kTexTextFontIndex || fontIndex == kTexSymbolFontIndex)
        return {};
    // fontIndex must be a valid position in TexItemFonts().
    return " " + std::string(TexItemFonts()[static_cast<size_t>(fontIndex)]);
}

std::string ItemText(const TFormulaItem& item)
{
    if (item.Kind == fkText || item.Kind == fkSymbol)
        return (item.Kind == fkSymbol ? "symbol " : "") + Quoted(item.Text) + " " + std::to_string(item.FontSize) +
               "pt" + OwnFontText(item.FontIndex);
    std::string text = SignName(item.Kind);
    // A user sign called A in the rectangle 0,0,10,12 thus reads "sign A 0,0,10,12".
    if (item.Sign)
        text += " " + item.Sign->Name;
    const TRect& r = item.Rect;
    return text + " " + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
}

void AppendBox(const TexBox& box, int x, int y, int depth, std::string& text)
{
    text.append(2 * static_cast<size_t>(depth), ' ');
    text += std::string(box.Kind) + " " + std::to_string(box.Width) + "x" + std::to_string(box.Height) + "+" +
            std::to_string(box.Depth);
    // The place is relative to the parent box and is left out at its origin; the root is passed
    // 0,0 and so shows none.
    if (x != 0 || y != 0)
        text += " at " + std::to_string(x) + "," + std::to_string(y);
    // Only a lone item shares the box's line; a lone inner box still gets a line of its own.
    if (box.Parts.size() == 1 && box.Parts.front().Item) {
        text += ": " + ItemText(*box.Parts.front().Item) + "\n";
        return;
    }
    text += "\n";
    for (const TexBox::Part& part : box.Parts) {
        if (part.Box) {
            AppendBox(*part.Box, part.X, part.Y, depth + 1, text);
        } else {
            // A part holds either a box or an item, so without a box there is an item to
            // dereference.
            text.append(2 * static_cast<size_t>(depth + 1), ' ');
            text += ItemText(*part.Item) + "\n";
        }
    }
}

}  // namespace

std::string TexBoxText(const TexBox& box)
{
    std::string text;
    AppendBox(box, 0, 0, 0, text);
    return text;
}
