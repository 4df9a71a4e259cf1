/*
 * Builds a whole PNG in memory from a QImage. EncodeSmoothPng brings the picture to one 32-bit
 * format, PixelRows lays it out in the colour type that fits, Deflated packs the rows and the
 * note, and AppendChunk frames each part. The packing comes before the first chunk is written, so
 * the caller gets either a complete file or none.
 */
#include "platform/png_writer.h"

#include "platform/picture_note_format.h"

#include <zlib.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr uint8_t kGrey = 0;
constexpr uint8_t kRgb = 2;
constexpr uint8_t kRgba = 6;
constexpr uint8_t kNoFilter = 0;
constexpr uint8_t kDeflate = 0;

void AppendBigEndian32(QByteArray& bytes, uint32_t value)
{
    // The highest byte goes first: 0x01020304 is appended as 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(static_cast<char>(value >> shift & 0xFF));
}

void PushBigEndian32(std::vector<uint8_t>& bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<uint8_t>(value >> shift & 0xFF));
}

std::optional<std::vector<uint8_t>> Deflated(std::span<const uint8_t> raw, int strategy)
{
    z_stream stream{};
    // Level 1 is zlib's fastest compression. Window bits of 15 also select the zlib wrapper around
    // the stream, which PNG requires; a negative value would leave it out.
    if (deflateInit2(&stream, 1, Z_DEFLATED, 15, 8, strategy) != Z_OK)
        return std::nullopt;
    std::vector<uint8_t> packed(deflateBound(&stream, static_cast<uLong>(raw.size())));
    // zlib may declare its input pointer without const, but deflate only reads through it.
    stream.next_in = const_cast<Bytef*>(raw.data());
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    // The buffer has the size deflateBound gives for this input, so a single call can finish the
    // stream; any result other than Z_STREAM_END counts as failure.
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    packed.resize(stream.total_out);
    // Reached on success and failure alike, so zlib's state is released either way. total_out has
    // to be read before.
    deflateEnd(&stream);
    return done ? std::optional(std::move(packed)) : std::nullopt;
}

