/*
 * Checks how a locale name and the LANGUAGE list become the ids H and E, and which environment
 * variable supplies the locale name.
 */
#include "support/locale_language.h"

#include "common/locale_variables.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguageIdOfLocale, HungarianAndNoLanguageKeepTheBuiltInTextsEveryOtherLanguageIsEnglish)
{
    // The language part is compared whole, without the encoding and the modifier: "hun" is not
    // "hu" and gives E.
    const std::pair<const char*, const char*> cases[] = {
        {"hu_HU.UTF-8", "H"}, {"hu_HU", "H"},       {"hu", "H"},          {"hu_HU@euro", "H"}, {"C", "H"},
        {"C.UTF-8", "H"},     {"C.utf8", "H"},      {"POSIX", "H"},       {"", "H"},           {"en_US.UTF-8", "E"},
        {"en_GB", "E"},       {"de_DE.UTF-8", "E"}, {"hr_HR.UTF-8", "E"}, {"sk_SK@euro", "E"}, {"hun", "E"},
    };
    for (const auto& [locale, expected] : cases)
        EXPECT_EQ(LanguageIdOfLocale(locale), expected) << locale;
}

// LANGUAGE lists languages by preference, as gettext reads it: ours among them come first,
// except in the C locale, which chooses no language and so leaves the built-in texts.
TEST(WantedLanguageIds, LanguageListsOursFirstOutsideTheCLocale)
{
    struct Case {
        const char* Locale;
        const char* Language;
        QStringList Ids;
    };
    // Ids from LANGUAGE come first, then the locale's own, with duplicates kept: "en:hu" under
    // hu_HU gives E, H and then H again. Languages other than ours and empty entries are skipped,
    // so "fr:de" adds nothing and leaves the E of de_DE.
    const Case cases[] = {
        {"hu_HU.UTF-8", "en:hu", {"E", "H", "H"}},
        {"hu_HU.UTF-8", "", {"H"}},
        {"en_US.UTF-8", "hu", {"H", "E"}},
        {"de_DE.UTF-8", "de:en_GB", {"E", "E"}},
        {"de_DE.UTF-8", "fr:de", {"E"}},
        {"en_US.UTF-8", "hu_HU.UTF-8::en", {"H", "E", "E"}},
        {"C", "en:hu", {"H"}},
        {"C.UTF-8", "en", {"H"}},
        {"POSIX", "en", {"H"}},
        {"", "en", {"H"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WantedLanguageIds(c.Locale, c.Language), c.Ids) << c.Locale << " " << c.Language;
}

TEST(MessagesLocaleName, TheFirstVariableSetAndNotEmptyNamesTheLocale)
{
    struct Case {
        const char* All;
        const char* Messages;
        const char* Lang;
        const char* Expected;
    };
    // An empty value counts as unset, so the search moves on to en_US in the third case; with
    // nothing set the name is empty.
    const Case cases[] = {
        {"de_DE", "hu_HU", "en_US", "de_DE"}, {nullptr, "hu_HU", "en_US", "hu_HU"}, {"", "", "en_US", "en_US"},
        {nullptr, nullptr, "C", "C"},         {nullptr, nullptr, nullptr, ""},
    };
    LocaleVariables variables(nullptr, nullptr, nullptr);
    for (const Case& c : cases) {
        variables.Set(c.All, c.Messages, c.Lang);
        EXPECT_EQ(MessagesLocaleName(), c.Expected) << c.Expected;
    }
}

}  // namespace
