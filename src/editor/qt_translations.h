#pragma once

#include <QLocale>

class QTranslator;

// The language of the window's texts: the built-in ones are Hungarian; a language file's is
// the one its identifier names, "H" for Hungarian, "E" for English or a locale name such as
// "de" or "sk_SK".
// An identifier of neither kind names no language Qt knows (QLocale::C).
QLocale TextsLocale();

// Loads Qt's own texts (file dialog labels, standard buttons, the context menus of text
// fields) for the locale into translator and installs it in the application, which must
// outlive neither. False when Qt has no texts for that language: its own English remain.
bool InstallQtTranslations(QTranslator& translator, const QLocale& locale);
