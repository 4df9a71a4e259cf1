/*
 * Checks the decoding of text in a numbered code page to UTF-8, including bytes that stand for no
 * character.
 */
#include "platform/code_page_text.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePageText, DecodesToUtf8AndReplacesWhatThePageCannotHold)
{
    struct Case {
        int CodePage;
        std::string_view Bytes;
        std::string_view Utf8;
    };
    // In page 932 the byte 83 opens a two-byte character. Cut off by the text's end or a carriage
    // return it becomes one U+FFFD, and the line break after it survives.
    const Case cases[] = {
        {1251, "\xD4\xE0\xE9\xEB", "Файл"},
        // pages with combining marks hold the last letter back until the text ends
        {1255, "\xF9\xEC\xE5\xED", "שלום"},
        {1258, "a\xD0", "aĐ"},
        {932, "\x83\x74", "フ"},
        {932, "a\x83", "a\uFFFD"},
        {932, "\x83\r\n", "\uFFFD\r\n"},
        {1252, "a\x81z", "a\uFFFDz"},
        {1253, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodePageTextToUtf8(c.CodePage, c.Bytes), c.Utf8) << c.CodePage << " " << c.Bytes;
}

TEST(CodePageText, APageTheCLibraryDoesNotKnowGivesNothing)
{
    // No value at all, unlike the empty text that empty input gives.
    EXPECT_EQ(CodePageTextToUtf8(99999, "abc"), std::nullopt);
}

}  // namespace
