#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// An ordered list of 8-bit text lines, kept as the bytes of the text it is written as:
// every line followed by CR LF. A formula of many items holds hundreds of thousands of
// short lines, so one buffer and a table of line ends replace one string per line.
class TextLines {
public:
    TextLines() = default;

    // Line ends are kept as 32-bit offsets, which bounds the size of one text.
    static constexpr size_t kMaxBytes = 0xFFFFFFF0u;
    static constexpr std::string_view kLineEnd = "\r\n";

    // Splits text at CR LF, LF or a lone CR; a last line without an end counts.
    static TextLines FromBytes(std::string bytes);

    size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](size_t index) const;

    void push_back(std::string_view line);
    void append(const TextLines& other);
    // Appends text in the form Bytes has, for writers of many lines: ends holds where each
    // line's content ends within text. Text after the last end begins a line that the next
    // call goes on with; nothing else may touch the list before that line is ended.
    void AppendWritten(std::string_view text, std::span<const uint32_t> ends);
    void clear();
    void reserve(size_t lines, size_t bytes);

    // The whole text with CR LF after each line, ready to be written out.
    const std::string& Bytes() const { return bytes_; }

    friend bool operator==(const TextLines& a, const TextLines& b) { return a.bytes_ == b.bytes_; }

private:
    size_t StartOf(size_t index) const { return index == 0 ? 0 : ends_[index - 1] + 2; }
    void AppendTerminatedLine(std::string_view line);

    std::string bytes_;
    std::vector<uint32_t> ends_;  // end of each line's content within bytes_
};
