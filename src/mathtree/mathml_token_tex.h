#pragma once

#include <string>
#include <string_view>

// The TeX of MathML's tokens: the characters of <mi>, <mn>, <mo> and <mtext>, a space's width,
// a colour.

enum class MathMlToken { Identifier, Number, Operator };

// A token's text (UTF-8, spaces collapsed) in its mathvariant ("" when none) as TeX math.
std::string TokenTex(MathMlToken token, std::string_view text, std::string_view variant);

// An <mtext> as \text{...}.
std::string TextTex(std::string_view text, std::string_view variant);

// One character as TeX math: "\\alpha" for α, nothing for the invisible operators.
std::string CharacterTex(char32_t c);

// An <mspace>'s width ("0.1667em", "thinmathspace") as a TeX space; empty for none.
std::string SpaceTex(std::string_view width);

// A mathcolor ("#F00", "#FF0000", "red") as the six hex digits \textcolor[HTML] takes; empty when
// it names no colour.
std::string HtmlColor(std::string_view color);

// Appends a piece of TeX, with a space where a control word would otherwise run into a letter.
void AppendTex(std::string& out, std::string_view piece);
