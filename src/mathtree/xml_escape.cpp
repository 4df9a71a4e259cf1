/*
 * Decodes UTF-8 text one character at a time and writes it back with markup characters replaced by
 * entities.
 */
#include "mathtree/xml_escape.h"

#include "mathtree/utf8.h"

std::string EscapeXml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // The loop has no increment of its own; it ends because NextCharacter moves pos on.
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = NextCharacter(text, pos);
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            if ((c >= 0x20 && c != 0xFFFE && c != 0xFFFF) || c == '\t' || c == '\n' || c == '\r')
                AppendUtf8(out, c);
        }
    }
    return out;
}
