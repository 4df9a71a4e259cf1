// Installs the build into a temporary prefix and uses the installation as a user would: every
// file in its place, the desktop files through their validators, the programs run far from the
// build.
#include "common/whole_file.h"
#include "installed_files.h"

#include <QFile>
#include <QMimeDatabase>
#include <QtGlobal>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

// The same type name is looked for in the software centre description, in the thumbnailer's entry
// and in the answer of QMimeDatabase, so a new name must reach all of them. The icon files carry
// it with a dash for the slash.
constexpr const char* kFormulaType = "application/x-nimbrosa-formula";
constexpr unsigned kProgramSeconds = 60;

// Width and height from a PNG picture's header; 0 x 0 for a file that is none.
std::pair<int, int> PngSize(const fs::path& file)
{
    const std::string bytes = ReadWholeFile(file);
    // Width and height end at byte 24, so a shorter file has no complete header. The letters are
    // compared from byte 1 because a PNG file starts with a byte that is no letter.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0)
        return {0, 0};
    const auto bigEndian = [&bytes](size_t at) {
        // Each round shifts the earlier bytes up by eight bits: 00 00 01 00 gives 256. The cast to
        // uint8_t matters where char is signed: the last byte of 128 is 0x80, which would
        // otherwise be widened as a negative number and set all the higher bits.
        uint32_t value = 0;
        for (size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<uint8_t>(bytes[i]);
        return static_cast<int>(value);
    };
    return {bigEndian(16), bigEndian(20)};
}

// The build is installed once for the whole suite, and the tests share that prefix and only read
// it. What a test writes goes into home_, which is new for each test, so no test sees the settings
// or files of another.
class Installation : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        prefix_ = MakeTempFolder("formula-installation");
        const ProcessRun run = RunProgram(CMAKE_PROGRAM, {"--install", BUILD_FOLDER, "--prefix", prefix_.string()});
        installLog_ = run.Out + run.Err;
        // The result is only kept here. SetUp asserts it, so each test fails with the install log
        // when the installation did not succeed.
        installed_ = run.ExitCode == 0;
    }
    static void TearDownTestSuite() { fs::remove_all(prefix_); }

    void SetUp() override
    {
        ASSERT_TRUE(installed_) << installLog_;
        home_ = MakeTempFolder("formula-home");
        // With an empty home_, a path such as home_ / "summa.frm" would be relative and land in
        // the folder the tests were started from.
        ASSERT_FALSE(home_.empty());
    }
    void TearDown() override { fs::remove_all(home_); }

    // The argument must not start with a slash: joining an absolute path to prefix_ would drop the
    // prefix and point into the machine's own system.
    static fs::path Installed(const std::string& relative) { return prefix_ / relative; }
    static fs::path OwnFile(const std::string& name) { return prefix_ / INSTALL_DATADIR / PROGRAM_FOLDER / name; }

    // Runs an installed program as a user of a session of its own would: a fresh home without
    // settings, the locale given, in the home folder, with no display. It may not run for ever.
    ProcessRun RunInstalled(const char* program, const std::vector<std::string>& args, const char* locale = "C.UTF-8",
                            const std::vector<std::pair<const char*, const char*>>& environment = {}) const
    {
        // The strings for the environment are built from this copy, which outlives the call that
        // the lambda is passed to.
        const std::string home = home_.string();
        return RunProgram((prefix_ / INSTALL_BINDIR / program).string(), args, [&] {
            ::setenv("HOME", home.c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
            ::setenv("XDG_CONFIG_DIRS", (home + "/etc-xdg").c_str(), 1);
            ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
            ::unsetenv("LC_ALL");
            ::unsetenv("LC_MESSAGES");
            ::unsetenv("LANGUAGE");
            ::setenv("LANG", locale, 1);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            // The leaks of a sanitizer build's whole program run are Qt's; the tests in process check ours.
            ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            // These pairs come after the fixed settings and so win over them. LANGUAGE, for one,
            // is unset above and can be given a value here.
            for (const auto& [name, value] : environment)
                ::setenv(name, value, 1);
            // Tests name files in the home folder by relative paths, so a program started
            // elsewhere would read the wrong place. The exit code 126 makes such a run fail
            // instead. The alarm set after this outlasts an exec, and its signal ends a program
            // that hangs.
            if (::chdir(home.c_str()) != 0)
                std::_Exit(126);
            ::alarm(kProgramSeconds);
        });
    }

    static inline fs::path prefix_;
    // Stays false until the install command has ended with exit code 0.
    static inline bool installed_ = false;
    static inline std::string installLog_;
    fs::path home_;
};

