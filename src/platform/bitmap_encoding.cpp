#include "platform/bitmap_encoding.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <limits>

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kPixelsPerMeterAt96Dpi = 3780;
constexpr QRgb kWhite = 0xFFFFFF;

void PutLittleEndian(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

struct BmpLayout {
    uint32_t BitsPerPixel;
    uint32_t PaletteEntries;
    uint64_t RowBytes;
};

BmpLayout LayoutOf(const QImage& picture, BitmapFileFormat format)
{
    const uint32_t bits = format == BitmapFileFormat::Monochrome ? 1 : 24;
    const uint64_t rowBits = static_cast<uint64_t>(picture.width()) * bits;
    return {bits, format == BitmapFileFormat::Monochrome ? 2u : 0u, (rowBits + 31) / 32 * 4};
}

void PutHeaders(std::string& out, const QImage& picture, const BmpLayout& layout, uint32_t imageBytes)
{
    const uint32_t offset = kFileHeaderSize + kInfoHeaderSize + 4 * layout.PaletteEntries;
    out += "BM";
    PutLittleEndian(out, offset + imageBytes, 4);
    PutLittleEndian(out, 0, 4);  // two reserved words
    PutLittleEndian(out, offset, 4);
    PutLittleEndian(out, kInfoHeaderSize, 4);
    PutLittleEndian(out, static_cast<uint32_t>(picture.width()), 4);
    PutLittleEndian(out, static_cast<uint32_t>(picture.height()), 4);  // positive: rows bottom-up
    PutLittleEndian(out, 1, 2);                                         // planes
    PutLittleEndian(out, layout.BitsPerPixel, 2);
    PutLittleEndian(out, 0, 4);  // no compression
    PutLittleEndian(out, imageBytes, 4);
    PutLittleEndian(out, kPixelsPerMeterAt96Dpi, 4);
    PutLittleEndian(out, kPixelsPerMeterAt96Dpi, 4);
    PutLittleEndian(out, layout.PaletteEntries, 4);
    PutLittleEndian(out, 0, 4);  // all colours important
    if (layout.PaletteEntries == 2) {
        PutLittleEndian(out, 0x000000, 4);  // index 0 black, as blue green red and a zero byte
        PutLittleEndian(out, 0xFFFFFF, 4);  // index 1 white
    }
}

// Qt's one-bit rows are most significant bit first and padded to 32 bits, as the file's are.
void PutMonochromeRows(std::string& out, const QImage& picture, uint64_t rowBytes)
{
    const QImage mono = ToMonochrome(picture);
    for (int y = mono.height() - 1; y >= 0; --y)
        out.append(reinterpret_cast<const char*>(mono.constScanLine(y)), rowBytes);
}

void PutColorRows(std::string& out, const QImage& picture, uint64_t rowBytes)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const uint64_t padding = rowBytes - 3 * static_cast<uint64_t>(rgb.width());
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            out += static_cast<char>(qBlue(row[x]));
            out += static_cast<char>(qGreen(row[x]));
            out += static_cast<char>(qRed(row[x]));
        }
        out.append(padding, '\0');
    }
}

}  // namespace

QImage ToMonochrome(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QImage mono(rgb.size(), QImage::Format_Mono);
    if (mono.isNull())
        return mono;
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // zeroes the padding at the row ends too, which fill() leaves as it was
    std::memset(mono.bits(), 0, static_cast<size_t>(mono.sizeInBytes()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* target = mono.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            if ((source[x] & kWhite) == kWhite)
                target[x / 8] |= static_cast<uchar>(0x80 >> (x % 8));
        }
    }
    return mono;
}

std::optional<std::string> EncodeBmp(const QImage& picture, BitmapFileFormat format)
{
    if (picture.isNull())
        return std::nullopt;
    const BmpLayout layout = LayoutOf(picture, format);
    const uint64_t imageBytes = layout.RowBytes * static_cast<uint64_t>(picture.height());
    if (imageBytes > std::numeric_limits<uint32_t>::max() - 1024)
        return std::nullopt;
    std::string out;
    out.reserve(imageBytes + 1024);
    PutHeaders(out, picture, layout, static_cast<uint32_t>(imageBytes));
    if (format == BitmapFileFormat::Monochrome)
        PutMonochromeRows(out, picture, layout.RowBytes);
    else
        PutColorRows(out, picture, layout.RowBytes);
    return out;
}

std::optional<std::string> EncodePng(const QImage& picture, BitmapFileFormat format)
{
    if (picture.isNull())
        return std::nullopt;
    const QImage encoded = format == BitmapFileFormat::Monochrome ? ToMonochrome(picture)
                                                                  : picture.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (encoded.isNull() || !buffer.open(QIODevice::WriteOnly) || !encoded.save(&buffer, "PNG"))
        return std::nullopt;
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
