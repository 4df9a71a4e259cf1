/*
 * Keeps one table row per text export format, pairing its extension with the function that writes
 * a formula tree as file text, and looks rows up by enumerator, by name or by a file's extension.
 */
#include "tools/formulatool/text_formats.h"

#include "mathtree/mathml_writer.h"
#include "mathtree/tex_writer.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// A text file ends its last line.
std::string TexFile(const MathNode& tree) { return WriteTex(tree) + "\n"; }
std::string MathMlFile(const MathNode& tree) { return WriteMathMl(tree, {.XmlDeclaration = true}) + "\n"; }

// The rows stand in the order of the TextFormat enumerators, since FileFormatOf uses the
// enumerator's value as the index.
constexpr std::array<TextFileFormat, 2> kFormats = {{
    {TextFormat::Tex, ".tex", TexFile},
    {TextFormat::MathMl, ".mml", MathMlFile},
}};

}  // namespace

std::span<const TextFileFormat> TextFileFormats() { return kFormats; }

const TextFileFormat& FileFormatOf(TextFormat format) { return kFormats[static_cast<size_t>(format)]; }

std::optional<TextFormat> TextFormatOfFile(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // An empty extension is caught first because substr(1) on it would throw; "A.TEX" gives ".tex"
    // and then "tex".
    return extension.empty() ? std::nullopt : TextFormatNamed(std::string_view(extension).substr(1));
}

std::optional<TextFormat> TextFormatNamed(std::string_view name)
{
    for (const TextFileFormat& entry : kFormats) {
        if (entry.Name() == name)
            return entry.Format;
    }
    return std::nullopt;
}
