/*
 * Keeps typed values in INI files through QSettings. Opening turns the key path into a relative
 * file path, picks a config folder by scope, and records whether the store may write. Reads and
 * writes go through ReadTagged and WriteTagged, which check the name and take off or put on the
 * type tag. A refused write is remembered and reported by Flush together with QSettings' own
 * status.
 */
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace {

const QString kIntegerTag = QStringLiteral("dword:");
const QString kStringTag = QStringLiteral("sz:");

QStringList SystemConfigFolders()
{
    QStringList folders;
    // Entries that are not absolute paths are ignored, as the XDG base directory rules ask. When
    // none remains, the standard default below is used.
    for (const QString& folder : qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            folders << folder;
    }
    if (folders.isEmpty())
        folders << QStringLiteral("/etc/xdg");
    return folders;
}

QStringList ConfigFolders(SettingsScope scope)
{
    if (scope == SettingsScope::User)
        return {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
    return SystemConfigFolders();
}

// "Software\Nimbrosa\Tovira\" gives "Software/Nimbrosa/Tovira"; empty when it names no key.
QString RelativeKeyPath(std::string_view keyPath)
{
    // Empty parts are dropped, so leading, trailing and doubled backslashes make no difference.
    const QStringList parts =
        QString::fromUtf8(keyPath.data(), static_cast<qsizetype>(keyPath.size())).split(u'\\', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        // One such part refuses the whole path: "..", or a "/" inside a part, could lead out of
        // the config folder.
        if (part == u"." || part == u".." || part.contains(u'/') || part.contains(QChar(0)))
            return {};
    }
    return parts.join(u'/');
}

// A key that has only subkeys has a folder but no file of its own, and still counts as existing.
bool KeyExistsAt(const QString& base)
{
    return QFileInfo(base + QStringLiteral(".ini")).isFile() || QFileInfo(base).isDir();
}

// Opens the file for appending, which creates it and proves it writable without changing it.
bool CreateKeyFile(const QString& fileName)
{
    if (!QDir().mkpath(QFileInfo(fileName).path()))
        return false;
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
}

// QSettings reads a slash in a name as a group separator, so such a name would address a value in
// another section.
std::optional<QString> PlainName(std::string_view name)
{
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos)
        return std::nullopt;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::optional<int32_t> ParseDword(QStringView digits)
{
    // Eight hexadecimal digits fill 32 bits exactly, so the sum below cannot overflow.
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    uint32_t value = 0;
    for (QChar c : digits) {
        // The position in the string is the digit's value: "c" or "C" is found at 12.
        const int digit = QStringLiteral("0123456789abcdef").indexOf(c, 0, Qt::CaseInsensitive);
        if (digit < 0)
            return std::nullopt;
        // "0000012c" builds up 1, 18, 300.
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    // The upper half of the range stands for negative numbers: "ffffffff" is -1.
    return static_cast<int32_t>(value);
}

}  // namespace

struct TSettingsStore::Impl {
    Impl(const QString& fileName, bool writable) : Settings(fileName, QSettings::IniFormat), Writable(writable) {}

    std::optional<QString> ReadTagged(std::string_view name, const QString& tag) const
    {
        const auto key = PlainName(name);
        if (!key)
            return std::nullopt;
        const QVariant value = Settings.value(*key);
        // A missing value is not a string, and QSettings reads an unquoted text with commas as a
        // list; both count as absent.
        if (value.typeId() != QMetaType::QString)
            return std::nullopt;
        const QString text = value.toString();
        if (!text.startsWith(tag))
            return std::nullopt;
        return text.mid(tag.size());
    }

    void WriteTagged(std::string_view name, const QString& typedText)
    {
        const auto key = PlainName(name);
        if (!Writable || !key) {
            // Nothing resets this flag, so after one refused write every later Flush returns
            // false, even if other values were stored.
            Failed = true;
            return;
        }
        Settings.setValue(*key, typedText);
    }

    QSettings Settings;
    bool Writable;
    bool Failed = false;
};

TSettingsStore::TSettingsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// The moves and the destructor are defined here because unique_ptr needs the complete Impl to
// delete it. A moved-from store holds no Impl and must not be read, written or flushed.
TSettingsStore::TSettingsStore(TSettingsStore&&) noexcept = default;
TSettingsStore& TSettingsStore::operator=(TSettingsStore&&) noexcept = default;
TSettingsStore::~TSettingsStore() = default;

std::optional<TSettingsStore> TSettingsStore::OpenForReading(SettingsScope scope, std::string_view keyPath)
{
    const QString relative = RelativeKeyPath(keyPath);
    if (relative.isEmpty())
        return std::nullopt;
    // The first folder that has the key supplies all its values; later folders are not consulted
    // for names missing there.
    for (const QString& folder : ConfigFolders(scope)) {
        const QString base = folder + u'/' + relative;
        // When only the subkey folder exists, the store opens on a file that is not there, and its
        // reads find nothing.
        if (KeyExistsAt(base))
            return TSettingsStore(std::make_unique<Impl>(base + QStringLiteral(".ini"), false));
    }
    return std::nullopt;
}

std::optional<TSettingsStore> TSettingsStore::OpenForWriting(SettingsScope scope, std::string_view keyPath)
{
    const QString relative = RelativeKeyPath(keyPath);
    // value(0) gives an empty string for an empty list, which the next test refuses along with an
    // unknown location.
    const QString folder = ConfigFolders(scope).value(0);
    if (relative.isEmpty() || folder.isEmpty())
        return std::nullopt;
    const QString fileName = folder + u'/' + relative + QStringLiteral(".ini");
    if (!CreateKeyFile(fileName))
        return std::nullopt;
    return TSettingsStore(std::make_unique<Impl>(fileName, true));
}

std::optional<int32_t> TSettingsStore::ReadInteger(std::string_view name) const
{
    const auto digits = impl_->ReadTagged(name, kIntegerTag);
    // Text after the tag that is not one to eight hexadecimal digits reads as absent.
    return digits ? ParseDword(*digits) : std::nullopt;
}

std::optional<std::string> TSettingsStore::ReadString(std::string_view name) const
{
    const auto text = impl_->ReadTagged(name, kStringTag);
    return text ? std::optional(text->toStdString()) : std::nullopt;
}

std::optional<bool> TSettingsStore::ReadBool(std::string_view name) const
{
    const auto value = ReadInteger(name);
    return value ? std::optional(*value != 0) : std::nullopt;
}

void TSettingsStore::WriteInteger(std::string_view name, int32_t value)
{
    // The cast to unsigned keeps a minus sign out of the file: -1 is written as "ffffffff" and 300
    // as "0000012c", always eight digits.
    impl_->WriteTagged(name, kIntegerTag + QStringLiteral("%1").arg(static_cast<uint32_t>(value), 8, 16, QChar(u'0')));
}

void TSettingsStore::WriteString(std::string_view name, std::string_view value)
{
    impl_->WriteTagged(name, kStringTag + QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

void TSettingsStore::WriteBool(std::string_view name, bool value) { WriteInteger(name, value ? 1 : 0); }

bool TSettingsStore::Flush()
{
    // The status is read after sync because sync is what writes the file and meets its errors.
    impl_->Settings.sync();
    return !impl_->Failed && impl_->Settings.status() == QSettings::NoError;
}
