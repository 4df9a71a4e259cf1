#pragma once

#include <QStringView>

#include <cstdint>
#include <optional>
#include <string_view>

// The one integer syntax of every text the system reads: optional leading blanks, then an
// optional '+' or '-' and decimal digits, or '$' and hexadecimal digits of either case whose
// value fits in 32 bits (above $7FFFFFFF it wraps to negative). Anything else, an empty text,
// a trailing blank or a decimal value outside the signed 32-bit range, gives no value; each
// caller picks its own fallback.
std::optional<int32_t> ParseIntegerText(std::string_view text);

// The same for Unicode text: a character beyond ASCII makes it no integer text.
std::optional<int32_t> ParseIntegerText(QStringView text);
