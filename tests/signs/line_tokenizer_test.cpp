/*
 * Checks the loader that cuts a line into tokens at a separator. SetText gives it a line, and each
 * NextToken or NextInt call then takes the next token, so the calls must follow the order of the
 * fields. Past the end it keeps giving empty tokens, which read as 0.
 */
#include "signs/line_tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The count may exceed the tokens in the line, to show what comes after the end. Each token is
// copied into a string.
std::vector<std::string> AllTokens(TpLoader& loader, std::string_view line, size_t count)
{
    loader.SetText(line);
    std::vector<std::string> tokens;
    for (size_t i = 0; i < count; ++i)
        tokens.emplace_back(loader.NextToken());
    return tokens;
}

TEST(TpLoaderTest, NullSeparatorStandsForCaret)
{
    EXPECT_EQ(TpLoader().Separator(), '^');
    EXPECT_EQ(TpLoader('\0').Separator(), '^');
    EXPECT_EQ(TpLoader('_').Separator(), '_');
    TpLoader caret;
    EXPECT_EQ(AllTokens(caret, "a_b^c", 3), (std::vector<std::string>{"a_b", "c", ""}));
}

// A closing separator adds no token that can be told from the end, so "ab" and "ab_" read alike.
// Two in a row give an empty token between them.
TEST(TpLoaderTest, SplitsAtTheSeparatorAndThenGivesEmptyTokens)
{
    struct Case {
        std::string_view line;
        std::vector<std::string> tokens;
    };
    const Case cases[] = {
        {"ab", {"ab", "", ""}}, {"ab_", {"ab", "", ""}}, {"a__b_", {"a", "", "b", ""}},
        {"_x", {"", "x", ""}},  {"", {"", ""}},
    };
    TpLoader loader('_');
    for (const Case& c : cases)
        EXPECT_EQ(AllTokens(loader, c.line, c.tokens.size()), c.tokens) << c.line;
}

// Either mark counts at either end and the two need not match. Only one goes from each end, so
// "''x''" keeps its inner pair, and a leading space shields the mark behind it.
TEST(TpLoaderTest, StripsOneQuoteAtEachEnd)
{
    struct Case {
        std::string_view token;
        std::string_view expected;
    };
    const Case cases[] = {
        {"'pi'", "pi"}, {"#x#", "x"}, {"'x#", "x"}, {"''x''", "'x'"}, {"'", ""},
        {"#'", ""},     {"a'", "a"},  {"'a", "a"},  {"a'b", "a'b"},   {" 'a'", " 'a"},
    };
    TpLoader loader('_');
    for (const Case& c : cases) {
        loader.SetText(c.token);
        EXPECT_EQ(loader.NextToken(), c.expected) << c.token;
    }
}

// Leading spaces are accepted but trailing ones are not. Hex may fill all 32 bits, so $80000005
// comes out negative, while decimal 2147483648 is out of range and gives 0.
TEST(TpLoaderTest, NextIntReadsDecimalAndDollarHexElseZero)
{
    struct Case {
        std::string_view token;
        int32_t expected;
    };
    const Case cases[] = {
        {"12", 12},
        {"-5", -5},
        {"+7", 7},
        {"  3", 3},
        {"$00FFFFFF", 0x00FFFFFF},
        {"$ff", 255},
        {"$80000005", static_cast<int32_t>(0x80000005u)},
        {"-2147483648", INT32_MIN},
        {"'42'", 42},
        {"12x", 0},
        {"", 0},
        {"3 ", 0},
        {"$", 0},
        {"2147483648", 0},
        {"x", 0},
    };
    TpLoader loader('_');
    for (const Case& c : cases) {
        loader.SetText(c.token);
        EXPECT_EQ(loader.NextInt(), c.expected) << c.token;
    }
}

TEST(TpLoaderTest, SetTextStartsTheNewLineFromItsBeginning)
{
    TpLoader loader('_');
    loader.SetText("1_2_3_");
    EXPECT_EQ(loader.NextInt(), 1);
    loader.SetText("9_8_");
    EXPECT_EQ(loader.NextInt(), 9);
    EXPECT_EQ(loader.NextInt(), 8);
    EXPECT_EQ(loader.NextInt(), 0);
}

}  // namespace
