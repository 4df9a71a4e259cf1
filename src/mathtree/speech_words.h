#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class QString;

// The words a formula is read aloud in, in the language of the texts (UTF-8).

// A character's name: "alpha", "capital gamma", "plus", "is less than"; empty when it has none.
std::string CharacterWords(char32_t c);

// A function's name read out: "sine" for sin; empty when it has none.
std::string FunctionWords(std::string_view name);

// A text's %s each taking the next value.
std::string Filled(const QString& pattern, std::initializer_list<std::string> values);
