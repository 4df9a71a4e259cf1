/*
 * Checks the table between code page 1252 and Unicode in both directions, with the bytes that the
 * page leaves undefined mapped to the character of the same number.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, MapsBytesToTheirCharacters)
{
    struct Case {
        unsigned char Byte;
        char32_t Unicode;
    };
    const Case cases[] = {
        {'A', U'A'},    {0x7F, 0x007F}, {0x80, 0x20AC}, {0x83, 0x0192}, {0x8C, 0x0152}, {0x9F, 0x0178},
        {0xA0, 0x00A0}, {0xD5, 0x00D5}, {0xF5, 0x00F5}, {0xFF, 0x00FF},
        // the bytes the code page leaves undefined
        {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cp1252ToUnicode(c.Byte), c.Unicode) << std::hex << int{c.Byte};
}

TEST(Cp1252, EveryByteSurvivesATripThroughUnicode)
{
    // An int counter, since an unsigned char could not reach 256.
    for (int byte = 0; byte < 256; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode(b)), b) << std::hex << byte;
    }
    // The byte F5 is U+00F5 on this page; U+0151 belongs to page 1250.
    EXPECT_EQ(UnicodeToCp1252(U'\u0151'), std::nullopt);
}

}  // namespace
