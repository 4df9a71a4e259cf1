/*
 * Exercises a settings store whose keys are ini files: which key paths open, how typed values come
 * through the file, which folder answers for a scope and how failed writes show. The fixture holds
 * temporary config folders, and some tests point XDG_CONFIG_HOME or XDG_CONFIG_DIRS elsewhere to
 * steer the search. Values are checked by opening the key anew after the writer has flushed or
 * gone out of scope, so what is compared comes from the file.
 */
#include "platform/settings_store.h"

#include "common/temp_config_dirs.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr const char* kKey = "Software\\Nimbrosa\\Tovira\\Formula";

class SettingsStore : public testing::Test {
protected:
    // Returns void because ASSERT_TRUE needs it: a failed assertion leaves this function only, and
    // the calling test runs on. The QFile closes on return, so the bytes are in place before a
    // store opens the key.
    static void WriteFile(const QString& fileName, const QByteArray& content)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(fileName).path()));
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A key file written by hand, as a user editing it would.
    void WriteUserKey(const QByteArray& content)
    {
        WriteFile(dirs_.UserFolder() + "/Software/Nimbrosa/Tovira/Formula.ini", "[General]\n" + content);
    }

    // Opens the key anew on each call, so a test sees the files as they are at that moment, and
    // moves the store out to the caller.
    static TSettingsStore Reopen(SettingsScope scope = SettingsScope::User)
    {
        auto store = TSettingsStore::OpenForReading(scope, kKey);
        EXPECT_TRUE(store);
        return std::move(*store);
    }

    TempConfigDirs dirs_;
};

TEST_F(SettingsStore, AMissingKeyIsNotOpenedForReadingAndIsCreatedForWriting)
{
    // Has to come before the open for writing, which creates the key.
    EXPECT_FALSE(TSettingsStore::OpenForReading(SettingsScope::User, kKey));
    // The store is a temporary that is gone at the end of the statement with no value written;
    // opening alone must leave the file behind.
    ASSERT_TRUE(TSettingsStore::OpenForWriting(SettingsScope::User, kKey));

    EXPECT_TRUE(QFileInfo(dirs_.UserFolder() + "/Software/Nimbrosa/Tovira/Formula.ini").isFile());
    const auto store = TSettingsStore::OpenForReading(SettingsScope::User, kKey);
    ASSERT_TRUE(store);
    // The key exists but the value does not, and nullopt keeps that apart from a stored 0.
    EXPECT_EQ(store->ReadInteger("Sheet_Width"), std::nullopt);
}

TEST_F(SettingsStore, AKeyWithOnlySubkeysExistsAndAParentPathNamesTheSameKey)
{
    // Only the deepest key is created; its parents exist just as the path leading to it.
    ASSERT_TRUE(TSettingsStore::OpenForWriting(SettingsScope::User, kKey));

    EXPECT_TRUE(TSettingsStore::OpenForReading(SettingsScope::User, "Software\\Nimbrosa\\Tovira"));
    EXPECT_TRUE(TSettingsStore::OpenForReading(SettingsScope::User, "Software\\Nimbrosa\\Tovira\\"));
    // One character more than an existing key: a match by prefix would wrongly find it.
    EXPECT_FALSE(TSettingsStore::OpenForReading(SettingsScope::User, "Software\\Nimbrosa\\Tovira2"));
}

TEST_F(SettingsStore, PathsThatNameNoKeyAreRefused)
{
    // Keys become folders and files, so a ".." part would climb out of the config folder and a "/"
    // would slip in a level of its own. A lone backslash has only empty parts.
    for (const char* path : {"", "\\", "Software\\..\\..\\x", "Software\\.", "a/b"}) {
        EXPECT_FALSE(TSettingsStore::OpenForWriting(SettingsScope::User, path)) << path;
        EXPECT_FALSE(TSettingsStore::OpenForReading(SettingsScope::User, path)) << path;
    }
}

TEST_F(SettingsStore, ValuesKeepTheirTypesThroughTheFile)
{
    const int32_t integers[] = {0, 1, -1, 300, INT32_MIN, INT32_MAX};
    // Each text holds something an ini file may treat specially: outer blanks, a trailing
    // backslash, commas, quotes, comment signs, line breaks, a section header, or the store's own
    // "sz:" mark. All must come back byte for byte, the empty one as "" and not as missing.
    const std::string strings[] = {
        "",         " padded ",         "C:\\Prog\\",        "0,1,-1,-1", "\"quoted\"", "a;b#c=d", "@Variant(x)",
        "sz:inner", "line\nbreak\rend", "\xC5\x91r\xC3\xBC", "[General]",
    };
    {
        auto store = TSettingsStore::OpenForWriting(SettingsScope::User, kKey);
        ASSERT_TRUE(store);
        for (int32_t value : integers)
            store->WriteInteger("Int" + std::to_string(value), value);
        for (size_t i = 0; i < std::size(strings); ++i)
            store->WriteString("Text" + std::to_string(i), strings[i]);
        store->WriteBool("On", true);
        store->WriteBool("Off", false);
        // Flushed inside the block so that a failure is seen here; the block then ends the writer
        // before the reader opens.
        ASSERT_TRUE(store->Flush());
    }
    const TSettingsStore store = Reopen();
    for (int32_t value : integers) {
        EXPECT_EQ(store.ReadInteger("Int" + std::to_string(value)), value);
        // Types do not convert into each other: a stored integer is no string, and below a stored
        // string is no integer, not even "0,1,-1,-1".
        EXPECT_EQ(store.ReadString("Int" + std::to_string(value)), std::nullopt);
    }
    for (size_t i = 0; i < std::size(strings); ++i) {
        EXPECT_EQ(store.ReadString("Text" + std::to_string(i)), strings[i]);
        EXPECT_EQ(store.ReadInteger("Text" + std::to_string(i)), std::nullopt);
    }
    // Booleans are stored as the integers 1 and 0, so both readers accept them.
    EXPECT_EQ(store.ReadInteger("On"), 1);
    EXPECT_EQ(store.ReadInteger("Off"), 0);
    EXPECT_EQ(store.ReadBool("On"), true);
    EXPECT_EQ(store.ReadBool("Off"), false);
}

