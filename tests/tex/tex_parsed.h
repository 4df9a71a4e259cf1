#pragma once

#include <string>
#include <string_view>

// The tree of a formula that must parse, as TreeText writes it; a failure is reported with its message.
std::string ParsedTree(std::string_view tex);

// The message a formula that must fail gives; empty when it parsed.
std::string ParseMessage(std::string_view tex);
