/*
 * Derives a locale from the language identifier and loads Qt's own texts for a locale. The C
 * locale, which an unknown identifier gives, is turned down before any file is looked for.
 */
#include "editor/qt_translations.h"

#include "support/lang_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QLocale TextsLocale()
{
    const QString id = LanguageID();
    // Without a language file the built-in texts are shown, whatever the identifier says.
    if (!LanguageFileLoaded() || id.compare(QLatin1String("H"), Qt::CaseInsensitive) == 0)
        return QLocale(QLocale::Hungarian, QLocale::Hungary);
    if (id.compare(QLatin1String("E"), Qt::CaseInsensitive) == 0)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(id);
}

bool InstallQtTranslations(QTranslator& translator, const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return false;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // load tries names from specific to general, such as qtbase_de_AT before qtbase_de; only a
    // loaded translator is installed.
    return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder) &&
           QCoreApplication::installTranslator(&translator);
}
