// The help page in both languages lists every command and environment the TeX input reads,
// each as <code>\name</code> or <code>name</code> under the TeX section's list.
#include "tex/tex_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The page's TeX list: from its heading to the next heading of the page's top level.
std::string TexList(const char* page)
{
    std::ifstream file(std::string(DATA_DIR "/help/") + page);
    EXPECT_TRUE(file) << page;
    std::stringstream text;
    text << file.rdbuf();
    const std::string whole = text.str();
    const size_t start = whole.find("id=\"tex-lista\"");
    EXPECT_NE(start, std::string::npos) << page << " has no TeX list";
    if (start == std::string::npos)
        return {};
    return whole.substr(start, whole.find("<h2", start) - start);
}

std::string Html(const std::string& text)
{
    std::string html;
    for (const char c : text)
        html += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return html;
}

TEST(TexHelpPage, ListsEveryCommandAndEnvironmentInBothLanguages)
{
    for (const char* page : {"formula-editor.html", "formula-editor.en.html"}) {
        const std::string list = TexList(page);
        for (const std::string& name : TexCommandTable().CommandNames())
            EXPECT_NE(list.find("<code>" + Html("\\" + name) + "</code>"), std::string::npos) << page << ": \\" << name;
        for (const std::string& name : TexCommandTable().EnvironmentNames())
            EXPECT_NE(list.find("<code>" + name + "</code>"), std::string::npos) << page << ": " << name;
    }
}

}  // namespace
