#pragma once

#include <optional>
#include <string_view>

// The character of an entity's name ("alpha", "InvisibleTimes", "lt") as XML, HTML and MathML
// documents name them.
std::optional<char32_t> EntityCharacter(std::string_view name);
