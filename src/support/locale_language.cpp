/*
 * Takes the message locale from the environment and maps its name to one of two language
 * identifiers; neither function keeps state.
 */
#include "support/locale_language.h"

#include <QRegularExpression>

QString MessagesLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

QString LanguageIdOfLocale(const QString& localeName)
{
    // "hu_HU.UTF-8@euro" names the language "hu"; "C.UTF-8" is the C locale.
    const QString language = localeName.section(QRegularExpression(QStringLiteral("[_.@]")), 0, 0);
    // An empty name, which MessagesLocaleName gives when nothing is set, also selects the built-in
    // texts. The comparison is case-sensitive.
    const bool builtIn = language.isEmpty() || language == QLatin1String("hu") || language == QLatin1String("C") ||
                         language == QLatin1String("POSIX");
    return builtIn ? QStringLiteral("H") : QStringLiteral("E");
}
