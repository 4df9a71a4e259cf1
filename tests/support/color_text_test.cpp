#include "support/color_text.h"

#include "support/colors.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseColorTextTest, ReadsNamesCodesWebColoursAndNumbers)
{
    struct Case {
        const char* Text;
        ColorValue Value;
    };
    const Case cases[] = {
        {"red", kColorRed},
        {"Red", kColorRed},
        {"NAVY", kColorNavy},
        {"Silver", kColorSilver},
        {"white", kColorWhite},
        {"$FF00", 65280},
        {"65280", 65280},
        {"#FF8000", RgbColor(255, 128, 0)},
        {"#ff8000", RgbColor(255, 128, 0)},
        {"#FFF", 4095},  // "$FFF"
        {"#", 0},
        {"#12345678", RgbColor(0x12, 0x34, 0x56)},
        {"C0", -1},
        {"c12", -13},
        {"C 5", -6},
        {"C-5", 4},
        {"C-2147483648", 2147483647},
        {"C", 0},
        {"Cyan", 0},
        {"-3", -3},
        {"  7", 7},
        {"12abc", 0},
        {"7 ", 0},
        {"black", 0},
        {"", 0},
        {"$FFFFFFFF", -1},
        {"4294967296", 0},
        {"１２", 0},  // full-width digits are no integer text
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseColorText(QString::fromUtf8(c.Text)), c.Value) << c.Text;
}

TEST(ParseColorTextTest, EveryNameReadsAsItsColour)
{
    for (const TNamedColor& named : kColorNames) {
        EXPECT_EQ(ParseColorText(QString::fromLatin1(named.Name)), named.Value) << named.Name;
        EXPECT_EQ(ParseColorText(QString::fromLatin1(named.Name).toLower()), named.Value) << named.Name;
    }
}

TEST(ParseColorTextTest, ClipboardTextLosesBlanksAndControlCharacters)
{
    EXPECT_EQ(ColorFromClipboardText(" navy "), 8388608);
    EXPECT_EQ(ColorFromClipboardText("\t$FF00\r\n"), 65280);
    EXPECT_EQ(ColorFromClipboardText(QString(u'\0') + "red"), kColorRed);
    EXPECT_EQ(ColorFromClipboardText(" \r\n "), 0);
    EXPECT_EQ(TrimControls("\x01 a b \x1f"), "a b");
}

}  // namespace
