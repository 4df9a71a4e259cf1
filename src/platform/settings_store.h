#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The user's own settings, or the machine-wide ones an installation provides.
enum class SettingsScope { User, System };

// A key of typed values, addressed by a registry-style path such as
// "Software\Nimbrosa\Tovira\Formula". Each key is one INI file named by its path below a
// config folder: <folder>/Software/Nimbrosa/Tovira/Formula.ini. The user scope's folder is
// the XDG config home; the system scope's are the XDG config dirs, searched in order when
// reading, the first one written to. Path components keep their case.
//
// Values keep their type in the file, as the registry does: "dword:0000012c" for a 32-bit
// integer (hexadecimal, as .reg files write it) and "sz:text" for a string. A value of another
// type, or one written by hand without its type, reads as absent.
class TSettingsStore {
public:
    // An existing key: its file, or a folder of subkeys. None when it does not exist or the
    // path names no key (empty, or a component that is "." or ".." or holds a "/").
    static std::optional<TSettingsStore> OpenForReading(SettingsScope scope, std::string_view keyPath);
    // The key, created when missing; none when it cannot be created.
    static std::optional<TSettingsStore> OpenForWriting(SettingsScope scope, std::string_view keyPath);

    TSettingsStore(TSettingsStore&&) noexcept;
    TSettingsStore& operator=(TSettingsStore&&) noexcept;
    ~TSettingsStore();

    // Value names are plain: a name that is empty or holds "/" or "\" is never found.
    std::optional<int32_t> ReadInteger(std::string_view name) const;
    std::optional<std::string> ReadString(std::string_view name) const;
    // Booleans are integers: 0 is false, any other number true.
    std::optional<bool> ReadBool(std::string_view name) const;

    // Writes are collected and reach the file at Flush, or when the store is destroyed.
    void WriteInteger(std::string_view name, int32_t value);
    void WriteString(std::string_view name, std::string_view value);
    void WriteBool(std::string_view name, bool value);
    // True when every value written so far is in the file. Writing to a store opened for
    // reading, or under a name that is not plain, stores nothing and makes this false.
    bool Flush();

private:
    struct Impl;
    explicit TSettingsStore(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};
