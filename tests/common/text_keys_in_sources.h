#pragma once

#include "common/whole_file.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

// Where the code asks for a language text: text keys are the only string literals of the code made
// of digits alone, or of "MB_" and capitals, and each is followed by its built-in text, as in
// LangText("117", "Menti a változásokat?") or a table's {m.mmNew, "2101", "&Új"}.
struct TextKeyUse {
    std::string Key;
    std::optional<std::string> BuiltIn;  // none when no text follows the key
    std::string Place;                   // file:line
};

namespace text_keys_detail {

// A string literal, or several written one after the other, which the compiler joins.
inline const std::string kTextLiterals = R"re(("(?:[^"\\]|\\.)*"(?:\s*"(?:[^"\\]|\\.)*")*))re";
inline const std::string kKey = R"re("([0-9]{2,5}|MB_[A-Z]+)")re";

// The text of joined literals, their quotes and the space between them left out.
inline std::string JoinedText(const std::string& literals)
{
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    std::string text;
    for (auto it = std::sregex_iterator(literals.begin(), literals.end(), literal); it != std::sregex_iterator(); ++it)
        text += (*it)[1];
    return text;
}

// A text that looks like a key is none: it is the next key of a list of keys.
inline std::optional<std::string> BuiltInText(const std::string& literals)
{
    static const std::regex key(kKey);
    if (std::regex_match(literals, key))
        return std::nullopt;
    return JoinedText(literals);
}

}  // namespace text_keys_detail

// Every key in code, with the built-in text written beside it: after a comma, perhaps through
// QStringLiteral or as a table entry's text field, or as the same branch of a choice between two keys and two texts.
inline std::vector<TextKeyUse> TextKeyUsesIn(const std::string& code, const std::string& file)
{
    using namespace text_keys_detail;
    static const std::regex key(kKey);
    // the text as the next argument, or as the next designated field of a table entry (.Text = "...")
    static const std::regex withText(kKey + R"re(\)?\s*,\s*(?:QStringLiteral\(|\.\w*Text\s*=\s*)?)re" + kTextLiterals);
    static const std::regex choice(kKey + R"re(\s*:\s*)re" + kKey + R"re(\s*,\s*[^,;?"]*\?\s*)re" + kTextLiterals +
                                   R"re(\s*:\s*)re" + kTextLiterals);
    const auto placeOf = [&](std::string::const_iterator at) {
        return file + ":" + std::to_string(std::count(code.begin(), at, '\n') + 1);
    };
    std::vector<TextKeyUse> uses;
    auto next = code.begin();
    for (auto it = std::sregex_iterator(code.begin(), code.end(), key); it != std::sregex_iterator(); ++it) {
        const auto at = (*it)[0].first;
        if (at < next)
            continue;
        std::smatch match;
        if (std::regex_search(at, code.end(), match, choice, std::regex_constants::match_continuous)) {
            uses.push_back({match[1], BuiltInText(match[3]), placeOf(at)});
            uses.push_back({match[2], BuiltInText(match[4]), placeOf(match[2].first)});
            next = match[0].second;
        } else if (std::regex_search(at, code.end(), match, withText, std::regex_constants::match_continuous)) {
            uses.push_back({match[1], BuiltInText(match[2]), placeOf(at)});
        } else {
            uses.push_back({(*it)[1], std::nullopt, placeOf(at)});
        }
    }
    return uses;
}

// The keys of every source file under sources, its place named from there.
inline std::vector<TextKeyUse> TextKeyUses(const std::filesystem::path& sources)
{
    std::vector<TextKeyUse> uses;
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h")
            continue;
        const std::string file = entry.path().lexically_relative(sources).generic_string();
        for (TextKeyUse& use : TextKeyUsesIn(ReadWholeFile(entry.path()), file))
            uses.push_back(std::move(use));
    }
    return uses;
}
