#include "platform/text_lines_writer.h"

#include <algorithm>
#include <charconv>

constexpr std::array<LineRun::Decimal, 10000> LineRun::SpellDecimals()
{
    std::array<Decimal, 10000> decimals{};
    for (uint32_t value = 0; value < decimals.size(); ++value) {
        Decimal& decimal = decimals[value];
        char reversed[4] = {};
        for (uint32_t rest = value; decimal.Length == 0 || rest > 0; rest /= 10)
            reversed[decimal.Length++] = static_cast<char>('0' + rest % 10);
        std::reverse_copy(reversed, reversed + decimal.Length, decimal.Digits.begin());
    }
    return decimals;
}

constinit const std::array<LineRun::Decimal, 10000> LineRun::kDecimals = SpellDecimals();

// The block is emptied first: when handing on fails, the writer's end does not hand it on again.
void TextLinesWriter::Flush()
{
    const std::string_view text(block_, end_);
    const std::span<const uint32_t> ends(lineEnds_, lineCount_);
    end_ = block_;
    lineCount_ = 0;
    HandOn(text, ends);
}

// Text that does not fit what is left of the block follows the block's text straight in the target.
void TextLinesWriter::AppendLong(std::string_view text)
{
    Flush();
    HandOn(text, {});
}

void TextLinesWriter::Reserve(size_t lines, size_t bytes)
{
    const size_t written = static_cast<size_t>(end_ - block_);
    if (lines_)
        lines_->reserve(lines_->size() + lineCount_ + lines, lines_->Bytes().size() + written + bytes);
    else if (bytes_)
        bytes_->reserve(bytes_->size() + written + bytes);
}

void TextLinesWriter::HandOn(std::string_view text, std::span<const uint32_t> ends)
{
    if (lines_)
        lines_->AppendWritten(text, ends);
    else if (bytes_)
        bytes_->append(text);
    else
        sink_->Take(text);
}

char* LineRun::OtherDecimal(char* out, int32_t value) { return std::to_chars(out, out + kMostIntBytes, value).ptr; }
