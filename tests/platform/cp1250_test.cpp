/*
 * Checks the conversion between bytes of code page 1250 and Unicode in both directions, first for
 * single characters and then for whole texts turned into UTF-8.
 */
#include "platform/cp1250.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp1250, MapsBytesToTheirCharacters)
{
    struct Case {
        unsigned char Byte;
        char32_t Unicode;
    };
    const Case cases[] = {
        {0x00, 0x0000},
        {'A', U'A'},
        {0x7F, 0x007F},
        {0x80, 0x20AC},
        {0x8A, 0x0160},
        {0xA0, 0x00A0},
        {0xE1, 0x00E1},
        {0xF5, 0x0151},
        {0xFB, 0x0171},
        {0xDB, 0x0170},
        {0xFF, 0x02D9},
        // the bytes the code page leaves undefined
        {0x81, 0x0081},
        {0x83, 0x0083},
        {0x88, 0x0088},
        {0x90, 0x0090},
        {0x98, 0x0098},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cp1250ToUnicode(c.Byte), c.Unicode) << std::hex << int{c.Byte};
}

// This needs the undefined bytes too: 0x81 becomes U+0081 and must return as 0x81, so no two bytes
// may share a character.
TEST(Cp1250, EveryByteSurvivesATripThroughUnicode)
{
    for (int byte = 0; byte < 256; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        EXPECT_EQ(UnicodeToCp1250(Cp1250ToUnicode(b)), b) << std::hex << byte;
    }
}

// U+0080 has no byte, although byte 0x80 exists, because that byte stands for the euro sign,
// U+20AC.
TEST(Cp1250, CharactersOutsideThePageHaveNoByte)
{
    for (char32_t c : {char32_t{0x80}, char32_t{0x84}, U'\u00E0', U'\u00F1', U'\u4E2D', U'\U0001F600'})
        EXPECT_EQ(UnicodeToCp1250(c), std::nullopt) << std::hex << static_cast<uint32_t>(c);
}

TEST(Cp1250, ConvertsTextToUtf8)
{
    EXPECT_EQ(Cp1250ToUtf8(""), "");
    EXPECT_EQ(Cp1250ToUtf8("abc"), "abc");
    EXPECT_EQ(Cp1250ToUtf8("\xF5"), "\xC5\x91");
    EXPECT_EQ(Cp1250ToUtf8("\xE1rv\xEDzt\xFBr\xF5"), "\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91");
    EXPECT_EQ(Cp1250ToUtf8("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(Cp1250ToUtf8("\x81\x98"), "\xC2\x81\xC2\x98");
    // The length is given so that the zero byte stays inside the text, and the conversion must not
    // stop at it.
    EXPECT_EQ(Cp1250ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
