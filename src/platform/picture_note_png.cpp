/*
 * Finds the one text chunk of a PNG that has the wanted keyword and returns its text.
 * ReadPngNoteText walks the chunks from behind the signature, and ChunkAt checks each against the
 * bytes that are left before anything reads it. The walk handles only views into the caller's
 * bytes; a text is copied or inflated once, in ChunkText, after the walk has shown that the match
 * is the only one.
 */
#include "platform/picture_note_png.h"

#include "platform/bounded_inflate.h"
#include "platform/picture_note.h"

#include <cstdint>

namespace {

constexpr size_t kSignatureBytes = 8;
constexpr size_t kChunkFrameBytes = 12;  // length, type and CRC around the data
constexpr char kCompressedByDeflate = 0;

// Both views point into the PNG's bytes and are valid only as long as those are.
struct Chunk {
    std::string_view Type;
    std::string_view Data;
};

uint32_t BigEndian32(std::string_view bytes, size_t offset)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// The chunk at offset; none past the end, at IEND, or when its length overruns the file.
std::optional<Chunk> ChunkAt(std::string_view png, size_t offset)
{
    // The first test keeps the unsigned subtraction in the second from wrapping.
    if (offset > png.size() || png.size() - offset < kChunkFrameBytes)
        return std::nullopt;
    const uint32_t length = BigEndian32(png, offset);
    // The length is compared with the room left, not added to offset, so a huge value cannot
    // overflow. With 20 bytes left, a chunk may hold at most 8 bytes of data.
    if (length > png.size() - offset - kChunkFrameBytes)
        return std::nullopt;
    const Chunk chunk{png.substr(offset + 4, 4), png.substr(offset + 8, length)};
    if (chunk.Type == "IEND")
        return std::nullopt;
    return chunk;
}

bool IsTextChunk(const Chunk& chunk) { return chunk.Type == "tEXt" || chunk.Type == "zTXt" || chunk.Type == "iTXt"; }

// What follows the keyword and its NUL, when the chunk's keyword is key.
std::optional<std::string_view> AfterKeyword(std::string_view data, std::string_view key)
{
    // The NUL must follow at once, so the key "Note" does not match a chunk named "Notes". The
    // size test makes sure that the byte is there to be read.
    if (data.size() <= key.size() || !data.starts_with(key) || data[key.size()] != '\0')
        return std::nullopt;
    return data.substr(key.size() + 1);
}

// The text after a NUL-terminated field; none without the NUL.
std::optional<std::string_view> AfterField(std::string_view data)
{
    const size_t end = data.find('\0');
    if (end == std::string_view::npos)
        return std::nullopt;
    return data.substr(end + 1);
}

std::optional<std::string> PlainText(std::string_view text)
{
    if (text.size() > kMaxPictureNoteBytes)
        return std::nullopt;
    return std::string(text);
}

std::optional<std::string> CompressedText(char method, std::string_view stream)
{
    if (method != kCompressedByDeflate)
        return std::nullopt;
    return InflateBounded(stream, kMaxPictureNoteBytes);
}

// iTXt: compression flag and method, a language tag and a translated keyword, then the text.
std::optional<std::string> InternationalText(std::string_view data)
{
    if (data.size() < 2)
        return std::nullopt;
    const bool compressed = data[0] != 0;
    const char method = data[1];
    // With no language and no translated keyword the data is two flag bytes, two NULs and the
    // text: each AfterField call takes one NUL away.
    const std::optional<std::string_view> afterLanguage = AfterField(data.substr(2));
    const std::optional<std::string_view> text = afterLanguage ? AfterField(*afterLanguage) : std::nullopt;
    if (!text)
        return std::nullopt;
    // The method byte counts only when the flag says that the text is compressed.
    return compressed ? CompressedText(method, *text) : PlainText(*text);
}

std::optional<std::string> ChunkText(std::string_view type, std::string_view data)
{
    if (type == "tEXt")
        return PlainText(data);
    if (type == "zTXt")
        return data.empty() ? std::nullopt : CompressedText(data[0], data.substr(1));
    // Only chunks that passed IsTextChunk come here, so what is left is iTXt.
    return InternationalText(data);
}

}  // namespace

std::optional<std::string> ReadPngNoteText(std::string_view png, std::string_view key)
{
    std::optional<Chunk> found;
    size_t offset = kSignatureBytes;
    // Each step moves on by at least the 12 frame bytes, so the walk ends. A damaged chunk ends it
    // too, and a match found before it still counts.
    while (const std::optional<Chunk> chunk = ChunkAt(png, offset)) {
        offset += kChunkFrameBytes + chunk->Data.size();
        const std::optional<std::string_view> rest =
            IsTextChunk(*chunk) ? AfterKeyword(chunk->Data, key) : std::nullopt;
        // A second chunk under the key makes the note ambiguous, so none is returned; this is why
        // the walk does not stop at the first match.
        if (rest && found)
            return std::nullopt;
        if (rest)
            found = Chunk{chunk->Type, *rest};
    }
    return found ? ChunkText(found->Type, found->Data) : std::nullopt;
}
