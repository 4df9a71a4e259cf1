#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <optional>
#include <utility>

// Sets the locale variables and LANGUAGE, which choose the language of messages, and puts the earlier ones back
// when it goes, so a test never depends on the locale it is run in.
class LocaleVariables {
public:
    LocaleVariables(const char* all, const char* messages, const char* lang, const char* language = nullptr)
    {
        for (size_t i = 0; i < kNames.size(); ++i) {
            if (qEnvironmentVariableIsSet(kNames[i]))
                saved_[i] = qgetenv(kNames[i]);
        }
        Set(all, messages, lang, language);
    }
    ~LocaleVariables()
    {
        for (size_t i = 0; i < kNames.size(); ++i)
            Put(kNames[i], saved_[i] ? saved_[i]->constData() : nullptr);
    }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

    // nullptr unsets a variable.
    void Set(const char* all, const char* messages, const char* lang, const char* language = nullptr)
    {
        Put("LC_ALL", all);
        Put("LC_MESSAGES", messages);
        Put("LANG", lang);
        Put("LANGUAGE", language);
    }

private:
    static constexpr std::array<const char*, 4> kNames = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

    static void Put(const char* name, const char* value)
    {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

    std::array<std::optional<QByteArray>, 4> saved_;
};
