/*
 * Maps bytes to Unicode and back through a table for the high half, and builds UTF-8 text from the
 * mapped characters.
 */
#include "platform/code_page.h"

namespace {

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Three bytes are enough because table entries are 16 bits wide: U+20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

char32_t CodePageToUnicode(const CodePageHighHalf& page, unsigned char byte)
{
    return byte < 0x80 ? byte : page[byte - 0x80];
}

std::optional<unsigned char> UnicodeToCodePage(const CodePageHighHalf& page, char32_t c)
{
    if (c < 0x80)
        return static_cast<unsigned char>(c);
    // Searches the table in order, so the lowest byte wins if a character appears twice.
    for (size_t i = 0; i < page.size(); ++i) {
        if (page[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::string CodePageToUtf8(const CodePageHighHalf& page, std::string_view text)
{
    std::string out;
    // A starting guess only; the string grows when more characters need several bytes.
    out.reserve(text.size() + text.size() / 4);
    for (char byte : text)
        AppendUtf8(out, CodePageToUnicode(page, static_cast<unsigned char>(byte)));
    return out;
}
