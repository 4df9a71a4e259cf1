/*
 * Keeps lines of text in one buffer beside a table of where each line's content ends. Text that
 * already has CR LF after every line is taken over as it is; from the first deviation on, lines
 * are copied one by one with their ends rewritten. The two must grow together: a line's start is
 * computed from the previous entry plus the two bytes of its line end.
 */
#include "platform/text_lines.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Position of the first CR or LF at or after from, or size when there is none.
size_t FindLineBreak(const std::string& text, size_t from)
{
    const char* begin = text.data() + from;
    const char* end = text.data() + text.size();
    for (const char* p = begin; p != end; ++p) {
        if (*p == '\r' || *p == '\n')
            return static_cast<size_t>(p - text.data());
    }
    return text.size();
}

}  // namespace

TextLines TextLines::FromBytes(std::string bytes)
{
    if (bytes.size() >= kMaxBytes)
        throw std::length_error("text too large");
    TextLines lines;
    // One line per LF is exact for CR LF text and spares the table regrowing while it fills.
    lines.ends_.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    // Most files already end every line with CR LF: then the bytes are kept as they are.
    size_t pos = 0;
    bool canonical = true;
    while (pos < bytes.size()) {
        const size_t brk = FindLineBreak(bytes, pos);
        // The first test covers both a missing break, where brk is the size, and a break in the
        // last byte, which leaves no room for CR LF.
        if (brk + 1 >= bytes.size() || bytes[brk] != '\r' || bytes[brk + 1] != '\n') {
            canonical = false;
            break;
        }
        lines.ends_.push_back(static_cast<uint32_t>(brk));
        pos = brk + 2;
    }
    // Empty input also ends up here and gives a list without lines.
    if (canonical) {
        lines.bytes_ = std::move(bytes);
        return lines;
    }
    // Everything before pos is in final form and already in the table, so only the rest is
    // rewritten. For "a\r\nb\nc" the prefix is "a\r\n" with end 1; "b" then ends at 4 and "c" at
    // 7, giving 9 bytes.
    lines.bytes_.assign(bytes, 0, pos);
    lines.bytes_.reserve(bytes.size() + bytes.size() / 8 + 2);
    while (pos < bytes.size()) {
        const size_t brk = FindLineBreak(bytes, pos);
        lines.push_back(std::string_view(bytes).substr(pos, brk - pos));
        pos = brk;
        // A break at the very end starts no further line: "a\n" gives one line, not two.
        if (pos < bytes.size()) {
            const bool crlf = bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n';
            pos += crlf ? 2 : 1;
        }
    }
    return lines;
}

std::string_view TextLines::operator[](size_t index) const
{
    // The index must be below size(), as nothing checks it. The view points into the buffer and
    // holds only until the list changes.
    const size_t start = StartOf(index);
    return std::string_view(bytes_).substr(start, ends_[index] - start);
}

void TextLines::push_back(std::string_view line)
{
    // Checked before anything is appended, so a refused line leaves the list as it was.
    if (bytes_.size() + line.size() + 2 >= kMaxBytes)
        throw std::length_error("text too large");
    AppendTerminatedLine(line);
}

void TextLines::AppendTerminatedLine(std::string_view line)
{
    bytes_.append(line);
    ends_.push_back(static_cast<uint32_t>(bytes_.size()));
    bytes_.append(kLineEnd);
}

void TextLines::append(const TextLines& other) { AppendWritten(other.bytes_, other.ends_); }

void TextLines::AppendWritten(std::string_view text, std::span<const uint32_t> ends)
{
    if (bytes_.size() + text.size() >= kMaxBytes)
        throw std::length_error("text too large");
    // Taken before the text is added, since the incoming ends count from the start of that text:
    // with 6 bytes present, an end at 1 becomes 7.
    const auto offset = static_cast<uint32_t>(bytes_.size());
    bytes_.append(text);
    const size_t first = ends_.size();
    ends_.resize(first + ends.size());
    std::transform(ends.begin(), ends.end(), ends_.begin() + static_cast<ptrdiff_t>(first),
                   [offset](uint32_t end) { return end + offset; });
}

void TextLines::clear()
{
    bytes_.clear();
    ends_.clear();
}

void TextLines::reserve(size_t lines, size_t bytes)
{
    ends_.reserve(lines);
    bytes_.reserve(bytes);
}
