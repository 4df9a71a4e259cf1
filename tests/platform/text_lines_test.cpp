/*
 * Checks how TextLines splits bytes into lines and keeps them as one text in which each line ends
 * with CR LF. A table of cases goes through FromBytes, and each result is compared twice: line by
 * line through LinesOf, and as a whole through Bytes(). The other tests reach their state by
 * push_back, append, AppendWritten and clear, and ask again that the lines and the bytes agree.
 */
#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> LinesOf(const TextLines& lines)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < lines.size(); ++i)
        out.emplace_back(lines[i]);
    return out;
}

struct SplitCase {
    const char* Name;
    std::string Bytes;
    std::vector<std::string> Lines;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is shown by its name.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.Name; }

class TextLinesSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(TextLinesSplit, SplitsAtEveryLineEndAndRewritesThemAsCrLf)
{
    const SplitCase& c = GetParam();
    const TextLines lines = TextLines::FromBytes(c.Bytes);
    EXPECT_EQ(LinesOf(lines), c.Lines);
    std::string expected;
    // The last line gains an end even where the input had none: "a\r\nlast" must come back as
    // "a\r\nlast\r\n", and no lines at all as no bytes.
    for (const std::string& line : c.Lines)
        expected += line + "\r\n";
    EXPECT_EQ(lines.Bytes(), expected);
}

// The length is given because the sixth byte is NUL: read as a C string, the constant would stop
// after five bytes.
const std::string kHighBytes("\x81\x83\x88\x90\x98\0\xF5", 7);

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLinesSplit,
    testing::Values(
        SplitCase{"Empty", "", {}}, SplitCase{"CrLf", "a\r\nbc\r\n", {"a", "bc"}},
        SplitCase{"Lf", "a\nbc\n", {"a", "bc"}}, SplitCase{"LfLf", "a\n\nb\n", {"a", "", "b"}},
        SplitCase{"LoneCr", "a\rbc\r", {"a", "bc"}}, SplitCase{"Mixed", "a\r\nb\nc\rd\r\n", {"a", "b", "c", "d"}},
        SplitCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}}, SplitCase{"CrCrLf", "a\r\r\nb", {"a", "", "b"}},
        SplitCase{"LastLineWithoutEnd", "a\r\nlast", {"a", "last"}},
        SplitCase{"TrailingLoneCr", "a\r\nb\r", {"a", "b"}}, SplitCase{"OnlyLineEnds", "\r\n\n\r", {"", "", ""}},
        SplitCase{"EmptyLinesKept", "\r\n\r\nx\r\n\r\n", {"", "", "x", ""}},
        SplitCase{"HighBytesAndNulKept", kHighBytes + "\r\n" + kHighBytes, {kHighBytes, kHighBytes}},
        SplitCase{"HighBytesAfterLf", "x\n" + kHighBytes + "\n", {"x", kHighBytes}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.Name); });

TEST(TextLines, PushBackEndsEachLineWithCrLf)
{
    TextLines lines;
    lines.push_back("one");
    lines.push_back("");
    lines.push_back(kHighBytes);
    EXPECT_EQ(lines.Bytes(), "one\r\n\r\n" + kHighBytes + "\r\n");
    EXPECT_EQ(LinesOf(lines), (std::vector<std::string>{"one", "", kHighBytes}));
}

TEST(TextLines, AppendShiftsTheOtherLinesBehindOwnLines)
{
    TextLines lines = TextLines::FromBytes("a\nbb\n");
    const TextLines other = TextLines::FromBytes("ccc\r\n\r\nd");
    // The text before holds 3 + 4 = 7 bytes, so "ccc", at byte 0 of the other text, must be found
    // at byte 7 here.
    lines.append(other);
    EXPECT_EQ(LinesOf(lines), (std::vector<std::string>{"a", "bb", "ccc", "", "d"}));
    EXPECT_EQ(lines.Bytes(), "a\r\nbb\r\nccc\r\n\r\nd\r\n");

    TextLines empty;
    empty.append(other);
    EXPECT_EQ(empty, other);
}

TEST(TextLines, AppendWrittenGoesOnWithAnUnendedLine)
{
    TextLines lines = TextLines::FromBytes("a\n");
    lines.AppendWritten("b", {});
    // The numbers are the places of each CR within the piece: in "c\r\n\r\nd" they are 1 and 3.
    // "b" came with none, so its line stayed open and takes the "c"; "d" stays open in turn until
    // "e" ends it.
    lines.AppendWritten("c\r\n\r\nd", std::vector<uint32_t>{1, 3});
    lines.AppendWritten("e\r\n", std::vector<uint32_t>{1});
    EXPECT_EQ(LinesOf(lines), (std::vector<std::string>{"a", "bc", "", "de"}));
    EXPECT_EQ(lines.Bytes(), "a\r\nbc\r\n\r\nde\r\n");
}

TEST(TextLines, ClearEmptiesAndLinesCanBeAddedAgain)
{
    TextLines lines = TextLines::FromBytes("a\nb\n");
    lines.clear();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(lines.Bytes(), "");
    lines.push_back("c");
    EXPECT_EQ(LinesOf(lines), std::vector<std::string>{"c"});
}

TEST(TextLines, EqualityComparesTheWrittenText)
{
    EXPECT_EQ(TextLines::FromBytes("a\nb"), TextLines::FromBytes("a\r\nb\r\n"));
    EXPECT_NE(TextLines::FromBytes("a\nb"), TextLines::FromBytes("a\n\nb"));
}

}  // namespace
