#pragma once

#include <string>
#include <string_view>

// Text as XML character data or an attribute value: & < > " escaped, the characters XML 1.0
// cannot hold left out, a malformed UTF-8 byte as U+FFFD.
std::string EscapeXml(std::string_view text);
