#pragma once

#include <string>
#include <string_view>

// Text as XML character data or an attribute value: & < > " escaped, and the control
// characters XML 1.0 cannot hold left out.
std::string EscapeXml(std::string_view text);
