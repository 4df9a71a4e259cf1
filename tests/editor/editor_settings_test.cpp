/*
 * Checks how the formula editor's settings and window placement pass through the stored settings
 * key, in both directions. Some tests write a whole settings structure and read it back; others
 * put raw values into the store through UserKey and look at what the reader makes of them. Values
 * that are absent, of another type or out of range must come back as defaults. The program folder
 * matters only on reading, where the default paths are built from it. The history of TeX lines is
 * also tested in memory, before any storing.
 */
#include "editor/editor_settings.h"

#include "common/temp_config_dirs.h"
#include "editor/window_placement.h"
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kKey = "Software\\Nimbrosa\\Tovira\\Formula";

class EditorSettings : public testing::Test {
protected:
    // Opens the same key that the settings functions use, so a test can plant or inspect single
    // values by name. The caller owns the returned store; where it is used as a temporary, it is
    // gone by the end of that statement, before the settings are read.
    static TSettingsStore UserKey()
    {
        auto store = TSettingsStore::OpenForWriting(SettingsScope::User, kKey);
        EXPECT_TRUE(store);
        return std::move(*store);
    }

    // The trailing slash matters, since the folder names are appended to it: /opt/formula/ gives
    // /opt/formula/LIB/.
    const QString program_ = QStringLiteral("/opt/formula/");
    TempConfigDirs dirs_;
};

TEST_F(EditorSettings, WithoutAKeyEveryValueHasItsDefault)
{
    const TEditorSettings s = ReadEditorSettings(kKey, program_);

    EXPECT_EQ(s.SheetWidth, 300);
    EXPECT_EQ(s.SheetHeight, 300);
    EXPECT_TRUE(s.SheetAutosize);
    EXPECT_TRUE(s.GridVisible);
    EXPECT_FALSE(s.SnapToGrid);
    EXPECT_EQ(s.GridX, 10);
    EXPECT_EQ(s.GridY, 10);
    EXPECT_EQ(s.GridMode, 0);
    // The value has three states: true, false and not set. An absent entry must stay not set and
    // not turn into false, which is a stored choice of its own.
    EXPECT_EQ(s.ExactPixels, std::nullopt) << "the screen decides until the user does";
    EXPECT_FALSE(s.AutoExport);
    EXPECT_EQ(s.ExportMode, -1);
    EXPECT_EQ(s.ExportScale, 1);
    EXPECT_FALSE(s.ExportTransparent);
    EXPECT_EQ(s.ExportType, "") << "no export yet";
    EXPECT_EQ(s.PathFormula, "/opt/formula/FORMULA/");
    EXPECT_EQ(s.PathLibrary, "/opt/formula/LIB/");
    EXPECT_EQ(s.PathExport, "/opt/formula/FORMULA/");
    EXPECT_TRUE(s.UseDefPath);
    EXPECT_EQ(s.LastFolder, "") << "no file used yet";
    EXPECT_TRUE(s.ConfirmDel);
    EXPECT_TRUE(s.ConfirmOwrFrm);
    EXPECT_TRUE(s.ConfirmOwrBmp);
    EXPECT_EQ(s.SignEditor, "");
    EXPECT_EQ(s.TexPointSize, 12);
    EXPECT_TRUE(s.TexDisplay);
    EXPECT_FALSE(s.TexFonts);
    EXPECT_TRUE(s.TexHistory.empty());
    EXPECT_EQ(ReadFormBounds(kKey), kDefaultPlacementText);
}

