/*
 * Converts between code points and UTF-8 bytes. AppendUtf8 encodes and NextCharacter decodes, both
 * turning what is no character into U+FFFD; ValidUtf8 chains the two, so its result is well formed
 * whatever the input.
 */
#include "mathtree/utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

void AppendUtf8(std::string& out, char32_t c)
{
    // Surrogates and values past U+10FFFF have no UTF-8 form.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC splits into 0x2, 0x02 and 0x2C, giving E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Utf8Of(char32_t c)
{
    std::string out;
    AppendUtf8(out, c);
    return out;
}

// Here pos must be below text.size(), as the first byte is read unchecked.
char32_t NextCharacter(std::string_view text, size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80)
        return lead;
    int length = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        c = lead & 0x07;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < length; ++i) {
        // The byte that breaks a sequence is not consumed and is read afresh by the next call: E2
        // 82 41 gives U+FFFD, then A.
        if (pos >= text.size() || !IsContinuation(static_cast<unsigned char>(text[pos])))
            return kReplacement;
        c = (c << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    // The least value for each length rules out overlong forms, such as C0 80 for zero.
    if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kReplacement;
    return c;
}

std::optional<char32_t> SingleCharacter(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    size_t pos = 0;
    const char32_t c = NextCharacter(text, pos);
    if (pos != text.size())
        return std::nullopt;
    return c;
}

std::string ValidUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();)
        AppendUtf8(out, NextCharacter(text, pos));
    return out;
}
