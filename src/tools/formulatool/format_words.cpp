/*
 * Walks the format tables into lists of words and joins such lists into one phrase. The picture
 * lists come from one template that applies a callable to every picture format. The export lists
 * start from the picture lists and append the text forms, which keeps pictures first. No state is
 * kept between calls.
 */
#include "tools/formulatool/format_words.h"

#include "tools/formulatool/text_formats.h"

#include <algorithm>
#include <cctype>

namespace {

template <typename Word>
std::vector<std::string> EveryFormat(Word word)
{
    std::vector<std::string> words;
    for (const PictureFileFormat& format : PictureFileFormats())
        words.push_back(word(format));
    return words;
}

std::string Capitals(std::string_view text)
{
    std::string capitals(text);
    // std::toupper is defined only for unsigned char values and EOF, so a char that may be
    // negative is converted first.
    std::transform(capitals.begin(), capitals.end(), capitals.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return capitals;
}

}  // namespace

std::string JoinedWords(const std::vector<std::string>& words, std::string_view separator, std::string_view last)
{
    std::string joined;
    for (size_t i = 0; i < words.size(); ++i) {
        // For three words, i = 1 puts the separator and i = 2 the last one; two words get only the
        // last one, a single word neither, and an empty list gives an empty string.
        if (i > 0)
            joined += i + 1 == words.size() ? last : separator;
        joined += words[i];
    }
    return joined;
}

std::vector<std::string> PictureNames()
{
    return EveryFormat([](const PictureFileFormat& format) { return std::string(format.Name()); });
}

std::vector<std::string> PictureFiles(std::string_view stem)
{
    return EveryFormat([stem](const PictureFileFormat& format) { return std::string(stem).append(format.Extension); });
}

std::vector<std::string> ExportNames()
{
    std::vector<std::string> names = PictureNames();
    for (const TextFileFormat& format : TextFileFormats())
        names.emplace_back(format.Name());
    return names;
}

std::vector<std::string> ExportFiles(std::string_view stem)
{
    std::vector<std::string> files = PictureFiles(stem);
    for (const TextFileFormat& format : TextFileFormats())
        files.push_back(std::string(stem).append(format.Extension));
    return files;
}

std::vector<std::string> PictureTitles(bool (*has)(const PictureFileFormat& format))
{
    std::vector<std::string> titles;
    for (const PictureFileFormat& format : PictureFileFormats()) {
        if (has(format))
            titles.push_back(Capitals(format.Name()));
    }
    return titles;
}
