#include "tex_layout_ink.h"
#include "tex_parsed.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// The project's list of formulas to try: every line reads or fails with a positioned
// message, and the lines under the refusal heading fail.
TEST(TexExamples, EveryLineReadsOrFailsWithAMessage)
{
    int parsed = 0;
    int refused = 0;
    bool mustFail = false;
    std::ifstream examples(FIXTURES_DIR "/tex_examples.txt");
    std::ifstream papers(FIXTURES_DIR "/tex_papers.txt");  // formulas as papers write them
    ASSERT_TRUE(examples && papers);
    std::stringstream file;
    file << examples.rdbuf() << papers.rdbuf();
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("# -- "))
            mustFail = line.find("refused") != std::string::npos;
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::string message = ParseMessage(line);
        if (mustFail) {
            EXPECT_FALSE(message.empty()) << line;
        }
        if (!message.empty()) {
            EXPECT_TRUE(message.starts_with("1:")) << line << ": " << message;
        }
        (message.empty() ? parsed : refused) += 1;
        std::cout << (message.empty() ? "ok      " : "refused ") << line << (message.empty() ? "" : "  -> ") << message
                  << "\n";
    }
    std::cout << parsed << " parsed, " << refused << " refused\n";
}

// Formulas as papers write them: every line lays out; the count of
// each group is told.
TEST(TexExamples, EveryPaperFormulaLaysOut)
{
    std::ifstream file(FIXTURES_DIR "/tex_papers.txt");
    ASSERT_TRUE(file);
    std::string group;
    int laidOut = 0;
    const auto tell = [&] {
        if (!group.empty())
            std::cout << group << ": " << laidOut << " laid out\n";
        laidOut = 0;
    };
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("# -- ")) {
            tell();
            group = line.substr(5);
        }
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::string message = LayoutMessage(line);
        EXPECT_EQ(message, "") << line;
        laidOut += message.empty() ? 1 : 0;
    }
    tell();
}

}  // namespace
