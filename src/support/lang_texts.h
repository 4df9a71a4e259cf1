#pragma once

#include <QString>

#include <string>

// Every text the user sees is looked up by key in the text table, which an optional language
// file fills once at start-up; the built-in Hungarian text serves when the table has none.
// These values are process-wide and are set before any window exists.

// The text for key, or builtIn when the table has no non-empty text for it (keys compare
// without regard to case); every "|" of the result becomes a carriage return.
// A key is a number from the range of the form that shows the text, written with its one built-in
// text wherever it is asked for; tests/support/text_keys_test.cpp holds the ranges and checks both.
QString LangText(const QString& key, const QString& builtIn);

// The text without accelerator markers: an "&" is kept only when another "&" follows it.
QString StripAmpersands(const QString& text);

// Reads the language identifier from the system settings under SettingsKey(), falling back
// on the key "Software\Nimbrosa\Tovira2" (which then becomes SettingsKey()) when that key
// does not exist, and loads its language file. Without a stored identifier the user's locale
// chooses (LanguageIdOfLocale), English only when its file is there. programFolder ends in "/".
void InitLanguage(const QString& programFolder);

// Loads "Tovira2_<id>.lng" from the program folder, else from its "Program/" subfolder.
// Its text is in the Windows code page of its "CharSet" (1250 for a set without one of its
// own), or UTF-8 when it begins with a byte order mark.
// Without either file, or when it cannot be read, the table and LangCharset() stay as they are.
void LoadLanguage(const QString& id);

// "H" unless the settings name another language.
QString LanguageID();

// A language file filled the text table.
bool LanguageFileLoaded();

// The font character set of the language file's "CharSet" (238 when missing or not an
// integer); 0 when no language file was loaded.
int LangCharset();

// The settings key path; "Software\Nimbrosa\Tovira\" at start.
std::string SettingsKey();
void SetSettingsKey(const std::string& key);

// Back to the state before start-up: no table, "H", character set 0, the initial key.
void ResetLanguageState();
