#include "support/model_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct FontTextCase {
    const char* Name;
    std::string Bytes;
    const char* Font;
    const char* Shown;  // UTF-8
};

TEST(ModelText, BytesShowAsTheCharactersTheirFontDraws)
{
    const FontTextCase cases[] = {
        {"code page", "x+\xF5", "Arial", "x+ő"},
        {"Greek letters", "abS", "Symbol", "αβΣ"},
        {"signs", "\xA5\xF2-", "Symbol", "∞∫−"},
        {"bytes without a Symbol glyph are left out",
         "a\x80\xFF"
         "b",
         "Symbol", "αβ"},
        // the font's own codes for TeX's positions: a minus and a diamond in cmsy10
        {"TeX's positions", "A\xA1\xA6", "cmsy10", "A\u00A1\u00A6"},
        {"bytes without a position are left out", "A\x80\xF5", "cmsy10", "A"},
    };
    for (const FontTextCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FromFontBytes(c.Bytes, c.Font), QString::fromUtf8(c.Shown));
    }
}

TEST(ModelText, CharactersGoBackToTheBytesOfTheirFont)
{
    const FontTextCase cases[] = {
        {"code page", "x+\xF5", "Arial", "x+ő"},
        {"Greek letters", "abS", "Symbol", "αβΣ"},
        // a Latin letter typed into a Symbol text takes its own byte, which draws the Greek one
        {"typed Latin letters", "abS", "Symbol", "abS"},
        {"characters without a byte are left out", "ab", "Arial", "aжb"},
        {"Greek in the code page has no byte", "", "Arial", "α"},
        {"TeX's positions", "A\xA1\xA6", "cmsy10", "A\u00A1\u00A6"},
        // what code page 1250 has at a byte is no way to it in TeX's fonts: the table shows their glyphs
        {"code page letters are no positions", "A", "cmsy10", "Aő\u02C7"},
    };
    for (const FontTextCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ToFontBytes(QString::fromUtf8(c.Shown), c.Font), c.Bytes);
    }
    EXPECT_EQ(FontByte(U'∑', "Symbol"), std::optional<unsigned char>(0xE5));
    EXPECT_EQ(FontByte(U'ő', "Symbol"), std::optional<unsigned char>(0xF5));
    EXPECT_EQ(FontByte(U'∑', "Arial"), std::nullopt);
    EXPECT_EQ(FontByte(0xA1, "cmsy10"), std::optional<unsigned char>(0xA1));
}

}  // namespace
