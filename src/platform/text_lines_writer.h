#pragma once

#include "platform/text_lines.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <exception>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

// Takes the bytes of lines, each line followed by CR LF, a piece at a time as they are written.
class TextBytesSink {
public:
    virtual void Take(std::string_view bytes) = 0;

protected:
    ~TextBytesSink() = default;
};

// Writes many short lines through a block of its own and hands them on a block at a time: a
// line then costs a few stores instead of growing the target piece by piece. Nothing else may
// touch the target while a writer is open; the lines are in it once the writer is flushed or gone.
class TextLinesWriter {
public:
    // Appends to a list of lines.
    explicit TextLinesWriter(TextLines& lines) : lines_(&lines) {}
    // Appends the bytes alone, each line followed by CR LF, as a file holds them.
    explicit TextLinesWriter(std::string& bytes) : bytes_(&bytes) {}
    // Hands the bytes alone on to a sink.
    explicit TextLinesWriter(TextBytesSink& sink) : sink_(&sink) {}
    // The lines are handed on at the end, unless an exception ends the writer: what it held is
    // then given up. Handing them on may run out of memory, and std::bad_alloc comes through.
    ~TextLinesWriter() noexcept(false)
    {
        if (std::uncaught_exceptions() == exceptions_)
            Flush();
    }
    TextLinesWriter(const TextLinesWriter&) = delete;
    TextLinesWriter& operator=(const TextLinesWriter&) = delete;

    // Adds to the line being written.
    void Append(char c)
    {
        MakeRoom(1);
        *end_++ = c;
    }
    void Append(std::string_view text)
    {
        if (text.size() > Room())
            AppendLong(text);
        else
            end_ = std::copy(text.begin(), text.end(), end_);
    }

    void EndLine()
    {
        MakeRoom(TextLines::kLineEnd.size());
        end_ = EndLineAt(end_);
    }
    void AppendLine(std::string_view line)
    {
        Append(line);
        EndLine();
    }

    // Makes room in the target for about this many more lines and bytes, so that it grows once.
    void Reserve(size_t lines, size_t bytes);

    void Flush();

private:
    friend class LineRun;
    static constexpr size_t kBlockBytes = 4096;

    size_t Room() const { return static_cast<size_t>(std::end(block_) - end_); }
    void MakeRoom(size_t bytes)
    {
        if (Room() < bytes)
            Flush();
    }
    void AppendLong(std::string_view text);
    void HandOn(std::string_view text, std::span<const uint32_t> ends);

    // Ends the line at end, which lies within the block, and gives the position after the line end.
    char* EndLineAt(char* end)
    {
        lineEnds_[lineCount_++] = static_cast<uint32_t>(end - block_);
        return std::copy(TextLines::kLineEnd.begin(), TextLines::kLineEnd.end(), end);
    }

    TextLines* lines_ = nullptr;
    std::string* bytes_ = nullptr;
    TextBytesSink* sink_ = nullptr;
    char block_[kBlockBytes];
    char* end_ = block_;
    uint32_t lineEnds_[kBlockBytes / TextLines::kLineEnd.size()];  // every line takes its line end at least
    size_t lineCount_ = 0;
    int exceptions_ = std::uncaught_exceptions();
};

// A stretch of numbers, single characters and line ends written into room taken from a writer
// at once: each piece is then a few stores with no check, the position held in a register.
// The room is given back when the run ends; nothing else may write meanwhile.
class LineRun {
public:
    // Takes room for at most `most` bytes, which a writer's block must hold.
    LineRun(TextLinesWriter& out, size_t most) : out_(out)
    {
        assert(most <= TextLinesWriter::kBlockBytes);
        out_.MakeRoom(most);
        end_ = out_.end_;
        limit_ = end_ + most;
    }
    ~LineRun() { out_.end_ = end_; }
    LineRun(const LineRun&) = delete;
    LineRun& operator=(const LineRun&) = delete;

    // The most room a number takes: "-2147483648"; a character takes one byte, a line end two.
    static constexpr size_t kMostIntBytes = 11;

    LineRun& Char(char c)
    {
        *end_++ = c;
        return Checked();
    }
    LineRun& Int(int32_t value)
    {
        const auto index = static_cast<uint32_t>(value);
        if (index < kDecimals.size()) {
            const Decimal& decimal = kDecimals[index];
            std::memcpy(end_, decimal.Digits.data(), decimal.Digits.size());
            end_ += decimal.Length;
        } else {
            end_ = OtherDecimal(end_, value);
        }
        return Checked();
    }
    LineRun& EndLine()
    {
        end_ = out_.EndLineAt(end_);
        return Checked();
    }

private:
    LineRun& Checked()
    {
        assert(end_ <= limit_);
        return *this;
    }

    // The numbers below 10000 spelled out: their digits padded to four bytes, all of which
    // are copied at once and as many as the number has kept; the rest lies within the run's
    // room and is written over next.
    struct Decimal {
        std::array<char, 4> Digits;
        uint8_t Length;
    };
    static const std::array<Decimal, 10000> kDecimals;
    static constexpr std::array<Decimal, 10000> SpellDecimals();

    static char* OtherDecimal(char* out, int32_t value);

    TextLinesWriter& out_;
    char* end_;
    [[maybe_unused]] char* limit_;
};
