/*
 * Checks the field readers, which take a line and a position and leave the position behind the
 * field and its underscore, so that consecutive calls walk along the line. Reading past the end
 * stays harmless and gives an empty text or no value.
 */
#include "formula/formula_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormulaFields, StrFieldsRunToTheNextUnderscoreOrTheLineEnd)
{
    const std::string_view line = "a b__%c";
    size_t pos = 0;
    EXPECT_EQ(ReadStrField(line, pos), "a b");
    EXPECT_EQ(pos, 4u);
    EXPECT_EQ(ReadStrField(line, pos), "");
    EXPECT_EQ(pos, 5u);
    EXPECT_EQ(ReadStrField(line, pos), "%c");
    EXPECT_EQ(ReadStrField(line, pos), "");
    EXPECT_EQ(ReadStrField(line, pos), "");
    // The position ends above the size, 7, so a last field without an underscore can be told from
    // one still to come.
    EXPECT_GT(pos, line.size());
}

TEST(FormulaFields, IntFields)
{
    struct Case {
        std::string_view Field;
        int32_t Value;
    };
    const Case cases[] = {
        {"42", 42},
        {"-7", -7},
        {"+3", 3},
        {"  12", 12},
        {"$1F", 31},
        {"$FFFFFFFF", -1},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", 0},
        {"", 0},
        {"12x", 0},
        {"1 ", 0},
        {"1.5", 0},
        {"-", 0},
    };
    for (const Case& c : cases) {
        // The 9 behind each field shows that a field read as 0, such as 12x or the overflowing
        // 2147483648, is still stepped over whole.
        const std::string line = std::string(c.Field) + "_9_";
        size_t pos = 0;
        EXPECT_EQ(ReadIntField(line, pos), c.Value) << "field: '" << c.Field << "'";
        EXPECT_EQ(ReadIntField(line, pos), 9) << "after field: '" << c.Field << "'";
    }
}

TEST(FormulaFields, FlagFields)
{
    const std::string_view line = "T_F_True_x__";
    size_t pos = 0;
    EXPECT_EQ(ReadFlagField(line, pos), true);
    EXPECT_EQ(ReadFlagField(line, pos), false);
    EXPECT_EQ(ReadFlagField(line, pos), true);
    EXPECT_EQ(ReadFlagField(line, pos), false);
    EXPECT_EQ(ReadFlagField(line, pos), std::nullopt);  // the empty field between "__"
    EXPECT_EQ(ReadFlagField(line, pos), std::nullopt);  // past the line's end
}

}  // namespace
