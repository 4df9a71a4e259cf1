/*
 * Pins down the texts and flags behind the colour dialog: hints that join a name and a number,
 * list entries of the form $hex#name, and single bits of a host block. An entry is built from its
 * text first, and StyleEntryValue and StyleEntryColor then work from that entry.
 */
#include "color_dialog_fixture.h"
#include "dialogs/color_hint.h"
#include "dialogs/color_styles.h"

#include <optional>

namespace {

TEST(ColorHintTest, HexadecimalAndDefinedColourForms)
{
    EXPECT_EQ(HexColorHint(65280), "$FF00 = 65280");
    EXPECT_EQ(HexColorHint(0), "$0 = 0");
    EXPECT_EQ(HexColorHint(0x00ABCDEF), "$ABCDEF = 11259375");
    // The hexadecimal part shows the unsigned 32-bit pattern: 4294967296 - 2147483643 =
    // 2147483653, which is $80000005.
    EXPECT_EQ(HexColorHint(-2147483643), "$80000005 = -2147483643");
    EXPECT_EQ(DefinedColorHint(-1), "C0 = -1");
    // Code n stands for the value -n - 1, so -31999 gives 31998.
    EXPECT_EQ(DefinedColorHint(-31999), "C31998 = -31999");
}

TEST(ColorHintTest, FieldsBetweenTheEqualSigns)
{
    struct Case {
        const char* Hint;
        int Field;
        const char* Text;
    };
    // Spaces around a field are dropped, a missing field is empty, and field 2 ends at a second
    // equal sign.
    const Case cases[] = {{"$FF00 = 65280", 1, "$FF00"},
                          {"$FF00 = 65280", 2, "65280"},
                          {"$FF00 = 65280", 3, ""},
                          {"C1 = -1", 1, "C1"},
                          {"C1 = -1", 2, "-1"},
                          {"", 1, ""},
                          {"", 2, ""},
                          {"a=b=c", 2, "b"}};
    for (const Case& c : cases)
        EXPECT_EQ(HintField(c.Hint, c.Field), c.Text) << c.Hint << " " << c.Field;
}

TEST(ColorStyleEntryTest, ColourEntriesAndHeadings)
{
    struct Case {
        const char* Text;
        bool IsColor;
        std::optional<ColorValue> Value;
        ColorValue Chosen;
    };
    // A code in the name wins over the hexadecimal value: C1: chooses -1 - 1 = -2 while the value
    // stays 65280. A text without a leading $ has no value, yet its code is still read, so C0:
    // gives -1.
    const Case cases[] = {
        {"$FF#Piros", true, 255, 255},
        {"$FF00#C1: zöld", true, 65280, -2},
        {"$FF#C 12 : x", true, 255, -13},
        {"$FF#Cián", true, 255, 0},  // a name with C but no colon reads no code
        {"$FF#C:", true, 255, 0},
        {"$80000005#Ablak", true, -2147483643, -2147483643},
        {"$zz#Rossz", true, std::nullopt, 0},
        {"$FF", true, 255, 255},
        {"$FF#", true, 255, 255},
        {"Fejléc", false, std::nullopt, 0},
        {"12#C0: heading with a name", false, std::nullopt, -1},
        {"", false, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const TColorStyleEntry entry(QString::fromUtf8(c.Text));
        EXPECT_EQ(entry.IsColor, c.IsColor);
        EXPECT_EQ(StyleEntryValue(entry), c.Value);
        EXPECT_EQ(StyleEntryColor(entry), c.Chosen);
    }
}

TEST(HostInfoTest, FlagsOfTheColourDialog)
{
    EXPECT_TRUE(HostAllowsColorConfirm(nullptr));
    EXPECT_FALSE(HostWantsInternalColorTransfer(nullptr));
    TFakeHostBlock block;
    EXPECT_FALSE(HostAllowsColorConfirm(&block));
    EXPECT_FALSE(HostWantsInternalColorTransfer(&block));
    block.Set(901, 2);
    EXPECT_TRUE(HostAllowsColorConfirm(&block));
    // 0xFD sets all bits of the byte but the one worth 2, and the neighbours 900 and 902 get that
    // bit, so a wrong mask or offset shows up.
    block.Set(901, 0xFD);
    block.Set(900, 2);
    block.Set(902, 2);
    block.Set(2337, 0x80);
    EXPECT_FALSE(HostAllowsColorConfirm(&block));
    EXPECT_TRUE(HostWantsInternalColorTransfer(&block));
}

}  // namespace
