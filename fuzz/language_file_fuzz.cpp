// Reads any bytes as the language file and looks texts up in it: the lookups must keep their
// contract whatever the file holds.
#include "fuzz_checks.h"
#include "support/lang_texts.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The program folder the language file is read from: made once, filled per input, removed at
// exit; never destroyed, so that the removal can still name it.
const std::string& ProgramFolder()
{
    static const std::string* const folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "language_file_fuzz.XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        auto* made = new std::string(pattern + "/");
        InitLanguage(QString::fromStdString(*made));
        std::atexit([] { std::filesystem::remove_all(ProgramFolder()); });
        return made;
    }();
    return *folder;
}

// A fresh file each time: rewriting a truncated one makes ext4 flush it to the disk on close.
void WriteLanguageFile(const uint8_t* data, size_t size)
{
    const std::string path = ProgramFolder() + "Tovira2_H.lng";
    std::remove(path.c_str());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Check(file != nullptr);
    Check(size == 0 || std::fwrite(data, 1, size, file) == size);
    Check(std::fclose(file) == 0);
}

QString WithoutAmpersands(QString text) { return text.remove(u'&'); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteLanguageFile(data, size);
    LoadLanguage(QStringLiteral("H"));
    for (const char* key : {"CharSet", "2000", "2100", "2162", "101"})
        Check(!LangText(QString::fromLatin1(key), QStringLiteral("a|b")).contains(u'|'));
    // no line's key holds "=", so this one always falls back on its built-in text
    Check(LangText(QStringLiteral("no=key"), QStringLiteral("a|b")) == QStringLiteral("a\rb"));

    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString stripped = StripAmpersands(input);
    Check(stripped.size() <= input.size());
    Check(WithoutAmpersands(stripped) == WithoutAmpersands(input));
    return 0;
}