TEST_F(SettingsStore, HandWrittenValuesReadOnlyWithAValidType)
{
    // A value needs its type mark: "dword:" with one to eight hex digits, or "sz:" with text.
    // 0000012C is 256 + 2 * 16 + 12 = 300, and ffffffff fills all 32 bits, which reads as -1.
    WriteUserKey(
        "Plain=300\n"
        "Hex=dword:0000012C\n"
        "Short=dword:7\n"
        "AllBits=dword:ffffffff\n"
        "NineDigits=dword:000000001\n"
        "Prefixed=dword:0x12\n"
        "Signed=dword:-1\n"
        "NoDigits=dword:\n"
        "Empty=sz:\n"
        "List=sz:a,b\n"
        "Upper=SZ:x\n"
        "Nonzero=dword:5\n");
    const TSettingsStore store = Reopen();

    EXPECT_EQ(store.ReadInteger("Hex"), 300);
    EXPECT_EQ(store.ReadInteger("Short"), 7);
    EXPECT_EQ(store.ReadInteger("AllBits"), -1);
    EXPECT_EQ(store.ReadString("Empty"), "");
    EXPECT_EQ(store.ReadBool("Nonzero"), true);
    // NineDigits would be just 1, but its length alone rules it out; the others lack the mark or
    // the digits, or carry a prefix or sign.
    for (const char* name : {"Plain", "NineDigits", "Prefixed", "Signed", "NoDigits", "Missing"})
        EXPECT_EQ(store.ReadInteger(name), std::nullopt) << name;
    // The mark is case-sensitive, so "SZ:" fails, and a bare comma spoils a handwritten string,
    // though the store's own writing keeps commas.
    for (const char* name : {"Plain", "List", "Upper", "Missing"})
        EXPECT_EQ(store.ReadString(name), std::nullopt) << name;
}

TEST_F(SettingsStore, ScopesAreSeparateAndSystemFoldersAreSearchedInOrder)
{
    const QString first = dirs_.SystemFolder() + "/first";
    const QString second = dirs_.SystemFolder() + "/second";
    // The folder named first wins. At the start only the second holds the key, so the search must
    // go on past a folder without it.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(first + ":" + second));
    WriteFile(second + "/Software/Nimbrosa/Tovira/Formula.ini", "[General]\nId=sz:second\n");

    EXPECT_FALSE(TSettingsStore::OpenForReading(SettingsScope::User, kKey));
    EXPECT_EQ(Reopen(SettingsScope::System).ReadString("Id"), "second");

    WriteFile(first + "/Software/Nimbrosa/Tovira/Formula.ini", "[General]\nId=sz:first\n");
    EXPECT_EQ(Reopen(SettingsScope::System).ReadString("Id"), "first");

    {
        // No Flush here: letting the store go must be enough to save the value. It must also land
        // where the search looks first, or "first" would still be read.
        auto store = TSettingsStore::OpenForWriting(SettingsScope::System, kKey);
        ASSERT_TRUE(store);
        store->WriteString("Id", "written");
    }
    EXPECT_EQ(Reopen(SettingsScope::System).ReadString("Id"), "written");
    EXPECT_FALSE(TSettingsStore::OpenForReading(SettingsScope::User, kKey));
}

TEST_F(SettingsStore, WritesThatCannotBeStoredAreReported)
{
    // A plain file stands where the config folder should be, so no folder can be made below it.
    WriteFile(dirs_.UserFolder() + "/blocked", "a file where a folder must go");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dirs_.UserFolder() + "/blocked"));
    EXPECT_FALSE(TSettingsStore::OpenForWriting(SettingsScope::User, kKey));

    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dirs_.UserFolder()));
    {
        auto store = TSettingsStore::OpenForWriting(SettingsScope::User, kKey);
        ASSERT_TRUE(store);
        store->WriteInteger("Kept", 1);
        ASSERT_TRUE(store->Flush());
        // The earlier Flush succeeded, so the failure of the next one is due to this name alone.
        store->WriteInteger("Bad/Name", 2);
        EXPECT_FALSE(store->Flush());
    }
    // A store opened for reading takes the call but reports the failure at Flush, and the file
    // keeps its 1.
    TSettingsStore reader = Reopen();
    reader.WriteInteger("Kept", 3);
    EXPECT_FALSE(reader.Flush());
    EXPECT_EQ(Reopen().ReadInteger("Kept"), 1);
    EXPECT_EQ(Reopen().ReadInteger("Bad/Name"), std::nullopt);
}

}  // namespace
