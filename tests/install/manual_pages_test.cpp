// The manual pages tell what the programs' usage texts tell: every command, option and switch.
#include "common/child_process.h"
#include "common/whole_file.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace {

// The page's text without the font changes and with plain hyphens.
std::string PageText(const char* name)
{
    const std::string page = ReadWholeFile(std::string(DATA_DIR "/man/") + name);
    return std::regex_replace(std::regex_replace(page, std::regex(R"(\\f[BIRP])"), ""), std::regex(R"(\\-)"), "-");
}

// "--library", "-s", "/P=" and the commands that follow the program's name.
std::set<std::string> UsageWords(const std::string& usage, const std::string& program)
{
    std::set<std::string> words;
    const std::regex word("(?:^|[\\s\\[])(--?[a-z][a-z-]*|/[A-Z]+=|" + program + " [a-z]+)");
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), word); it != std::sregex_iterator(); ++it)
        words.insert((*it)[1]);
    return words;
}

TEST(ManualPages, NameEveryCommandAndOptionOfTheUsageText)
{
    struct Case {
        const char* Program;
        std::vector<std::string> Args;
        const char* Page;
    };
    const Case cases[] = {
        {"formula-editor", {"--help"}, "formula-editor.1"},
        {"formulatool", {"--help"}, "formulatool.1"},
    };
    for (const Case& c : cases) {
        const ProcessRun run = RunProgram(std::string(BIN_DIR "/") + c.Program, c.Args);
        const std::set<std::string> words = UsageWords(run.Out + run.Err, c.Program);
        EXPECT_GT(words.size(), 2u) << c.Program;
        const std::string page = PageText(c.Page);
        for (const std::string& word : words)
            EXPECT_NE(page.find(word), std::string::npos) << c.Page << " lacks " << word;
    }
}

}  // namespace
