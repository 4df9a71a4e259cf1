/*
 * Tests reading a whole text as a 32-bit integer, decimal or hexadecimal behind a $. The result is
 * optional, and an empty one means the text was refused. One accepted and one refused list feed
 * two parameterised tests, one for narrow and one for Unicode text, so a case added to either list
 * is checked in both forms.
 */
#include "support/integer_text.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct IntegerCase {
    std::string Text;
    std::optional<int32_t> Value;
};

// GoogleTest finds this function through the argument's type, so it has to stay in the namespace
// of IntegerCase. The quotes make blanks visible in the test output.
void PrintTo(const IntegerCase& c, std::ostream* out) { *out << '"' << c.Text << '"'; }

class IntegerText : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerText, Parses) { EXPECT_EQ(ParseIntegerText(GetParam().Text), GetParam().Value); }

// Leading blanks are skipped, and leading zeros do not count towards the size. Hexadecimal text
// fills the 32 bits as they are, so "$80000000" is INT32_MIN and "$FFFFFFFF" is -1, whereas the
// decimal 2147483648 is refused below.
INSTANTIATE_TEST_SUITE_P(Accepted, IntegerText,
                         testing::Values(IntegerCase{"0", 0}, IntegerCase{"42", 42}, IntegerCase{"007", 7},
                                         IntegerCase{"   12", 12}, IntegerCase{"+5", 5}, IntegerCase{"-5", -5},
                                         IntegerCase{"-0", 0}, IntegerCase{" -17", -17},
                                         IntegerCase{"2147483647", 2147483647}, IntegerCase{"-2147483648", INT32_MIN},
                                         IntegerCase{"$ff", 255}, IntegerCase{"$FF", 255}, IntegerCase{"$aB", 171},
                                         IntegerCase{"  $10", 16}, IntegerCase{"$0000000000FF", 255},
                                         IntegerCase{"$7FFFFFFF", 2147483647}, IntegerCase{"$80000000", INT32_MIN},
                                         IntegerCase{"$FFFFFFFF", -1}));

// A tab is not skipped as a blank is, nothing may follow the digits, and a sign can't be combined
// with $. "$100000000" needs 33 bits. Much longer digit strings are here too, because a sum that
// overflowed unnoticed could land back within the range.
INSTANTIATE_TEST_SUITE_P(
    Rejected, IntegerText,
    testing::Values(IntegerCase{"", std::nullopt}, IntegerCase{"   ", std::nullopt}, IntegerCase{"12 ", std::nullopt},
                    IntegerCase{"12x", std::nullopt}, IntegerCase{"1 2", std::nullopt}, IntegerCase{"+", std::nullopt},
                    IntegerCase{"-", std::nullopt}, IntegerCase{"+-1", std::nullopt}, IntegerCase{"- 1", std::nullopt},
                    IntegerCase{"1.5", std::nullopt}, IntegerCase{"0x10", std::nullopt},
                    IntegerCase{"\t5", std::nullopt}, IntegerCase{"2147483648", std::nullopt},
                    IntegerCase{"-2147483649", std::nullopt}, IntegerCase{"99999999999999999999", std::nullopt},
                    IntegerCase{"$", std::nullopt}, IntegerCase{"-$10", std::nullopt},
                    IntegerCase{"+$10", std::nullopt}, IntegerCase{"$-1", std::nullopt},
                    IntegerCase{"$ 1", std::nullopt}, IntegerCase{"$1G", std::nullopt},
                    IntegerCase{"$FF ", std::nullopt}, IntegerCase{"$100000000", std::nullopt},
                    IntegerCase{"$FFFFFFFFFFFFFFFFF", std::nullopt}));

TEST_P(IntegerText, ReadsTheSameFromUnicodeText)
{
    EXPECT_EQ(ParseIntegerText(QString::fromStdString(GetParam().Text)), GetParam().Value);
}

TEST(IntegerUnicodeText, CharactersBeyondAsciiAreNoDigits)
{
    // Full-width and Arabic digits count as digits in Unicode but not here. The no-break space is
    // neither skipped in front nor accepted at the end.
    for (const char16_t* text : {u"\uFF11\uFF12", u"\u0661", u"1\u00A0", u"\u00A01", u"$\uFF26"})
        EXPECT_EQ(ParseIntegerText(QStringView(text)), std::nullopt);
}

}  // namespace
