// Every place that names the release names this one: the programs, the changes, the software
// centre's list of releases, the Debian changelog and the manual pages.
#include "common/child_process.h"
#include "common/whole_file.h"

#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <string>

namespace {

const std::string kVersion = PROJECT_VERSION;
const std::string kDate = RELEASE_DATE;

// The first match of a pattern's groups, joined by spaces; empty when nothing matches.
std::string FirstMatch(const std::string& text, const std::string& pattern)
{
    std::smatch found;
    if (!std::regex_search(text, found, std::regex(pattern)))
        return "";
    std::string groups;
    for (size_t i = 1; i < found.size(); ++i)
        groups += (i > 1 ? " " : "") + found[i].str();
    return groups;
}

// "Mon, 04 Jan 2027 00:00:00 +0000" as "2027-01-04"; empty when it is no such date.
std::string DayOfChangelogDate(const std::string& date)
{
    std::tm day{};
    if (!::strptime(date.c_str(), "%a, %d %b %Y %H:%M:%S", &day))
        return "";
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

TEST(Release, EveryPlaceNamesTheProjectsVersionAndReleaseDate)
{
    const std::string data = BUILD_FOLDER "/data/";
    const std::string debianChangelog = ReadWholeFile(data + "doc/changelog");
    struct Case {
        const char* Place;
        std::string Found;
        std::string Expected;
    };
    const Case cases[] = {
        {"formula-editor --version", RunProgram(BIN_DIR "/formula-editor", {"--version"}).Out,
         "formula-editor " + kVersion + "\n"},
        {"formulatool --version", RunProgram(BIN_DIR "/formulatool", {"--version"}).Out,
         "formulatool " + kVersion + "\n"},
        {"CHANGELOG.md", FirstMatch(ReadWholeFile(CHANGELOG_FILE), R"((?:^|\n)## ([0-9][^\n]*))"),
         kVersion + " (" + kDate + ")"},
        {"metainfo",
         FirstMatch(ReadWholeFile(data + "desktop/" APPLICATION_ID ".metainfo.xml"),
                    R"re(<release version="([^"]*)" date="([^"]*)")re"),
         kVersion + " " + kDate},
        {"Debian changelog", FirstMatch(debianChangelog, R"(^\S+ \(([^)]*)\))"), kVersion},
        {"Debian changelog date", DayOfChangelogDate(FirstMatch(debianChangelog, R"(\n -- [^\n]*>  ([^\n]*))")), kDate},
        {"formula-editor.1",
         FirstMatch(ReadWholeFile(data + "man/formula-editor.1"), R"re(^\.TH \S+ 1 "([^"]*)" "([^"]*)")re"),
         kDate + " formula-editor " + kVersion},
        {"formulatool.1",
         FirstMatch(ReadWholeFile(data + "man/formulatool.1"), R"re(^\.TH \S+ 1 "([^"]*)" "([^"]*)")re"),
         kDate + " formulatool " + kVersion},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Found, c.Expected) << c.Place;
}

}  // namespace