bool IsOpaqueGrey(QRgb pixel)
{
    return qAlpha(pixel) == 0xFF && qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

// Each row behind its filter byte, Channels bytes a pixel (grey, RGB or RGBA); none when a
// pixel does not fit a grey picture.
template <int Channels>
std::optional<std::vector<uint8_t>> FilteredRows(const QImage& picture)
{
    // One byte more than the pixels for the filter type: three RGB pixels make a row of 1 + 3 x 3
    // = 10 bytes.
    const size_t rowBytes = 1 + static_cast<size_t>(picture.width()) * Channels;
    std::vector<uint8_t> raw(rowBytes * static_cast<size_t>(picture.height()));
    uint8_t* out = raw.data();
    for (int y = 0; y < picture.height(); ++y) {
        // Reading the row as QRgb needs a 32-bit format, which the conversion in EncodeSmoothPng
        // provides. Each row is fetched anew because scan lines may be padded.
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        *out++ = kNoFilter;
        for (int x = 0; x < picture.width(); ++x) {
            // PNG stores colours that are not multiplied by alpha. For an opaque pixel both forms
            // are the same, so the division is skipped.
            const QRgb pixel = qAlpha(row[x]) == 0xFF ? row[x] : qUnpremultiply(row[x]);
            if constexpr (Channels == 1) {
                // The first pixel that is coloured or not opaque gives up the whole grey attempt.
                if (!IsOpaqueGrey(pixel))
                    return std::nullopt;
            }
            *out++ = static_cast<uint8_t>(qRed(pixel));
            // A grey row keeps only the red value, which the test above has shown to equal green
            // and blue.
            if constexpr (Channels >= 3) {
                *out++ = static_cast<uint8_t>(qGreen(pixel));
                *out++ = static_cast<uint8_t>(qBlue(pixel));
            }
            if constexpr (Channels == 4)
                *out++ = static_cast<uint8_t>(qAlpha(pixel));
        }
    }
    return raw;
}

// The rows in the smallest colour type that holds the picture.
std::pair<uint8_t, std::vector<uint8_t>> PixelRows(const QImage& picture, bool transparent)
{
    // FilteredRows gives none only for one channel, so the results for four and three channels can
    // be dereferenced unchecked.
    if (transparent)
        return {kRgba, *FilteredRows<4>(picture)};
    if (std::optional<std::vector<uint8_t>> grey = FilteredRows<1>(picture))
        return {kGrey, std::move(*grey)};
    return {kRgb, *FilteredRows<3>(picture)};
}

std::vector<uint8_t> Header(const QImage& picture, uint8_t colorType)
{
    std::vector<uint8_t> header;
    PushBigEndian32(header, static_cast<uint32_t>(picture.width()));
    PushBigEndian32(header, static_cast<uint32_t>(picture.height()));
    // Eight bits a channel, the colour type, the compression method, the filter method and no
    // interlacing. kNoFilter stands in for the filter method, whose only standard value is 0 too.
    header.insert(header.end(), {8, colorType, kDeflate, kNoFilter, 0});
    return header;
}

std::vector<uint8_t> Resolution(double scale)
{
    const auto dotsPerMeter = static_cast<uint32_t>(DotsPerMeter(scale));
    std::vector<uint8_t> resolution;
    // Written twice, for the horizontal and the vertical axis. A scale of 1, or 96 dots per inch,
    // is about 3780 dots per metre.
    PushBigEndian32(resolution, dotsPerMeter);
    PushBigEndian32(resolution, dotsPerMeter);
    resolution.push_back(1);  // the unit is the metre
    return resolution;
}

std::optional<std::vector<uint8_t>> CompressedNote(const PictureNote& note)
{
    const QByteArray value = EncodedNoteValue(note).toLatin1();
    const std::optional<std::vector<uint8_t>> packed = Deflated(
        {reinterpret_cast<const uint8_t*>(value.constData()), static_cast<size_t>(value.size())}, Z_DEFAULT_STRATEGY);
    if (!packed)
        return std::nullopt;
    std::vector<uint8_t> chunk(note.Key.begin(), note.Key.end());
    // The NUL ends the keyword and the method byte follows: the layout that AfterKeyword and
    // CompressedText take apart on reading. The key is written unchecked, so it must keep to
    // PictureNote's limits.
    chunk.insert(chunk.end(), {0, kDeflate});
    chunk.insert(chunk.end(), packed->begin(), packed->end());
    return chunk;
}

}  // namespace

void AppendChunk(QByteArray& png, const char* type, std::span<const uint8_t> data)
{
    AppendBigEndian32(png, static_cast<uint32_t>(data.size()));
    // Kept as an index because the appends below may move the buffer; the pointer for the checksum
    // is taken only after them.
    const qsizetype typeAt = png.size();
    png.append(type, 4);
    png.append(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    const auto* checked = reinterpret_cast<const Bytef*>(png.constData() + typeAt);
    // The checksum covers the four type bytes and the data but not the length.
    AppendBigEndian32(png, static_cast<uint32_t>(crc32(0, checked, static_cast<uInt>(4 + data.size()))));
}

std::optional<QByteArray> EncodeSmoothPng(const QImage& picture, const PictureNote* note, PictureDensity density)
{
    if (picture.isNull())
        return std::nullopt;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto [colorType, rows] = PixelRows(argb, density.Transparent);
    const std::optional<std::vector<uint8_t>> pixels = Deflated(rows, Z_RLE);
    const std::optional<std::vector<uint8_t>> text = note ? CompressedNote(*note) : std::nullopt;
    // A note that was asked for but could not be packed fails the whole picture, so no file goes
    // out silently without it.
    if (!pixels || (note && !text))
        return std::nullopt;
    // The size less one leaves out the literal's closing NUL.
    QByteArray png(kSignature, sizeof kSignature - 1);
    AppendChunk(png, "IHDR", Header(argb, colorType));
    AppendChunk(png, "pHYs", Resolution(density.Scale));
    // The order matters: the header must be first, the resolution must precede the pixels, and
    // IEND must be last. With the note ahead of IDAT a reader meets it before the pixel data.
    if (text)
        AppendChunk(png, "zTXt", *text);
    AppendChunk(png, "IDAT", *pixels);
    AppendChunk(png, "IEND", {});
    return png;
}