TEST_F(EditorSettings, WrittenValuesReadBackWithTheirTypes)
{
    // Wherever the test above checks a default, the value here differs from it, so a setting
    // dropped in writing or reading shows up in the comparison.
    TEditorSettings written;
    written.SheetWidth = 640;
    written.SheetHeight = 0;
    written.SheetAutosize = false;
    written.GridVisible = false;
    written.SnapToGrid = true;
    written.GridX = 7;
    written.GridY = 13;
    written.GridMode = 1;
    written.ExactPixels = false;
    written.AutoExport = true;
    written.ExportMode = 1;
    written.ExportScale = 3;
    written.ExportTransparent = true;
    written.ExportType = "svg";
    written.PathFormula = "/home/user/formulas/";
    written.PathLibrary = "/srv/lib/";
    written.PathExport = "/tmp/";
    written.UseDefPath = false;
    written.LastFolder = "/home/user/Letöltések/";
    written.ConfirmDel = false;
    written.ConfirmOwrFrm = false;
    written.ConfirmOwrBmp = false;
    written.SignEditor = "/usr/bin/sign-editor --keep";
    written.TexPointSize = 24;
    written.TexDisplay = false;
    written.TexFonts = true;
    // Quotes, semicolons, backslashes, a hash sign, accented letters and an entry of one blank
    // must all survive storing unchanged.
    written.TexHistory = {"\\frac{a}{b}; x=\\sqrt[3]{y}", "\\text{őz} # \"q\"", " "};
    written.RecentFiles = {"/home/user/képlet 1.frm", "/tmp/a.frm"};
    ASSERT_TRUE(WriteEditorSettings(kKey, written));

    EXPECT_EQ(ReadEditorSettings(kKey, program_), written);
    // The round trip alone would pass if writer and reader agreed on a wrong name, so the stored
    // names and types are checked directly. Switches are kept as the integers 0 and 1, and list
    // entries are numbered from 1, which makes Tex_History2 the second line.
    const TSettingsStore store = UserKey();
    EXPECT_EQ(store.ReadInteger("Grid_Visible"), 0);
    EXPECT_EQ(store.ReadInteger("SnapToGrid"), 1);
    EXPECT_EQ(store.ReadInteger("Sheet_Width"), 640);
    EXPECT_EQ(store.ReadInteger("Exact_Pixels"), 0);
    EXPECT_EQ(store.ReadString("PathLibrary"), "/srv/lib/");
    EXPECT_EQ(store.ReadString("SignEditor"), "/usr/bin/sign-editor --keep");
    EXPECT_EQ(store.ReadInteger("Tex_Size"), 24);
    EXPECT_EQ(store.ReadInteger("Export_Scale"), 3);
    EXPECT_EQ(store.ReadBool("Export_Transparent"), true);
    EXPECT_EQ(store.ReadString("Export_Type"), "svg");
    EXPECT_EQ(store.ReadString("Last_Folder"), "/home/user/Letöltések/");
    EXPECT_EQ(store.ReadString("Tex_History2"), "\\text{őz} # \"q\"");
    EXPECT_EQ(store.ReadString("Recent_File1"), "/home/user/képlet 1.frm");
}

// A list cleared or shortened does not read back the entries it held before.
TEST_F(EditorSettings, AListWrittenShorterReadsBackAsWritten)
{
    TEditorSettings settings;
    settings.RecentFiles = {"/a.frm", "/b.frm", "/c.frm"};
    ASSERT_TRUE(WriteEditorSettings(kKey, settings));
    // The list shrinks from three entries to one and then to none. An entry left over from the
    // longer list, such as the second or third, would otherwise be read back as current.
    for (const std::vector<std::string>& shorter : {std::vector<std::string>{"/c.frm"}, std::vector<std::string>{}}) {
        settings.RecentFiles = shorter;
        ASSERT_TRUE(WriteEditorSettings(kKey, settings));
        EXPECT_EQ(ReadEditorSettings(kKey, program_).RecentFiles, shorter);
    }
}

// The newest line first, each line once, and no more than the list holds, whatever was stored.
TEST_F(EditorSettings, TheTexHistoryKeepsTheLastTwentyDifferentLines)
{
    std::vector<std::string> history;
    // Twenty-five lines go into a list of twenty, so the oldest five, x_1 to x_5, drop off and x_6
    // is left at the end.
    for (int i = 1; i <= 25; ++i)
        RememberTexLine(history, "x_" + std::to_string(i));
    ASSERT_EQ(history.size(), kTexHistoryLength);
    EXPECT_EQ(history.front(), "x_25");
    EXPECT_EQ(history.back(), "x_6");
    // x_10 is already in the list, so it moves to the front instead of being added: the length
    // stays the same and x_25 becomes second.
    RememberTexLine(history, "x_10");
    EXPECT_EQ(history.size(), kTexHistoryLength);
    EXPECT_EQ(history[0], "x_10");
    EXPECT_EQ(history[1], "x_25");
    EXPECT_EQ(std::count(history.begin(), history.end(), "x_10"), 1);

    {
        // These entries bypass RememberTexLine. The reader limits their number but does not merge
        // repeats, so thirty equal lines read back as twenty.
        TSettingsStore store = UserKey();
        for (int i = 1; i <= 30; ++i)
            store.WriteString("Tex_History" + std::to_string(i), "y");
    }
    EXPECT_EQ(ReadEditorSettings(kKey, program_).TexHistory.size(), kTexHistoryLength);

    UserKey().WriteString("Tex_History1", "a \\\\\n b");
    EXPECT_EQ(ReadEditorSettings(kKey, program_).TexHistory.front(), "a \\\\\n b") << "an entry of several lines";
}

