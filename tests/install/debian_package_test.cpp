// Makes the Debian package as `cpack -G DEB` in the build folder does, and reads what it holds.
#include "common/whole_file.h"
#include "installed_files.h"

#include <QLibraryInfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using testing::MatchesRegex;

namespace {

// A relation field (Depends, Recommends) naming the package, with a version or without.
testing::Matcher<std::string> NamesPackage(const std::string& package)
{
    const std::string name = std::regex_replace(package, std::regex(R"([+.])"), R"(\$&)");
    return MatchesRegex("(.*, )?" + name + "( \\([^)]*\\))?(, .*)?");
}

class DebianPackage : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        output_ = MakeTempFolder("formula-deb");
        package_ = BuildPackage(output_, log_);
    }
    static void TearDownTestSuite() { fs::remove_all(output_); }

    // Packs the build into the folder as a packager who sets no SOURCE_DATE_EPOCH does; empty
    // when no package came out, with cpack's words in log.
    static fs::path BuildPackage(const fs::path& folder, std::string& log)
    {
        const ProcessRun run = RunProgram(
            CPACK_PROGRAM, {"-G", "DEB", "--config", BUILD_FOLDER "/CPackConfig.cmake", "-B", folder.string()},
            [] { ::unsetenv("SOURCE_DATE_EPOCH"); });
        log = run.Out + run.Err;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".deb")
                return entry.path();
        }
        return {};
    }

    // A fatal failure in SetUp keeps googletest from running the test body, so the tests may take
    // package_ as set.
    void SetUp() override { ASSERT_FALSE(package_.empty()) << log_; }

    static std::string Field(const char* name)
    {
        std::string value = RunTool(DPKG_DEB, {"--field", package_.string(), name}).Out;
        // dpkg-deb ends the value with a line break, which would spoil the exact comparisons.
        while (!value.empty() && value.back() == '\n')
            value.pop_back();
        return value;
    }

    static inline fs::path output_;
    static inline fs::path package_;
    static inline std::string log_;
};

TEST_F(DebianPackage, HoldsTheInstallationUnderUsrOwnedByRoot)
{
    std::set<std::string> expected;
    for (const std::string& file : InstalledFiles())
        expected.insert("./usr/" + file);
    for (const fs::directory_entry& example : fs::directory_iterator(DATA_DIR "/examples"))
        expected.insert("./usr/" INSTALL_DATADIR "/doc/" PROGRAM_FOLDER "/examples/" +
                        example.path().filename().string());

    // "-rw-r--r-- root/root  1234 2024-01-01 00:00 ./usr/share/..." for a plain file
    const std::regex line(R"(^([-dl])\S+ (\S+) +\d+ \S+ \S+ (\S+)$)");
    std::set<std::string> found;
    std::istringstream contents(RunTool(DPKG_DEB, {"--contents", package_.string()}).Out);
    for (std::string entry; std::getline(contents, entry);) {
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(entry, parts, line)) << entry;
        EXPECT_EQ(parts[2], "root/root") << entry;
        if (parts[1] != "d")
            found.insert(parts[3]);
    }
    EXPECT_EQ(found, expected);
}

TEST_F(DebianPackage, DependsOnTheDebianPackagesThatTheProgramsNeed)
{
    EXPECT_EQ(Field("Package"), "formula-editor");
    EXPECT_EQ(Field("Section"), "math");
    const std::string depends = Field("Depends");
    // the libraries the programs link, and the fonts the formulas ask for
    for (const char* package : {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6svg6",
                                "fonts-liberation", "fonts-dejavu-core", "fonts-lyx"})
        EXPECT_THAT(depends, NamesPackage(package));
    const std::string recommends = Field("Recommends");
    for (const char* package : {"qt6-translations-l10n", "qt6-wayland", "xdg-utils"})
        EXPECT_THAT(recommends, NamesPackage(package));
}

// What Qt loads at run time, as QT_DEBUG_PLUGINS tells: the platform (xcb on a desktop, offscreen
// in formulatool), the keyboard's input method and the image formats. Each comes from a package
// that the package depends on.
TEST_F(DebianPackage, DependsOnThePackagesThatHoldTheQtPluginsTheProgramsLoad)
{
    const std::string plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/";
    const std::string depends = Field("Depends");
    for (const char* plugin :
         {"platforms/libqxcb.so", "platforms/libqoffscreen.so",
          "platforminputcontexts/libcomposeplatforminputcontextplugin.so", "imageformats/libqsvg.so",
          "imageformats/libqjpeg.so", "imageformats/libqgif.so", "imageformats/libqico.so"}) {
        // "libqt6gui6:amd64: /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so"
        const ProcessRun owner = RunTool(DPKG_QUERY, {"--search", plugins + plugin});
        EXPECT_EQ(owner.ExitCode, 0) << plugin << " is in no package: " << owner.Err;
        if (owner.ExitCode == 0) {
            EXPECT_THAT(depends, NamesPackage(owner.Out.substr(0, owner.Out.find(':')))) << plugin;
        }
    }
}

// A rebuild of one commit, here a moment later, makes the same bytes: every file and member of
// the package carries the last commit's time.
TEST_F(DebianPackage, TwoBuildsOfOneCommitAreTheSameBytes)
{
    const fs::path second = MakeTempFolder("formula-deb-again");
    std::string log;
    const fs::path again = BuildPackage(second, log);
    ASSERT_FALSE(again.empty()) << log;
    EXPECT_TRUE(ReadWholeFile(again) == ReadWholeFile(package_)) << "cmp " << package_ << " " << again;
    fs::remove_all(second);

    const ProcessRun commit = RunProgram(GIT_PROGRAM, {"-C", PROJECT_FOLDER, "log", "-1", "--format=%ct"});
    if (commit.ExitCode != 0)
        GTEST_SKIP() << "the sources are no git checkout: the package takes the release day's time";
    const std::time_t time = std::stoll(commit.Out);
    char minute[32];
    std::strftime(minute, sizeof minute, " %Y-%m-%d %H:%M ", std::localtime(&time));
    std::string otherTimes;
    std::istringstream contents(RunTool(DPKG_DEB, {"--contents", package_.string()}).Out);
    for (std::string entry; std::getline(contents, entry);) {
        if (entry.find(minute) == std::string::npos)
            otherTimes += entry + "\n";
    }
    EXPECT_EQ(otherTimes, "") << "the last commit was made at" << minute;
}

// A distribution takes a package that Debian's own checker finds no error or warning in.
TEST_F(DebianPackage, LintianFindsNoErrorOrWarning)
{
    // Without lintian the test is skipped, whereas a missing dpkg-deb fails its tests in RunTool.
    if (ToolMissing(LINTIAN))
        GTEST_SKIP() << "lintian is missing: scripts/install-packages.sh installs it";
    const ProcessRun run = RunTool(LINTIAN, {"--fail-on", "error,warning", package_.string()});
    EXPECT_EQ(run.ExitCode, 0) << run.Out << run.Err;
}

}  // namespace
