/*
 * Checks the mapping between the bytes of the Symbol font and Unicode in both directions,
 * including bytes that draw nothing and characters the font does not hold.
 */
#include "platform/symbol_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(SymbolEncoding, MapsBytesToTheCharactersTheyDraw)
{
    struct Case {
        unsigned char Byte;
        char32_t Unicode;
    };
    const Case cases[] = {
        {'a', U'α'},
        {'b', U'β'},
        {'g', U'γ'},
        {'p', U'π'},
        {'j', U'ϕ'},
        {'v', U'ϖ'},
        {'V', U'ς'},
        {'S', U'Σ'},
        {'G', U'Γ'},
        {'J', U'ϑ'},
        {' ', U' '},
        {'1', U'1'},
        {'+', U'+'},
        {'-', U'−'},
        // Greek letters, not the look-alike signs micro, ohm and increment
        {'m', 0x03BC},
        {'W', 0x03A9},
        {'D', 0x0394},
        {0xA5, U'∞'},
        {0xB6, U'∂'},
        {0xD1, U'∇'},
        {0xE5, U'∑'},
        {0xF2, U'∫'},
        {0xD6, U'√'},
        {0xAE, U'→'},
        {0xB9, U'≠'},
        {0xE6, 0x239B},
        {0xFE, 0x23AD},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SymbolToUnicode(c.Byte), c.Unicode) << "byte " << int{c.Byte};
}

TEST(SymbolEncoding, BytesWithoutAGlyphHaveNoCharacter)
{
    // Edges of the two control ranges, and 0xF0 and 0xFF, which have no glyph although the upper
    // half around them is in use.
    for (unsigned char byte : {0x00, 0x1F, 0x7F, 0x80, 0x9F, 0xF0, 0xFF})
        EXPECT_EQ(SymbolToUnicode(byte), kNoSymbolCharacter) << "byte " << int{byte};
}

TEST(SymbolEncoding, CharactersGoBackToTheFirstByteThatDrawsThem)
{
    struct Case {
        char32_t Unicode;
        std::optional<unsigned char> Byte;
    };
    // The Latin a has no byte because byte 'a' draws α. The Symbol font draws ® at 0xE2 as well,
    // and the lower byte is the answer. The marker for "no character" must not lead back to any of
    // the empty bytes.
    const Case cases[] = {
        {U'α', 'a'},
        {U'Σ', 'S'},
        {U'1', '1'},
        {U'∫', 0xF2},
        {U'®', 0xD2},
        {U'a', std::nullopt},
        {kNoSymbolCharacter, std::nullopt},
        {U'ő', std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnicodeToSymbol(c.Unicode), c.Byte) << "character " << static_cast<uint32_t>(c.Unicode);
}

}  // namespace
