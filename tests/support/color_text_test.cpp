/*
 * Tests how colour text becomes a ColorValue, which holds red in its lowest byte. The parser takes
 * names, numbers behind a C, web colours behind a # and plain integers. Text it can't read gives
 * 0, the same value as black. Clipboard text is first trimmed at both ends and then read in the
 * same way.
 */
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
    // Web colours put red first, so "#FF8000" is 0x0080FF as a value. With eight digits only the
    // first six count, and "#FFF" is read as one hexadecimal number. C followed by n gives -n - 1:
    // "c12" is -13 and "C-5" is 4. "Cyan" starts with a C but has no integer after it, so it gives
    // 0. A leading blank is accepted, a trailing one is not.
    const Case cases[] = {
        {"red", 0x0000FF},
        {"Red", 0x0000FF},
        {"NAVY", 0x800000},
        {"Silver", 0xC0C0C0},
        {"white", 0xFFFFFF},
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

// The sixteen standard colours less black, written out apart from the code's table so that a
// wrong value or a lost name shows.
TEST(ParseColorTextTest, EveryNameReadsAsItsStandardColourInAnyLetterCase)
{
    struct Named {
        const char* Name;
        int Red, Green, Blue;
    };
    const Named standard[] = {
        {"Maroon", 128, 0, 0},    {"Green", 0, 128, 0},  {"Olive", 128, 128, 0},   {"Navy", 0, 0, 128},
        {"Purple", 128, 0, 128},  {"Teal", 0, 128, 128}, {"Gray", 128, 128, 128},  {"Silver", 192, 192, 192},
        {"Red", 255, 0, 0},       {"Lime", 0, 255, 0},   {"Yellow", 255, 255, 0},  {"Blue", 0, 0, 255},
        {"Fuchsia", 255, 0, 255}, {"Aqua", 0, 255, 255}, {"White", 255, 255, 255},
    };
    for (const Named& c : standard) {
        // Packed by hand, so that the check does not lean on RgbColor: Navy's blue of 128 becomes
        // 0x800000.
        const ColorValue bgr = c.Red | c.Green << 8 | c.Blue << 16;
        const QString name = QString::fromLatin1(c.Name);
        for (const QString& spelt : {name, name.toUpper(), name.toLower()})
            EXPECT_EQ(ParseColorText(spelt), bgr) << spelt.toStdString();
    }
    // The loop finds names missing from the table. The equal size finds extra ones.
    EXPECT_EQ(kColorNames.size(), std::size(standard));
}

TEST(ParseColorTextTest, ClipboardTextLosesBlanksAndControlCharacters)
{
    EXPECT_EQ(ColorFromClipboardText(" navy "), 8388608);
    EXPECT_EQ(ColorFromClipboardText("\t$FF00\r\n"), 65280);
    // The null character is added as a character of its own, since a literal starting with it
    // would convert to an empty string.
    EXPECT_EQ(ColorFromClipboardText(QString(u'\0') + "red"), 0x0000FF);
    EXPECT_EQ(ColorFromClipboardText(" \r\n "), 0);
    // Only the ends are trimmed; the blank between the letters stays.
    EXPECT_EQ(TrimControls("\x01 a b \x1f"), "a b");
}

}  // namespace
