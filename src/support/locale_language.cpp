/*
 * Works out from environment variables and locale names which language identifiers to try, in
 * order. Names are first cut down to their language part, and that part is then mapped to "H" or
 * "E".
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

namespace {

// "hu_HU.UTF-8@euro" names the language "hu"; "C.UTF-8" is the C locale.
QString LanguageOf(const QString& localeName)
{
    return localeName.section(QRegularExpression(QStringLiteral("[_.@]")), 0, 0);
}

bool NamesNoLanguage(const QString& language)
{
    // The comparison is case-sensitive, as it is for "hu" and "en".
    return language.isEmpty() || language == QLatin1String("C") || language == QLatin1String("POSIX");
}

}  // namespace

QString LanguageIdOfLocale(const QString& localeName)
{
    const QString language = LanguageOf(localeName);
    const bool builtIn = NamesNoLanguage(language) || language == QLatin1String("hu");
    return builtIn ? QStringLiteral("H") : QStringLiteral("E");
}

QStringList WantedLanguageIds(const QString& localeName, const QString& languageList)
{
    QStringList ids;
    if (!NamesNoLanguage(LanguageOf(localeName))) {
        for (const QString& entry : languageList.split(u':', Qt::SkipEmptyParts)) {
            const QString language = LanguageOf(entry);
            // Other languages are skipped here, as LanguageIdOfLocale would turn them into "E":
            // locale "de_DE.UTF-8" with the list "fr:hu" gives "H", "E".
            if (language == QLatin1String("hu") || language == QLatin1String("en"))
                ids.append(LanguageIdOfLocale(language));
        }
    }
    // Added last in every case, so the result is never empty, though it may repeat an identifier.
    ids.append(LanguageIdOfLocale(localeName));
    return ids;
}
