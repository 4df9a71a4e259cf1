/*
 * Checks how built-in texts give way to those of a language file, how its bytes are decoded and
 * how the language is chosen. A test writes settings and language files into temporary folders,
 * calls InitLanguage with the program folder, then asks what came of it. The language state
 * outlives a test, so the fixture resets it before and after, and loops that load files reset it
 * between cases too.
 */
#include "support/lang_texts.h"

#include "common/locale_variables.h"
#include "common/temp_config_dirs.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

constexpr const char* kInitialKey = "Software\\Nimbrosa\\Tovira\\";
constexpr const char* kFallbackKey = "Software\\Nimbrosa\\Tovira2";

class LangTexts : public testing::Test {
protected:
    void SetUp() override { ResetLanguageState(); }
    void TearDown() override { ResetLanguageState(); }

    QString ProgramFolder() const { return program_.path() + '/'; }

    // The name may hold a subfolder, which mkpath creates first. A failed ASSERT leaves just this
    // helper; the test goes on with the failure recorded.
    void WriteLanguageFile(const QString& relativeName, const QByteArray& bytes)
    {
        const QString name = ProgramFolder() + relativeName;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(name).path()));
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static void WriteSystemLanguageId(const char* key, const char* id)
    {
        auto store = TSettingsStore::OpenForWriting(SettingsScope::System, key);
        ASSERT_TRUE(store);
        store->WriteString("LanguageID", id);
        ASSERT_TRUE(store->Flush());
    }

    // Writes the file of language H, which InitLanguage settles on when no language is stored and
    // no English file exists, whatever the machine's locale.
    void LoadFile(const QByteArray& bytes)
    {
        WriteLanguageFile("Tovira2_H.lng", bytes);
        InitLanguage(ProgramFolder());
    }

    TempConfigDirs config_;
    QTemporaryDir program_;
};

TEST_F(LangTexts, WithoutALanguageFileTheBuiltInTextsServe)
{
    // The charset is 0 when no file was loaded, against 238 for a file that names none. The bar
    // becomes a carriage return in built-in texts as well.
    InitLanguage(ProgramFolder());

    EXPECT_EQ(LangText("112", "Kívánja felülírni?"), "Kívánja felülírni?");
    EXPECT_EQ(LangText("2000", "A|B"), "A\rB");
    EXPECT_EQ(LanguageID(), "H");
    EXPECT_EQ(LangCharset(), 0);
    EXPECT_EQ(SettingsKey(), kInitialKey);
}

