#include "support/lang_texts.h"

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
    InitLanguage(ProgramFolder());

    EXPECT_EQ(LangText("112", "Kívánja felülírni?"), "Kívánja felülírni?");
    EXPECT_EQ(LangText("2000", "A|B"), "A\rB");
    EXPECT_EQ(LanguageID(), "H");
    EXPECT_EQ(LangCharset(), 0);
    EXPECT_EQ(SettingsKey(), kInitialKey);
}

TEST_F(LangTexts, LooksTextsUpByKey)
{
    LoadFile("mb_ok=OK\r\n"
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
    const Case cases[] = {
        {"2000=\xF5\x8C\r\nCharSet=238", "őŚ", 238},
        {"2000=\xF5\x8C\r\nCharSet=0", "õŒ", 0},
        {"2000=\xF5\x8C\r\ncharset=204", "őŚ", 204},
        {"2000=\xF5\x8C", "őŚ", 238},
        {"2000=\xF5\x8C\r\nCharSet=abc", "őŚ", 238},
        {"\xEF\xBB\xBF" "2000=\xC5\x91\xC5\x9A\r\nCharSet=0", "őŚ", 0},
    };
    for (const Case& c : cases) {
        ResetLanguageState();
        LoadFile(c.File);
        EXPECT_EQ(LangText("2000", "-"), c.Text) << c.File.toStdString();
        EXPECT_EQ(LangCharset(), c.Charset) << c.File.toStdString();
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
    LoadLanguage("E");
    EXPECT_EQ(LangText("2000", "-"), "main");
}

TEST_F(LangTexts, ALanguageWithoutAFileKeepsTheTextsLoadedBefore)
{
    LoadFile("2000=kept\r\nCharSet=0");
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

TEST(StripAmpersands, KeepsAnAmpersandOnlyBeforeAnother)
{
    const std::pair<QString, QString> cases[] = {
        {"OK", "OK"}, {"&Mégsem", "Mégsem"}, {"&&", "&"}, {"A&&B", "A&B"}, {"&&&&", "&&&"}, {"end&", "end"}, {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StripAmpersands(text), expected) << text.toStdString();
}

}  // namespace