TEST_F(Installation, EveryFileIsInItsPlaceAndNothingElse)
{
    // Two sets are compared, so a file too many fails the test just as a missing one does.
    std::set<std::string> expected;
    for (const std::string& file : InstalledFiles())
        expected.insert(file);
    // The examples are read from the source folder, so a new one is expected without a change
    // here. summa.frm is also in InstalledFiles(), and the set keeps it once.
    for (const fs::directory_entry& example : fs::directory_iterator(DATA_DIR "/examples"))
        expected.insert(INSTALL_DATADIR "/doc/" PROGRAM_FOLDER "/examples/" + example.path().filename().string());
    std::set<std::string> found;
    // Folders are left out, so an empty folder in the prefix goes unnoticed. Paths are made
    // relative to the prefix to match the expected names.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix_)) {
        if (!entry.is_directory())
            found.insert(fs::relative(entry.path(), prefix_).string());
    }
    EXPECT_EQ(found, expected);

    for (const char* program : {"formula-editor", "formulatool"})
        EXPECT_NE(
            fs::status(Installed(INSTALL_BINDIR "/" + std::string(program))).permissions() & fs::perms::owner_exec,
            fs::perms::none)
            << program;
    // A picture must have the size its folder promises: the one in 48x48 has to measure 48 by 48.
    // A file that is no PNG gives 0 x 0 and fails too.
    for (const int size : kIconSizes) {
        const std::string folder =
            INSTALL_DATADIR "/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size);
        EXPECT_EQ(PngSize(Installed(folder + "/apps/formula-editor.png")), std::make_pair(size, size));
        EXPECT_EQ(PngSize(Installed(folder + "/mimetypes/application-x-nimbrosa-formula.png")),
                  std::make_pair(size, size));
    }
}

TEST_F(Installation, TheDesktopFilesPassTheirValidators)
{
    // The validator can print warnings and still exit with 0, so its output has to be empty as
    // well.
    const ProcessRun entry =
        RunTool(DESKTOP_FILE_VALIDATE, {Installed(INSTALL_DATADIR "/applications/" APPLICATION_ID ".desktop")});
    EXPECT_EQ(entry.ExitCode, 0);
    EXPECT_EQ(entry.Out + entry.Err, "");

    const fs::path type = Installed(INSTALL_DATADIR "/mime/packages/nimbrosa-formula.xml");
    // With --noout xmllint prints only its complaints. It checks here that the XML is well formed,
    // not that the types in it make sense; the test of formula files covers their effect.
    const ProcessRun lint = RunTool(XMLLINT, {"--noout", type.string()});
    EXPECT_EQ(lint.ExitCode, 0);
    EXPECT_EQ(lint.Out + lint.Err, "");
}

// Software centres list the editor from this description, with the file type it opens.
TEST_F(Installation, TheSoftwareCentreDescriptionPassesAppstream)
{
    if (ToolMissing(APPSTREAMCLI))
        GTEST_SKIP() << "appstreamcli is missing: scripts/install-packages.sh installs it";
    const fs::path metainfo = Installed(INSTALL_DATADIR "/metainfo/" APPLICATION_ID ".metainfo.xml");
    // --no-net keeps the result independent of the network, and --explain puts the reasons into
    // the output that a failure shows.
    const ProcessRun run = RunTool(APPSTREAMCLI, {"validate", "--no-net", "--explain", metainfo.string()});
    EXPECT_EQ(run.ExitCode, 0) << run.Out << run.Err;
    EXPECT_THAT(ReadWholeFile(metainfo), HasSubstr("<mediatype>" + std::string(kFormulaType) + "</mediatype>"));
    // The launchable id has to be the file name of the installed desktop file, or the description
    // would not lead to the program.
    EXPECT_THAT(ReadWholeFile(metainfo),
                HasSubstr("<launchable type=\"desktop-id\">" APPLICATION_ID ".desktop</launchable>"));
}

