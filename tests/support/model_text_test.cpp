/*
 * Text is converted here between the bytes a font draws and the Unicode characters shown, in both
 * directions, with a flag that selects the Symbol font or the code page.
 */
#include "support/model_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct FontTextCase {
    const char* Name;
    std::string Bytes;
    bool Symbol;
    const char* Shown;  // UTF-8
};

TEST(ModelText, BytesShowAsTheCharactersTheirFontDraws)
{
    // The last literal is split after \xFF because a following b would be read as another digit of
    // the hexadecimal escape.
    const FontTextCase cases[] = {
        {"code page", "x+\xF5", false, "x+ő"},
        {"Greek letters", "abS", true, "αβΣ"},
        {"signs", "\xA5\xF2-", true, "∞∫−"},
        {"bytes without a Symbol glyph are left out", "a\x80\xFF" "b", true, "αβ"},
    };
    for (const FontTextCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FromFontBytes(c.Bytes, c.Symbol), QString::fromUtf8(c.Shown));
    }
}

TEST(ModelText, CharactersGoBackToTheBytesOfTheirFont)
{
    // The way back is not one to one: "αβΣ" and "abS" both give the bytes abS in a Symbol text.
    const FontTextCase cases[] = {
        {"code page", "x+\xF5", false, "x+ő"},
        {"Greek letters", "abS", true, "αβΣ"},
        // a Latin letter typed into a Symbol text takes its own byte, which draws the Greek one
        {"typed Latin letters", "abS", true, "abS"},
        {"characters without a byte are left out", "ab", false, "aжb"},
        {"Greek in the code page has no byte", "", false, "α"},
    };
    for (const FontTextCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ToFontBytes(QString::fromUtf8(c.Shown), c.Symbol), c.Bytes);
    }
    EXPECT_EQ(FontByte(U'∑', true), std::optional<unsigned char>(0xE5));
    // Symbol has no ő, so its code page byte 0xF5 is used instead.
    EXPECT_EQ(FontByte(U'ő', true), std::optional<unsigned char>(0xF5));
    EXPECT_EQ(FontByte(U'∑', false), std::nullopt);
}

}  // namespace
