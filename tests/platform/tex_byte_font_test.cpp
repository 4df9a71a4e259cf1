/*
 * Checks how the 128 positions of TeX's fonts are carried as bytes of a text and which character
 * of the font draws each byte. TexFontByte turns a position into a byte, TexByteFontCharacter
 * turns that byte into the font's character, and TexByteFontByte goes back; the tests run the
 * steps in that order.
 */
#include "platform/tex_byte_font.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(TexByteFont, NamesTeXsFontsWhateverTheirCase)
{
    for (const char* name : {"cmr10", "cmmi10", "cmsy10", "cmex10", "msam10", "msbm10", "eufm10", "rsfs10", "CMSY10"})
        EXPECT_TRUE(IsTexByteFont(name)) << name;
    // Near misses: the whole name must match, so a missing size, a trailing blank or a further
    // digit rules it out.
    for (const char* name : {"Times New Roman", "Symbol", "cmsy", "cmsy10 ", "cmsy100", "", "wasy10"})
        EXPECT_FALSE(IsTexByteFont(name)) << name;
}

TEST(TexByteFont, PositionsATextLineCannotHoldMoveAboveTheControls)
{
    struct Case {
        unsigned char Position;
        unsigned char Byte;
    };
    // Positions 0 to 9 become 0xA1 + position and 10 becomes 0xAC; from 11 to 32 it is 0xA3 +
    // position, so 20 gives 0xB7. The bytes 0xAB and 0xAD are skipped. Printable positions stay as
    // they are, and 127 follows at 0xC4.
    const Case cases[] = {{0, 0xA1},  {9, 0xAA}, {10, 0xAC}, {11, 0xAE}, {20, 0xB7},
                          {32, 0xC3}, {33, '!'}, {'A', 'A'}, {126, '~'}, {127, 0xC4}};
    for (const Case& c : cases)
        EXPECT_EQ(TexFontByte(c.Position), c.Byte) << "position " << int{c.Position};
}

// Every position has its own character, so no two positions draw one glyph.
TEST(TexByteFont, EachPositionDrawsACharacterOfItsOwn)
{
    for (const char* font : {"cmsy10", "cmr10", "cmex10"}) {
        std::set<char16_t> characters;
        for (int position = 0; position < 128; ++position) {
            const std::optional<char16_t> c =
                TexByteFontCharacter(font, TexFontByte(static_cast<unsigned char>(position)));
            // An assertion and not an expectation, as the next line dereferences the value.
            ASSERT_TRUE(c.has_value()) << font << " position " << position;
            characters.insert(*c);
        }
        EXPECT_EQ(characters.size(), 128u) << font;
    }
}

// Where the fonts' character maps hold the positions whose BaKoMa codes trouble a text.
TEST(TexByteFont, FindsTheCodesEachFontHoldsItsTroublesomePositionsAt)
{
    struct Case {
        const char* Font;
        unsigned char Byte;
        char16_t Character;
    };
    const Case cases[] = {
        {"cmsy10", 0xA1, 0xA1},  // position 0, not code page 1250's caron
        {"cmsy10", 0xAD, 0xAC},  // position 10 at its copy, not the soft hyphen that is never drawn
        {"cmsy10", 0xAC, 0xAC}, {"cmex10", 0xAD, 0xAD},   // cmex10 has no copy
        {"cmsy10", 0xB7, 0xB7}, {"cmr10", 0xB7, 0x2219},  // position 20
        {"cmsy10", 0xC4, 0xC4}, {"cmsy10", ' ', ' '},    {"cmsy10", 0xA0, 0xA0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TexByteFontCharacter(c.Font, c.Byte), c.Character) << c.Font << " byte " << int{c.Byte};
}

TEST(TexByteFont, BytesThatHoldNoPositionHaveNoCharacter)
{
    // 0xAB is the gap between positions 9 and 10, and 0xC5 the first byte after position 127.
    for (unsigned char byte : {0x00, 0x0A, 0x1F, 0x7F, 0x80, 0x9F, 0xAB, 0xC5, 0xF5, 0xFF})
        EXPECT_EQ(TexByteFontCharacter("cmsy10", byte), std::nullopt) << "byte " << int{byte};
    EXPECT_EQ(TexByteFontCharacter("Arial", 'a'), std::nullopt);
}

TEST(TexByteFont, CharactersGoBackToTheFirstByteThatDrawsThem)
{
    for (const char* font : {"cmsy10", "cmr10"}) {
        for (int position = 0; position < 128; ++position) {
            const unsigned char byte = TexFontByte(static_cast<unsigned char>(position));
            // In cmsy10 the bytes 0xAC and 0xAD both draw character 0xAC, so the way back must
            // choose 0xAC, the byte of position 10.
            EXPECT_EQ(TexByteFontByte(font, *TexByteFontCharacter(font, byte)), byte) << font << " " << position;
        }
    }
    // 0xB7 is a character here, not a byte: cmr10 holds that position at 0x2219, so nothing in it
    // answers to 0xB7.
    EXPECT_EQ(TexByteFontByte("cmr10", 0xB7), std::nullopt);
    EXPECT_EQ(TexByteFontByte("cmsy10", U'ő'), std::nullopt);
}

}  // namespace
