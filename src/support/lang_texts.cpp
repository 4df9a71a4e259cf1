/*
 * Keeps one process-wide language state and answers text lookups from it. InitLanguage records the
 * program folder, picks an identifier from the settings or the locale, and hands it to
 * LoadLanguage, which finds the file, decodes it and replaces the table. LangText then searches
 * that table line by line and falls back on the caller's built-in text. The folder has to be known
 * before a file is looked for, and the table has to be filled before its character set can be
 * read.
 */
#include "support/lang_texts.h"

#include "platform/code_page_text.h"
#include "platform/cp1250.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "platform/text_lines.h"
#include "platform/windows_charset.h"
#include "support/integer_text.h"
#include "support/locale_language.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

constexpr const char* kInitialSettingsKey = "Software\\Nimbrosa\\Tovira\\";
constexpr const char* kFallbackSettingsKey = "Software\\Nimbrosa\\Tovira2";
constexpr int kCentralEuropeanCharset = 238;
constexpr int kCentralEuropeanCodePage = 1250;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The initial values here are also what ResetLanguageState restores.
struct LanguageState {
    QStringList Table;
    QString Id = QStringLiteral("H");
    int Charset = 0;
    bool FileLoaded = false;
    std::string Key = kInitialSettingsKey;
    QString ProgramFolder;
};

LanguageState& State()
{
    static LanguageState state;
    return state;
}

QString FromUtf8(std::string_view line) { return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())); }

QString FromCp1250(std::string_view line)
{
    QString text;
    text.reserve(static_cast<qsizetype>(line.size()));
    for (char byte : line)
        text += QChar(static_cast<char16_t>(Cp1250ToUnicode(static_cast<unsigned char>(byte))));
    return text;
}

QStringList SortedTable(const TextLines& lines, QString (*decode)(std::string_view))
{
    QStringList table;
    table.reserve(static_cast<qsizetype>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i)
        table << decode(lines[i]);
    // Whole lines are compared, not just keys, so of two lines with one key the lower text comes
    // first and LangText uses it: "5=a" wins over "5=b" whatever their order in the file. Lines
    // equal but for letter case keep the file's order.
    std::stable_sort(table.begin(), table.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return table;
}

// The "CharSet" of the loaded table; 238 when it has none or it is no integer.
int CharsetOfTable()
{
    // The lookup goes through LangText, so the table being asked about must already be in the
    // state.
    const QString builtIn = QString::number(kCentralEuropeanCharset);
    return ParseIntegerText(LangText(QStringLiteral("CharSet"), builtIn).toStdString())
        .value_or(kCentralEuropeanCharset);
}

std::optional<QString> FindLanguageFile(const QString& id)
{
    const QString name = QStringLiteral("Tovira2_") + id + QStringLiteral(".lng");
    // The name is appended directly, so the folder must end in "/". A file in the program folder
    // itself wins over one in "Program/".
    for (const QString& folder : {State().ProgramFolder, State().ProgramFolder + QStringLiteral("Program/")}) {
        if (QFileInfo(folder + name).isFile())
            return folder + name;
    }
    return std::nullopt;
}

// Without a stored identifier the user's locale and LANGUAGE choose: English only when its file is there.
QString LanguageOfLocale()
{
    // With LANGUAGE "en:hu" and no file for "E", the loop passes over "E" and returns "H", which
    // needs no file because its texts are built in.
    for (const QString& id : WantedLanguageIds(MessagesLocaleName(), qEnvironmentVariable("LANGUAGE"))) {
        if (id == QLatin1String("H") || FindLanguageFile(id))
            return id;
    }
    return QStringLiteral("H");
}

}  // namespace

QString LangText(const QString& key, const QString& builtIn)
{
    QString text = builtIn;
    for (const QString& line : State().Table) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0 && QStringView(line).left(equals).compare(key, Qt::CaseInsensitive) == 0) {
            // A line with nothing after its "=" keeps the built-in text, and the search still ends
            // there. Lines without "=" match no key.
            if (equals + 1 < line.size())
                text = line.mid(equals + 1);
            break;
        }
    }
    text.replace(u'|', u'\r');
    return text;
}

QString StripAmpersands(const QString& text)
{
    QString result;
    result.reserve(text.size());
    // Of a run of ampersands only the last is dropped: "&File" gives "File" and "A&&B" gives
    // "A&B".
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&' || (i + 1 < text.size() && text[i + 1] == u'&'))
            result += text[i];
    }
    return result;
}

void InitLanguage(const QString& programFolder)
{
    LanguageState& state = State();
    // Set first, because both LanguageOfLocale and LoadLanguage search this folder.
    state.ProgramFolder = programFolder;
    auto store = TSettingsStore::OpenForReading(SettingsScope::System, state.Key);
    // The fallback is tried only when the first key cannot be opened. A key that opens without a
    // "LanguageID" leads to the locale instead, and if neither opens the state keeps its key.
    if (!store) {
        store = TSettingsStore::OpenForReading(SettingsScope::System, kFallbackSettingsKey);
        if (store)
            state.Key = kFallbackSettingsKey;
    }
    const auto stored = store ? store->ReadString("LanguageID") : std::nullopt;
    LoadLanguage(stored ? QString::fromStdString(*stored) : LanguageOfLocale());
}

void LoadLanguage(const QString& id)
{
    LanguageState& state = State();
    // Stored before the search, so LanguageID names the requested language even when no file is
    // loaded.
    state.Id = id;
    const auto fileName = FindLanguageFile(id);
    if (!fileName)
        return;
    std::error_code error;
    auto bytes = ReadFileBytes(QFile::encodeName(*fileName).toStdString(), error);
    if (!bytes)
        return;
    // The mark is cut off before the lines are split, or it would become part of the first line's
    // key.
    const bool utf8 = bytes->starts_with(kUtf8ByteOrderMark);
    if (utf8)
        bytes->erase(0, kUtf8ByteOrderMark.size());
    // The character set is read from the file itself: its line is plain ASCII in every code page.
    state.Table = SortedTable(TextLines::FromBytes(*bytes), utf8 ? FromUtf8 : FromCp1250);
    state.FileLoaded = true;
    state.Charset = CharsetOfTable();
    // A set without a code page of its own, or one the C library cannot convert, stays Central European.
    const int codePage = CodePageOfCharset(state.Charset).value_or(kCentralEuropeanCodePage);
    if (utf8 || codePage == kCentralEuropeanCodePage)
        return;
    // This second decoding replaces the provisional one from code page 1250 only when the
    // conversion succeeds.
    if (std::optional<std::string> text = CodePageTextToUtf8(codePage, *bytes))
        state.Table = SortedTable(TextLines::FromBytes(std::move(*text)), FromUtf8);
}

QString LanguageID() { return State().Id; }

bool LanguageFileLoaded() { return State().FileLoaded; }

int LangCharset() { return State().Charset; }

std::string SettingsKey() { return State().Key; }

// Takes effect on the language only when called before InitLanguage, which may itself replace the
// key with the fallback.
void SetSettingsKey(const std::string& key) { State().Key = key; }

// The program folder is cleared too, so InitLanguage has to run again before LoadLanguage can
// search there.
void ResetLanguageState() { State() = LanguageState{}; }
