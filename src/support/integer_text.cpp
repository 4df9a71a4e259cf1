/*
 * Parses integers strictly: one character that does not fit, anywhere after the leading blanks,
 * means no value. The byte version chooses hexadecimal or decimal by the first character, and the
 * Unicode version converts its text and calls it.
 */
#include "support/integer_text.h"

#include <QByteArray>

namespace {

std::optional<int32_t> ParseHex(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    uint64_t value = 0;
    for (char c : digits) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + static_cast<uint64_t>(digit);
        // Checking after each digit keeps the 64-bit value from overflowing, however long the text
        // is.
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    // "$FFFFFFFF" comes out as -1.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

std::optional<int32_t> ParseDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A sign with no digits after it is no number.
    if (text.empty())
        return std::nullopt;
    // The negative side reaches one further, so "-2147483648" is read while "2147483648" is
    // refused.
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace

std::optional<int32_t> ParseIntegerText(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '$')
        return ParseHex(text.substr(1));
    return ParseDecimal(text);
}

std::optional<int32_t> ParseIntegerText(QStringView text)
{
    // In UTF-8 the bytes of a character beyond ASCII are all above 127, so none can pass for a
    // digit or sign.
    const QByteArray bytes = text.toUtf8();
    return ParseIntegerText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}
