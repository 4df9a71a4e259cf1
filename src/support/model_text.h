#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// The model keeps text as code page 1250 bytes; these convert where it meets Qt.
QString FromModelText(std::string_view bytes);

// The bytes of a text, or none when a character lies outside the code page.
std::optional<std::string> ToModelText(const QString& text);