TEST_F(EditorSettings, StoredFoldersCountUpToTheirLastSeparator)
{
    struct Case {
        const char* Stored;
        const char* Read;
    };
    // Backslashes become slashes and whatever follows the last separator is cut off: D:\Lib reads
    // as D:/, because Lib could be a file name. A text without a separator reads as empty, not as
    // the default library folder.
    const Case cases[] = {
        {"D:\\Work\\Formulas\\", "D:/Work/Formulas/"}, {"D:\\Lib", "D:/"}, {"/home/user/lib", "/home/user/"},
        {"/home/user/lib/", "/home/user/lib/"},        {"no folder", ""},
    };
    for (const Case& c : cases) {
        UserKey().WriteString("PathLibrary", c.Stored);
        EXPECT_EQ(ReadEditorSettings(kKey, program_).PathLibrary, c.Read) << c.Stored;
    }
}

TEST_F(EditorSettings, AStoredFormulaFolderLeavesTheExportFolderAtItsDefault)
{
    // The two folders share a default, but the export default comes from the program folder and
    // does not follow a stored formula folder.
    UserKey().WriteString("PathFormula", "D:\\Work\\Formulas\\");

    const TEditorSettings s = ReadEditorSettings(kKey, program_);
    EXPECT_EQ(s.PathFormula, "D:/Work/Formulas/");
    EXPECT_EQ(s.PathExport, "/opt/formula/FORMULA/");
}

TEST_F(EditorSettings, ValuesOfAnotherTypeReadAsTheirDefaults)
{
    {
        // A number stored as text is not converted: Sheet_Width reads as its default of 300, not
        // 500. The block ends the store's life before the settings are read.
        TSettingsStore store = UserKey();
        store.WriteString("Sheet_Width", "500");
        store.WriteString("Grid_Visible", "0");
        store.WriteInteger("PathFormula", 1);
        store.WriteInteger("Form_Bounds", 1);
    }
    EXPECT_EQ(ReadEditorSettings(kKey, program_), DefaultEditorSettings(program_));
    EXPECT_EQ(ReadFormBounds(kKey), kDefaultPlacementText);
}

TEST_F(EditorSettings, APictureScaleOutsideOneToFourReadsAsOne)
{
    // A scale out of range is not moved to the nearest limit: 5 reads as 1, not 4. The limit of 4
    // itself is still accepted.
    for (const int stored : {0, -2, 5, 96}) {
        UserKey().WriteInteger("Export_Scale", stored);
        EXPECT_EQ(ReadEditorSettings(kKey, program_).ExportScale, 1) << stored;
    }
    UserKey().WriteInteger("Export_Scale", 4);
    EXPECT_EQ(ReadEditorSettings(kKey, program_).ExportScale, 4);
}

TEST_F(EditorSettings, ThePlacementTextIsStoredAsWritten)
{
    ASSERT_TRUE(WriteFormBounds(kKey, "0,3,-1,-1,-1,-1,10,10,500,400"));
    EXPECT_EQ(ReadFormBounds(kKey), "0,3,-1,-1,-1,-1,10,10,500,400");
    // The placement shares the key with the settings but is read separately, so storing it must
    // leave the other values at their defaults.
    EXPECT_EQ(ReadEditorSettings(kKey, program_), DefaultEditorSettings(program_));
}

TEST_F(EditorSettings, AKeyThatCannotBeCreatedStoresNothing)
{
    // Linux lets no folder be created under /proc, even by root, so opening the key for writing
    // must fail. The variable is set after dirs_ has been constructed, which makes this the folder
    // in force for both writes.
    qputenv("XDG_CONFIG_HOME", "/proc/no-settings-here");

    EXPECT_FALSE(WriteEditorSettings(kKey, DefaultEditorSettings(program_)));
    EXPECT_FALSE(WriteFormBounds(kKey, std::string(kDefaultPlacementText)));
}

}  // namespace
