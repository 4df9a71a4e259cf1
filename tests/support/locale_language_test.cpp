#include "support/locale_language.h"

#include "common/locale_variables.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguageIdOfLocale, HungarianAndNoLanguageKeepTheBuiltInTextsEveryOtherLanguageIsEnglish)
{
    const std::pair<const char*, const char*> cases[] = {
        {"hu_HU.UTF-8", "H"}, {"hu_HU", "H"},       {"hu", "H"},          {"hu_HU@euro", "H"}, {"C", "H"},
        {"C.UTF-8", "H"},     {"C.utf8", "H"},      {"POSIX", "H"},       {"", "H"},           {"en_US.UTF-8", "E"},
        {"en_GB", "E"},       {"de_DE.UTF-8", "E"}, {"hr_HR.UTF-8", "E"}, {"sk_SK@euro", "E"}, {"hun", "E"},
    };
    for (const auto& [locale, expected] : cases)
        EXPECT_EQ(LanguageIdOfLocale(locale), expected) << locale;
}

TEST(MessagesLocaleName, TheFirstVariableSetAndNotEmptyNamesTheLocale)
{
    struct Case {
        const char* All;
        const char* Messages;
        const char* Lang;
        const char* Expected;
    };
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
