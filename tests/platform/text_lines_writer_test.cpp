/*
 * Checks that text written in pieces through TextLinesWriter and LineRun equals what simpler means
 * give: std::to_chars for numbers and push_back for lines. The target is either a TextLines or a
 * plain string. It is read only once the writer's scope has closed or Flush was called, since
 * until then written text need not have reached it.
 */
#include "platform/text_lines_writer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <string>
#include <vector>

namespace {

std::string Spelled(int32_t value)
{
    // The longest value, -2147483648, takes 11 characters, so to_chars cannot run out of room and
    // its error code needs no check.
    char digits[16];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// Every number of the spelled table, its edges and the numbers past it, one per line.
std::vector<int32_t> NumbersToSpell()
{
    std::vector<int32_t> numbers = {INT_MIN, INT_MIN + 1, -100000, -10000,    -9999,
                                    10000,   10001,       99999,   123456789, INT_MAX};
    for (int32_t value = -1000; value < 11000; ++value)
        numbers.push_back(value);
    return numbers;
}

TEST(LineRun, SpellsNumbersAsTheStandardLibraryDoes)
{
    const std::vector<int32_t> numbers = NumbersToSpell();
    TextLines lines;
    {
        TextLinesWriter out(lines);
        // The 3 bytes beyond the number are the underscore and the CR LF.
        for (int32_t value : numbers)
            LineRun(out, LineRun::kMostIntBytes + 3).Int(value).Char('_').EndLine();
    }
    ASSERT_EQ(lines.size(), numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i)
        ASSERT_EQ(lines[i], Spelled(numbers[i]) + "_") << numbers[i];
}

// Lines of every length up to a few blocks, some built from pieces that straddle a block's end.
std::vector<std::string> AssortedLines()
{
    std::vector<std::string> lines;
    // The lengths step across 4096 with and without the line end: 4094 characters and CR LF make
    // 4096 bytes. Each length gets the next letter, so a piece taken from a neighbouring line
    // shows.
    for (size_t length : {0, 1, 7, 4093, 4094, 4095, 4096, 4097, 9000, 0, 3})
        lines.push_back(std::string(length, static_cast<char>('a' + lines.size())));
    for (int i = 0; i < 3000; ++i)
        lines.push_back(std::to_string(i) + "_x_");
    return lines;
}

void WriteAssorted(TextLinesWriter& out, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        const std::string_view text = line;
        out.Append(text.substr(0, text.size() / 3));
        out.Append(text.substr(text.size() / 3, 1));
        // A line of 7 is written as 2, 1 and 4 characters. For an empty line the min keeps the
        // start at 0; a start of 1 would lie past the end and make substr throw.
        out.AppendLine(text.substr(text.size() / 3 + std::min<size_t>(1, text.size())));
    }
}

TEST(TextLinesWriter, WritesWhatPushBackWouldAcrossBlocks)
{
    const std::vector<std::string> assorted = AssortedLines();
    TextLines expected = TextLines::FromBytes("before\n");
    for (const std::string& line : assorted)
        expected.push_back(line);

    TextLines lines = TextLines::FromBytes("before\n");
    {
        TextLinesWriter out(lines);
        WriteAssorted(out, assorted);
    }
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(lines[i], expected[i]) << i;
    EXPECT_EQ(lines.Bytes(), expected.Bytes());

    // A string is taken as it is, so the earlier line must already end with CR LF here, while
    // FromBytes above rewrote its LF.
    std::string bytes = "before\r\n";
    {
        TextLinesWriter out(bytes);
        WriteAssorted(out, assorted);
    }
    EXPECT_EQ(bytes, expected.Bytes());
}

TEST(TextLinesWriter, FlushHandsOnWhatIsWrittenSoFar)
{
    std::string bytes;
    TextLinesWriter out(bytes);
    out.AppendLine("one");
    out.Append("tw");
    out.Flush();
    EXPECT_EQ(bytes, "one\r\ntw");
    // The first Flush handed on half a line; the rest must join it with no line end between.
    out.AppendLine("o");
    out.Flush();
    EXPECT_EQ(bytes, "one\r\ntwo\r\n");
}

}  // namespace
