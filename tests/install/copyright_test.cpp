// The package's copyright file, in Debian's machine-readable form, licenses each file as the file
// itself says, and gives the text of every licence it names.
#include "common/whole_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fnmatch.h>
#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// "Name: value" fields; a continuation line (one that starts with a space) adds a line to the value.
using Paragraph = std::map<std::string, std::string>;

std::vector<Paragraph> Paragraphs(const std::string& text)
{
    std::vector<Paragraph> paragraphs(1);
    std::string field;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) {
            paragraphs.emplace_back();
        } else if (line.front() == ' ') {
            paragraphs.back()[field] += "\n" + line;
        } else if (const size_t colon = line.find(':'); colon != std::string::npos) {
            field = line.substr(0, colon);
            paragraphs.back()[field] = line.substr(line.find_first_not_of(' ', colon + 1));
        }
    }
    return paragraphs;
}

// As Debian reads the file: the last "Files" paragraph with a pattern that fits the path wins.
std::string LicenseOf(const std::vector<Paragraph>& paragraphs, const std::string& path)
{
    std::string license;
    for (const Paragraph& paragraph : paragraphs) {
        if (!paragraph.contains("Files"))
            continue;
        std::istringstream patterns(paragraph.at("Files"));
        for (std::string pattern; patterns >> pattern;) {
            if (::fnmatch(pattern.c_str(), path.c_str(), 0) == 0)
                license = paragraph.at("License");
        }
    }
    return license;
}

TEST(Copyright, LicensesEachFileAsTheFileSaysAndGivesEveryLicencesText)
{
    const std::vector<Paragraph> paragraphs = Paragraphs(ReadWholeFile(BUILD_FOLDER "/data/doc/copyright"));
    std::smatch metadataLicense;
    const std::string metainfo = ReadWholeFile(DATA_DIR "/desktop/" APPLICATION_ID ".metainfo.xml");
    ASSERT_TRUE(std::regex_search(metainfo, metadataLicense, std::regex("<metadata_license>([^<]*)<")));
    struct Case {
        const char* File;
        std::string License;
    };
    const Case cases[] = {
        {"data/desktop/" APPLICATION_ID ".metainfo.xml", metadataLicense[1]},
        {"src/editor/main.cpp", "GPL-3+"},
        {"data/LIB/Alap.Tlb", "GPL-3+"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LicenseOf(paragraphs, c.File), c.License) << c.File;

    for (const Paragraph& files : paragraphs) {
        if (!files.contains("Files"))
            continue;
        const std::string& license = files.at("License");
        const bool hasText = std::any_of(paragraphs.begin(), paragraphs.end(), [&](const Paragraph& text) {
            return !text.contains("Files") && text.contains("License") &&
                   text.at("License").starts_with(license + "\n");
        });
        EXPECT_TRUE(hasText) << "no text of the licence " << license;
    }
}

}  // namespace
