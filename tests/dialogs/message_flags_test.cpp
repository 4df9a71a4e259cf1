/*
 * Tests the functions that turn the flag number and the texts of a message box into its picture,
 * buttons, captions, focus and lines. The low four bits of the flags choose the button set, and
 * higher bits add the picture, the default button and Help, so a number such as 259 is a sum of
 * parts. The tests run tables through these functions with no window open.
 */
#include "dialogs/message_flags.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Buttons = std::vector<TMsgButton>;
constexpr TMsgButton Ok = TMsgButton::Ok;
constexpr TMsgButton Cancel = TMsgButton::Cancel;
constexpr TMsgButton Yes = TMsgButton::Yes;
constexpr TMsgButton No = TMsgButton::No;
constexpr TMsgButton Help = TMsgButton::Help;

// The names keep the numbers of the Windows message box, which hosts and language files share.
TEST(MsgFlags, NamedFlagsHaveTheWindowsValues)
{
    const std::pair<int, int> named[] = {
        {kMsgOk, 0},
        {kMsgOkCancel, 1},
        {kMsgYesNoCancel, 3},
        {kMsgYesNo, 4},
        {kMsgIconError, 16},
        {kMsgIconQuestion, 32},
        {kMsgIconWarning, 48},
        {kMsgIconInformation, 64},
        {kMsgSecondDefault, 256},
        {kMsgThirdDefault, 512},
        {kMsgHelp, 16384},
    };
    for (const auto& [name, value] : named)
        EXPECT_EQ(name, value);
}

TEST(MsgFlags, PictureIsChosenByTheFirstMatchingBits)
{
    struct Case {
        int Flags;
        TMsgPicture Picture;
        const char* Caption;
    };
    // Warning is 48 = 32 + 16 and so holds the bits of Question and Error, yet 52 = 48 + 4 must
    // give Warning. Information goes before all three: 112 = 64 + 48.
    const Case cases[] = {
        {0, TMsgPicture::None, "MsgDialog"},           {16, TMsgPicture::Error, "Error"},
        {36, TMsgPicture::Question, "Confirmation"},   {52, TMsgPicture::Warning, "Warning"},
        {64, TMsgPicture::Information, "Information"}, {112, TMsgPicture::Information, "Information"},
        {128, TMsgPicture::None, "MsgDialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Flags);
        EXPECT_EQ(MsgPictureFor(c.Flags), c.Picture);
        EXPECT_EQ(MsgPictureCaption(c.Picture), QString::fromUtf8(c.Caption));
    }
}

TEST(MsgFlags, ButtonSetsAndHelp)
{
    struct Case {
        int Flags;
        Buttons Expected;
    };
    // Sets 2, 5 and 15 are unknown and give no buttons, but Help is added independently: 16386 =
    // 16384 + 2 leaves Help alone. The picture bits change nothing, as 52 = 48 + 4 shows.
    const Case cases[] = {
        {0, {Ok}},
        {1, {Ok, Cancel}},
        {2, {}},
        {3, {Yes, No, Cancel}},
        {4, {Yes, No}},
        {5, {}},
        {15, {}},
        {52, {Yes, No}},
        {16384, {Ok, Help}},
        {16386, {Help}},
        {16387, {Yes, No, Cancel, Help}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Flags);
        EXPECT_EQ(MsgButtonsFor(c.Flags), c.Expected);
    }
}

TEST(MsgFlags, ResultCodesAndBuiltInCaptions)
{
    struct Case {
        TMsgButton Button;
        int Result;
        const char* Caption;
    };
    const Case cases[] = {
        {Ok, 1, "&OK"}, {Cancel, 2, "&Mégsem"}, {Yes, 6, "&Igen"}, {No, 7, "&Nem"}, {Help, 0, "&Súgó"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MsgButtonResult(c.Button), c.Result);
        EXPECT_EQ(MsgButtonBuiltInCaption(c.Button), QString::fromUtf8(c.Caption));
    }
}

TEST(MsgFlags, CaptionsComeFromTheTextUntilItRunsOut)
{
    struct Case {
        const char* Text;
        Buttons Kinds;
        QStringList Expected;
    };
    // CR separates captions and LF does not. An empty piece before a CR is an empty caption, but
    // once the text is used up the built-in ones follow: A\r\r gives A, an empty caption and then
    // &Mégsem. Surplus captions are dropped.
    const Case cases[] = {
        {"", {Yes, No}, {"&Igen", "&Nem"}},
        {"Ja\rNein", {Yes, No}, {"Ja", "Nein"}},
        {"Ja", {Yes, No}, {"Ja", "&Nem"}},
        {"Ja\r", {Yes, No}, {"Ja", "&Nem"}},
        {"\rNein", {Yes, No}, {"", "Nein"}},
        {"A\r\rC", {Yes, No, Cancel}, {"A", "", "C"}},
        {"A\r\r", {Yes, No, Cancel}, {"A", "", "&Mégsem"}},
        {"A\rB\rC", {Ok}, {"A"}},
        {"A\nB", {Ok, Help}, {"A\nB", "&Súgó"}},
        {"A", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(MsgButtonCaptions(QString::fromUtf8(c.Text), c.Kinds), c.Expected);
    }
}

TEST(MsgFlags, FocusedButtonFallsBackToTheFirst)
{
    struct Case {
        int Flags;
        int ButtonCount;
        int Expected;
    };
    // With both default bits set, 771 = 512 + 256 + 3, the second button wins. A position beyond
    // the row falls back to 0, as for 516 = 512 + 4 with two buttons, and an empty row gives -1.
    const Case cases[] = {
        {3, 3, 0}, {259, 3, 1}, {515, 3, 2}, {771, 3, 1}, {516, 2, 0}, {256, 1, 0}, {258, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Flags);
        EXPECT_EQ(MsgFocusedButton(c.Flags, c.ButtonCount), c.Expected);
    }
}

TEST(MsgFlags, LinesSplitAtEveryKindOfLineBreak)
{
    struct Case {
        const char* Text;
        QStringList Expected;
    };
    // CR LF is one break, LF CR is two. A break ends a line rather than starting one, so a\r\n is
    // a single line and a lone \r\n is one empty line. The result stops at eleven lines.
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(SplitMessageLines(QString::fromUtf8(c.Text)), c.Expected);
    }
}

TEST(MsgFlags, MnemonicIsTheCharacterAfterASingleAmpersand)
{
    struct Case {
        const char* Caption;
        const char* Mnemonic;  // empty for none
    };
    // A doubled ampersand marks nothing; in A&&&B the first two pair up and the third marks B.
    const Case cases[] = {
        {"&Igen", "I"}, {"M&égsem", "é"}, {"A&&B", ""}, {"A&&&B", "B"}, {"OK", ""}, {"Trailing&", ""}, {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Caption);
        const QChar mnemonic = MsgMnemonic(QString::fromUtf8(c.Caption));
        // A null QChar means no mnemonic and is turned into an empty string to match the table.
        EXPECT_EQ(mnemonic.isNull() ? QString() : QString(mnemonic), QString::fromUtf8(c.Mnemonic));
    }
}

}  // namespace
