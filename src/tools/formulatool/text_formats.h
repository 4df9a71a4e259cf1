#pragma once

#include "mathtree/math_tree.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The text forms a formula is exported in beside its pictures, each described once: they are
// written from the formula's structure, which the recogniser reads, so they sit above the
// picture table of formula/.

enum class TextFormat { Tex, MathMl };

struct TextFileFormat {
    TextFormat Format;
    std::string_view Extension;  // with its dot, lower case: ".tex"
    std::string (*Write)(const MathNode& tree);

    // The format's word on formulatool's command line: "tex".
    constexpr std::string_view Name() const { return Extension.substr(1); }
};

std::span<const TextFileFormat> TextFileFormats();
const TextFileFormat& FileFormatOf(TextFormat format);
// The format a file's extension names, in any case; none for another.
std::optional<TextFormat> TextFormatOfFile(const std::filesystem::path& path);
// The format a name gives: "tex" or "mml".
std::optional<TextFormat> TextFormatNamed(std::string_view name);