TEST_F(LangTexts, LooksTextsUpByKey)
{
    // CR LF, a lone LF, a lone CR and the end of the file each close a text. A key runs up to the
    // first equals sign with its spaces kept, so "101 = x" is found under "101 " with the text "
    // x".
    LoadFile(
        "mb_ok=OK\r\n"
        "117=\r\n"
        "2000=A|B\r\n"
        "101 = x\r\n"
        "no equals sign\r\n"
        "2001=b\r\n"
        "2001=a\r\n"
        "2002=z\r\n"
        "2002=\r\n"
        "2003=Second\r\n"
        "2003=first\r\n"
        "2004= spaced \r\n"
        "2005=a=b\r\n"
        "2006=lf\n"
        "2007=cr\r"
        "2008=last line without a break");
    struct Case {
        const char* Key;
        const char* BuiltIn;
        const char* Expected;
    };
    // An empty text counts as none, so 117 falls back to the built-in one, and so does 2002, whose
    // empty line sorts before "z". For 2003 "first" beats "Second", so sorting ignores case; by
    // plain byte values the capital S would come first.
    const Case cases[] = {
        {"MB_OK", "-", "OK"},
        {"117", "built in", "built in"},
        {"2000", "-", "A\rB"},
        {"101", "-", "-"},
        {"101 ", "-", " x"},
        {"no equals sign", "-", "-"},
        // of several lines with one key, the first after sorting wins
        {"2001", "-", "a"},
        {"2002", "-", "-"},
        {"2003", "-", "first"},
        {"2004", "-", " spaced "},
        {"2005", "-", "a=b"},
        {"2006", "-", "lf"},
        {"2007", "-", "cr"},
        {"2008", "-", "last line without a break"},
        {"missing", "x|y", "x\ry"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LangText(c.Key, c.BuiltIn), c.Expected) << c.Key;
    EXPECT_EQ(LangCharset(), 238);
}

TEST_F(LangTexts, TheCharacterSetChoosesTheCodePage)
{
    struct Case {
        QByteArray File;
        QString Text;
        int Charset;
    };
    // CharSet applies although its line follows the text, and a missing or unreadable number means
    // 238. After a UTF-8 byte order mark the text is read as UTF-8, while LangCharset still
    // reports the file's 0. That literal is split because the hex escape would swallow the digits
    // of 2000.
    const Case cases[] = {
        {"2000=\xF5\x8C\r\nCharSet=238", "őŚ", 238},
        {"2000=\xF5\x8C\r\nCharSet=0", "õŒ", 0},
        {"2000=\xF5\x8C\r\ncharset=204", "хЊ", 204},
        // the symbol set has no code page of its own
        {"2000=\xF5\x8C\r\nCharSet=2", "őŚ", 2},
        {"2000=\xF5\x8C", "őŚ", 238},
        {"2000=\xF5\x8C\r\nCharSet=abc", "őŚ", 238},
        {"\xEF\xBB\xBF"
         "2000=\xC5\x91\xC5\x9A\r\nCharSet=0",
         "őŚ", 0},
    };
    for (const Case& c : cases) {
        ResetLanguageState();
        LoadFile(c.File);
        EXPECT_EQ(LangText("2000", "-"), c.Text) << c.File.toStdString();
        EXPECT_EQ(LangCharset(), c.Charset) << c.File.toStdString();
    }
}

TEST_F(LangTexts, EveryCharacterSetIsReadInItsWindowsCodePage)
{
    struct Case {
        int Charset;
        QByteArray Text;
        QString Expected;
    };
    const Case cases[] = {
        {161, "\xC1\xEB\xF6\xE1", "Αλφα"},
        {204, "\xD4\xE0\xE9\xEB", "Файл"},
        {162, "\xF0\xFD\xFE", "ğış"},
        {186, "\xE0\xE8", "ąč"},
        {177, "\xF9\xEC\xE5\xED", "שלום"},
        {178, "\xE3\xE1\xDD", "ملف"},
        {163, "\xD0\xF5\xFD", "Đơư"},
        {222, "\xE4\xB7\xC2", "ไทย"},
        // the second byte of "ポ" is "|", which must not become a line break
        {128, "\x83\x74\x83\x40\x83\x43\x83\x8B\x83\x7C", "ファイルポ"},
        {129, "\xC6\xC4\xC0\xCF", "파일"},
        {130, "\xD0\x65\x8B\x69", "한글"},
        {134, "\xCE\xC4\xBC\xFE", "文件"},
        {136, "\xC0\xC9\xAE\xD7", "檔案"},
        {0, "\x80\x8C\x9F\xF5", "€ŒŸõ"},
    };
    for (const Case& c : cases) {
        ResetLanguageState();
        // The line for 2001 directly follows the text, so a decoder that took the line end for
        // part of a double-byte character would fail there.
        LoadFile("CharSet=" + QByteArray::number(c.Charset) + "\r\n2000=" + c.Text + "\r\n2001=b");
        EXPECT_EQ(LangText("2000", "-"), c.Expected) << c.Charset;
        EXPECT_EQ(LangText("2001", "-"), "b") << c.Charset;
        EXPECT_EQ(LangCharset(), c.Charset);
    }
}

TEST_F(LangTexts, BytesThatAreNoCharacterOfTheCodePageShowAsReplacementCharacters)
{
    // 0x81 is undefined in code page 1252; a Shift JIS lead byte needs a second byte
    const std::pair<QByteArray, QString> cases[] = {
        {"CharSet=0\r\n2000=a\x81z\r\n", "a\uFFFDz"},
        {"2000=a\x83\r\nCharSet=128", "a\uFFFD"},
        {"CharSet=128\r\n2000=a\x83", "a\uFFFD"},
    };
    // A lead byte without its second gives one replacement character and leaves the line break
    // alone: in the second case CharSet=128 on the next line is still found.
    for (const auto& [file, expected] : cases) {
        ResetLanguageState();
        LoadFile(file);
        EXPECT_EQ(LangText("2000", "-"), expected) << file.toStdString();
    }
}

TEST_F(LangTexts, TheFileIsLookedForInTheProgramFolderThenInItsProgramSubfolder)
{
    WriteSystemLanguageId(kInitialKey, "E");
    WriteLanguageFile("Program/Tovira2_E.lng", "2000=sub");
    InitLanguage(ProgramFolder());
    EXPECT_EQ(LanguageID(), "E");
    EXPECT_EQ(LangText("2000", "-"), "sub");

    WriteLanguageFile("Tovira2_E.lng", "2000=main");
    // Reads the files again although E is already the current language; now both exist, and the
    // one in the program folder wins.
    LoadLanguage("E");
    EXPECT_EQ(LangText("2000", "-"), "main");
}

TEST_F(LangTexts, ALanguageWithoutAFileKeepsTheTextsLoadedBefore)
{
    LoadFile("2000=kept\r\nCharSet=0");
    // No file exists for X: the id changes, but the texts and the charset stay those of H.
    LoadLanguage("X");

    EXPECT_EQ(LanguageID(), "X");
    EXPECT_EQ(LangText("2000", "-"), "kept");
    EXPECT_EQ(LangCharset(), 0);
}

TEST_F(LangTexts, TheSecondInstallationKeyServesWhenTheFirstIsMissing)
{
    WriteSystemLanguageId(kFallbackKey, "E");
    WriteLanguageFile("Tovira2_E.lng", "2000=English");
    InitLanguage(ProgramFolder());

    EXPECT_EQ(LangText("2000", "-"), "English");
    EXPECT_EQ(SettingsKey(), kFallbackKey);
}

// A number under the first key competes with "E" under the second and "E" in the user scope. The
// first key settles the search by being there, its number names no language, and the user's value
// does not count, so H results.
TEST_F(LangTexts, TheFirstInstallationKeyWinsAndOnlyAStringNamesTheLanguage)
{
    {
        auto store = TSettingsStore::OpenForWriting(SettingsScope::System, kInitialKey);
        ASSERT_TRUE(store);
        store->WriteInteger("LanguageID", 5);
    }
    WriteSystemLanguageId(kFallbackKey, "E");
    auto user = TSettingsStore::OpenForWriting(SettingsScope::User, kInitialKey);
    ASSERT_TRUE(user);
    user->WriteString("LanguageID", "E");
    ASSERT_TRUE(user->Flush());

    InitLanguage(ProgramFolder());

    EXPECT_EQ(LanguageID(), "H");
    EXPECT_EQ(SettingsKey(), kInitialKey);
}

TEST_F(LangTexts, WithoutAStoredLanguageTheLocaleChoosesAndEnglishNeedsItsFile)
{
    struct Case {
        const char* Name;
        const char* Locale;
        const char* StoredId;
        bool EnglishFile;
        const char* Id;
        const char* Language = nullptr;
    };
    // A stored id beats both variables, and LANGUAGE beats the locale except in the C locale.
    // English is passed over when its file is missing, so "en:hu" then gives H.
    const Case cases[] = {
        {"an English locale", "en_US.UTF-8", nullptr, true, "E"},
        {"another language", "de_DE.UTF-8", nullptr, true, "E"},
        {"a Hungarian locale", "hu_HU.UTF-8", nullptr, true, "H"},
        {"the C locale", "C.UTF-8", nullptr, true, "H"},
        {"no English file", "en_US.UTF-8", nullptr, false, "H"},
        {"a stored Hungarian", "en_US.UTF-8", "H", true, "H"},
        {"a stored English", "hu_HU.UTF-8", "E", true, "E"},
        {"LANGUAGE before the locale", "hu_HU.UTF-8", nullptr, true, "E", "en:hu"},
        {"LANGUAGE's next one without the English file", "hu_HU.UTF-8", nullptr, false, "H", "en:hu"},
        {"LANGUAGE asking for Hungarian", "en_US.UTF-8", nullptr, true, "H", "hu"},
        {"LANGUAGE in the C locale", "C.UTF-8", nullptr, true, "H", "en"},
        {"LANGUAGE below a stored Hungarian", "hu_HU.UTF-8", "H", true, "H", "en"},
    };
    LocaleVariables variables(nullptr, nullptr, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetLanguageState();
        variables.Set(nullptr, nullptr, c.Locale, c.Language);
        // The folders last for the whole test, so the id stored by the case before must go;
        // otherwise the E of "a stored English" would also decide the next case. The English file
        // is removed below for the same reason.
        QFile::remove(config_.SystemFolder() + "/Software/Nimbrosa/Tovira.ini");
        if (c.StoredId)
            WriteSystemLanguageId(kInitialKey, c.StoredId);
        QFile::remove(ProgramFolder() + "Tovira2_E.lng");
        if (c.EnglishFile)
            WriteLanguageFile("Tovira2_E.lng", "2000=Formula Editor\r\nCharSet=0");

        InitLanguage(ProgramFolder());

        EXPECT_EQ(LanguageID(), c.Id);
        EXPECT_EQ(LangText("2000", "Képlet szerkesztő"), *c.Id == 'E' ? "Formula Editor" : "Képlet szerkesztő");
        EXPECT_EQ(LanguageFileLoaded(), *c.Id == 'E');
    }
}

TEST(StripAmpersands, KeepsAnAmpersandOnlyBeforeAnother)
{
    // An ampersand stays when another follows it and goes otherwise, so a run loses just its last
    // one: "&&&&" becomes "&&&", not the "&&" that pairing would give.
    const std::pair<QString, QString> cases[] = {
        {"OK", "OK"}, {"&Mégsem", "Mégsem"}, {"&&", "&"}, {"A&&B", "A&B"}, {"&&&&", "&&&"}, {"end&", "end"}, {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StripAmpersands(text), expected) << text.toStdString();
}

}  // namespace