// Other programs write .frm files too: a formula is known by its first two lines, also renamed.
// The system's types and the installed one go into one database, as they do under /usr.
TEST_F(Installation, FormulaFilesAreKnownByTheirNameAndByTheirContent)
{
    // The machine's types beside ours from this build, not from an editor installed on the machine.
    const fs::path types = home_ / "data/mime";
    // The system's file of this name is skipped in the loop. Copying it would bring in another
    // installation's types, and the later copy of ours would throw, as copy_file does not
    // overwrite by default.
    const fs::path ours = Installed(INSTALL_DATADIR "/mime/packages/nimbrosa-formula.xml");
    fs::create_directories(types / "packages");
    for (const fs::directory_entry& system : fs::directory_iterator("/usr/share/mime/packages")) {
        if (system.path().filename() != ours.filename())
            fs::copy_file(system.path(), types / "packages" / system.path().filename());
    }
    fs::copy_file(ours, types / "packages" / ours.filename());
    // The tool takes the folder above "packages" and builds the database from the files there, so
    // it has to run after the last copy and before the first lookup.
    ASSERT_EQ(RunTool(UPDATE_MIME_DATABASE, {types.string()}).ExitCode, 0);
    // The lookups run in this process, so its own environment is changed, before the database is
    // used. XDG_DATA_DIRS names the parent of "mime". The "no-data" folder is never made, so no
    // types of the user's join in.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(QString::fromStdString((home_ / "data").string())));
    qputenv("XDG_DATA_HOME", QFile::encodeName(QString::fromStdString((home_ / "no-data").string())));
    const std::string formula = ReadWholeFile(DATA_DIR "/examples/summa.frm");
    struct Case {
        const char* Name;
        std::string Content;
        bool Formula;
    };
    // Apart from the first, these names have no extension, so the content must decide. The third
    // has bare line feeds, and the last starts like a formula but differs in its second line.
    const Case cases[] = {
        {"summa.frm", formula, true},
        {"renamed", formula, true},
        {"unix-lines", "%HEAD\nNimbrosa Formula version: 1.10\nWorkFile\n", true},
        {"other-program", "VERSION 5.00\r\nBegin VB.Form Form1\r\n", false},
        {"other-second-line", "%HEAD\r\nSomething else entirely\r\n", false},
    };
    const QMimeDatabase database;
    for (const Case& c : cases) {
        WriteWholeFile(home_ / c.Name, c.Content);
        EXPECT_EQ(database.mimeTypeForFile(QString::fromStdString((home_ / c.Name).string())).name() == kFormulaType,
                  c.Formula)
            << c.Name;
    }
}

