#pragma once

#include <QString>
#include <QStringList>

// The locale that names the language of the user's messages: LC_ALL, else LC_MESSAGES, else
// LANG, the first one set and not empty; empty when none is.
QString MessagesLocaleName();

// The language identifier a locale asks for when the settings name none: "H", the built-in
// Hungarian texts, for a Hungarian locale and for the C or POSIX locale (which chooses no
// language), "E" for English in every other one.
QString LanguageIdOfLocale(const QString& localeName);

// The language identifiers the user asks for, most wanted first, as gettext reads them: the
// entries of the list in LANGUAGE ("en:hu") that name a language of ours ("E", "H"), unless the
// locale is C or POSIX, which chooses no language; then the one of the locale itself.
QStringList WantedLanguageIds(const QString& localeName, const QString& languageList);
