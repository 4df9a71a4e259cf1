/*
 * Turns an image into the bytes of a picture file, held in memory. EncodePicture first converts to
 * the pixel format wanted, then sets resolution and note on that converted image, leaving the
 * caller's picture as it was, and last has Qt write it to a buffer. The metadata must be set
 * before the save, which takes it from the image.
 */
#include "platform/bitmap_encoding.h"

#include "platform/picture_note_format.h"

#include <QBuffer>

#include <cmath>
#include <cstring>

namespace {

constexpr double kDotsPerMeterAt96Dpi = 3779.5276;
constexpr QRgb kWhite = 0xFFFFFF;

}  // namespace

// Scale 1 gives 3780 and scale 2 gives 7559, since rounding comes after the multiplication.
int DotsPerMeter(double scale) { return static_cast<int>(std::lround(kDotsPerMeterAt96Dpi * scale)); }

QImage ToMonochrome(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QImage mono(rgb.size(), QImage::Format_Mono);
    // Null for an empty picture or a failed allocation; there are no bits to clear then.
    if (mono.isNull())
        return mono;
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // zeroes the padding at the row ends too, which fill() leaves as it was
    std::memset(mono.bits(), 0, static_cast<size_t>(mono.sizeInBytes()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* target = mono.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            // The mask ignores the top byte. The leftmost pixel is the highest bit: x = 10 sets
            // 0x20 in byte 1.
            if ((source[x] & kWhite) == kWhite)
                target[x / 8] |= static_cast<uchar>(0x80 >> (x % 8));
        }
    }
    return mono;
}

std::optional<QByteArray> EncodePicture(const QImage& picture, BitmapFileFormat format, const char* fileFormat,
                                        const PictureNote* note, double scale)
{
    if (picture.isNull())
        return std::nullopt;
    // the BMP writer writes a 32-bit picture with 24 bits per pixel
    QImage encoded =
        format == BitmapFileFormat::Monochrome ? ToMonochrome(picture) : picture.convertToFormat(QImage::Format_RGB32);
    const int dotsPerMeter = DotsPerMeter(scale);
    encoded.setDotsPerMeterX(dotsPerMeter);
    encoded.setDotsPerMeterY(dotsPerMeter);
    if (note != nullptr && std::strcmp(fileFormat, "PNG") == 0)
        encoded.setText(QString::fromStdString(note->Key), EncodedNoteValue(*note));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (encoded.isNull() || !buffer.open(QIODevice::WriteOnly) || !encoded.save(&buffer, fileFormat))
        return std::nullopt;
    return bytes;
}