TEST_F(Installation, TheInstalledEditorFindsItsFilesAndSpeaksTheUsersLanguage)
{
    struct Case {
        const char* Locale;
        const char* StoredLanguage;
        const char* Language;
        const char* HelpPage;
        const char* LanguageList = "";  // LANGUAGE
    };
    // A null StoredLanguage means no settings file. A stored H wins over an English locale, and
    // the list "en:hu" wins over the Hungarian one. German falls back to E, while the plain C
    // locale gives H.
    const Case cases[] = {
        {"en_US.UTF-8", nullptr, "E", "formula-editor.en.html"},
        {"de_DE.UTF-8", nullptr, "E", "formula-editor.en.html"},
        {"hu_HU.UTF-8", nullptr, "H", "formula-editor.html"},
        {"C", nullptr, "H", "formula-editor.html"},
        {"en_US.UTF-8", "H", "H", "formula-editor.html"},
        {"hu_HU.UTF-8", nullptr, "E", "formula-editor.en.html", "en:hu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Locale) + " LANGUAGE=" + c.LanguageList);
        // All cases share one home. Without this the H stored for the fifth case would still be
        // there for the sixth, which expects E.
        fs::remove_all(home_ / "etc-xdg");
        if (c.StoredLanguage) {
            // RunInstalled points XDG_CONFIG_DIRS at etc-xdg, so this is a setting for the whole
            // system, not one in the user's own .config folder.
            fs::create_directories(home_ / "etc-xdg/Software/Nimbrosa");
            WriteWholeFile(home_ / "etc-xdg/Software/Nimbrosa/Tovira.ini",
                           std::string("[General]\nLanguageID=sz:") + c.StoredLanguage + "\n");
        }
        const ProcessRun run = RunInstalled("formula-editor", {}, c.Locale,
                                            {{"FORMULA_EDITOR_REPORT_STARTUP", "1"}, {"LANGUAGE", c.LanguageList}});

        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        // The full path under the prefix is compared, so a library found in the build or source
        // folder would fail.
        EXPECT_THAT(run.Out, HasSubstr("sign library: " + OwnFile("LIB/Alap.Tlb").string() + ", "));
        // The comma and space before the zero keep a count such as 120 from matching.
        EXPECT_THAT(run.Out, testing::Not(HasSubstr(", 0 signs")));
        EXPECT_THAT(run.Out, HasSubstr("help page: " + OwnFile(c.HelpPage).string() + "\n"));
        EXPECT_THAT(run.Out, HasSubstr(std::string("language: ") + c.Language + "\n"));
        EXPECT_FALSE(fs::exists(home_ / "Documents/Formulas"))
            << "made for the first file saved there, not at the start";
    }
}

TEST_F(Installation, TheInstalledFormulatoolWorksFarFromTheBuild)
{
    // RunInstalled starts the program in home_, which is why the bare name is enough below.
    fs::copy_file(DATA_DIR "/examples/summa.frm", home_ / "summa.frm");

    const ProcessRun info = RunInstalled("formulatool", {"info", "summa.frm"});
    EXPECT_EQ(info.ExitCode, 0) << info.Err;
    EXPECT_THAT(info.Out, HasSubstr("\"items\""));

    const ProcessRun help = RunInstalled("formula-editor", {"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_THAT(help.Out, HasSubstr("usage: formula-editor"));
}

// bash-completion finds the completion in the installation by the command's name, as it does in
// /usr/share, and completes commands, options, their values and each place's kind of file.
TEST_F(Installation, BashCompletesTheCommandsOptionsAndFileKinds)
{
    constexpr const char* kBashCompletion = "/usr/share/bash-completion/bash_completion";
    if (!fs::exists(kBashCompletion))
        GTEST_SKIP() << "bash-completion is not installed (scripts/install-packages.sh installs it)";
    // Completion goes by the names, so the files can be empty. There is one of each kind, and
    // notes.txt should turn up only where any file fits.
    for (const char* file : {"a.frm", "b.png", "c.svg", "d.pdf", "e.bmp", "lib.tlb", "notes.txt"})
        WriteWholeFile(home_ / file, "");
    fs::create_directory(home_ / "sub");
    struct Case {
        const char* Line;  // up to the cursor
        const char* Offered;
    };
    // A space at the end starts a new, empty word, and without it the last word is still being
    // typed: "no" becomes "normalize". Offers are in byte order with one space between them, and
    // an empty string means that nothing is offered.
    const Case cases[] = {
        {"formulatool ", "--help --version export info normalize tex thumbnail"},
        {"formulatool no", "normalize"},
        {"formulatool export --m", "--mode"},
        {"formulatool thumbnail -", "--help --library -s"},
        {"formulatool export --mode ", "auto bw color"},
        {"formulatool tex --fonts ", "cm times"},
        {"formulatool tex --format ", "bmp frm pdf png svg"},
        {"formulatool export --library ", "lib.tlb sub"},
        {"formulatool export --out-dir ", "sub"},
        {"formulatool export --scale ", ""},
        {"formulatool info ", "a.frm b.png c.svg d.pdf sub"},
        {"formulatool normalize a.frm ", "a.frm sub"},
        {"formulatool export a.frm ", "b.png c.svg d.pdf e.bmp sub"},
        {"formulatool export --mode bw --transparent a.frm ", "b.png c.svg d.pdf e.bmp sub"},
        {"formulatool export --out-dir sub a.frm ", "a.frm b.png c.svg d.pdf sub"},
        {"formulatool thumbnail -s 64 a.frm ", "b.png sub"},
        {"formulatool tex ", ""},
        {"formulatool tex x ", "a.frm b.png c.svg d.pdf e.bmp sub"},
        {"formulatool tex --out-dir sub ", "a.frm b.png c.svg d.pdf e.bmp lib.tlb notes.txt sub"},
    };
    // each line completed as readline would: its words, the cursor at its end
    std::vector<std::string> args = {"-c", std::string("source ") + kBashCompletion + R"(
        __load_completion formulatool || exit 3
        complete -p formulatool
        for COMP_LINE in "$@"; do
            read -ra COMP_WORDS <<<"$COMP_LINE"
            [[ $COMP_LINE == *' ' ]] && COMP_WORDS+=('')
            COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_POINT=${#COMP_LINE} COMPREPLY=()
            _formulatool formulatool "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
            printf '%s
' "${COMPREPLY[@]}" | sort | paste -s -d ' '
        done)",
                                     "bash"};
    // After -c and the script, "bash" fills $0, so these become "$@". Each case is one argument
    // and keeps its spaces, including the last one that the script tests for.
    for (const Case& c : cases)
        args.push_back(c.Line);
    const std::string home = home_.string(), bin = Installed(INSTALL_BINDIR).string(),
                      share = Installed(INSTALL_DATADIR).string();
    // Completion is looked for below XDG_DATA_DIRS, here the installation's share folder. LC_ALL=C
    // fixes the order that sort gives, which the expected offers rely on.
    const ProcessRun run = RunProgram("/bin/bash", args, [&] {
        ::setenv("PATH", (bin + ":/usr/bin:/bin").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", share.c_str(), 1);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("LC_ALL", "C", 1);
        if (::chdir(home.c_str()) != 0)
            std::_Exit(126);
    });
    // The script exits with 3 when no completion for formulatool could be loaded.
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    std::istringstream lines(run.Out);
    std::string line;
    // The first line comes from "complete -p", before the loop over the cases.
    std::getline(lines, line);
    EXPECT_EQ(line, "complete -F _formulatool formulatool");
    for (const Case& c : cases) {
        // Output and cases are matched by order alone. A case without offers still prints an empty
        // line, so the ones after it stay in step.
        std::getline(lines, line);
        EXPECT_EQ(line, c.Offered) << c.Line;
    }
}

// A file manager runs the thumbnailer's command with the size, the file and the picture to write.
TEST_F(Installation, TheThumbnailerCommandDrawsAFormula)
{
    const std::string entry = ReadWholeFile(Installed(INSTALL_DATADIR "/thumbnailers/formula-editor.thumbnailer"));
    EXPECT_THAT(entry, HasSubstr(std::string("\nMimeType=") + kFormulaType + ";\n"));
    std::smatch exec;
    // The captured part leaves out the program's name, because RunInstalled supplies the installed
    // path itself.
    ASSERT_TRUE(std::regex_search(entry, exec, std::regex("\nExec=formulatool ([^\n]*)\n"))) << entry;
    fs::copy_file(DATA_DIR "/examples/summa.frm", home_ / "summa.frm");
    const std::map<std::string, std::string> fields = {
        {"%s", "128"}, {"%i", (home_ / "summa.frm").string()}, {"%o", (home_ / "summa.png").string()}};
    std::vector<std::string> args;
    std::istringstream words(exec[1].str());
    // Only a word that is a field as a whole is replaced: "-s %s" becomes "-s" and "128".
    // Splitting comes first, so a space in the home path does not break an argument.
    for (std::string word; words >> word;)
        args.push_back(fields.contains(word) ? fields.at(word) : word);

    const ProcessRun run = RunInstalled("formulatool", args);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const auto [width, height] = PngSize(home_ / "summa.png");
    EXPECT_GT(width, 0);
    // The size asked for is a limit for the longer side, so a wide formula may be much lower than
    // 128.
    EXPECT_LE(std::max(width, height), 128);
}

}  // namespace
