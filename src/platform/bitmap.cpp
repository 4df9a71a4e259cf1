/*
 * Holds a 32-bit image together with the canvas that draws on it, so Pixel and Encode read what
 * was drawn through Canvas. The size is checked once, at construction, and a refused one leaves a
 * null image. Each reader copes with that null image itself: the sides come out as 0, Pixel gives
 * black and Encode reports an error.
 */
#include "platform/bitmap.h"

#include "platform/bitmap_encoding.h"
#include "platform/qt_canvas.h"

#include <algorithm>
#include <utility>

namespace {

// Larger pictures are refused rather than risk exhausting memory on a size read from a file.
constexpr int64_t kMaxSide = 32767;
constexpr int64_t kMaxPixels = int64_t{1} << 28;

QImage WhitePicture(int32_t width, int32_t height)
{
    const int64_t w = std::max(width, 0);
    const int64_t h = std::max(height, 0);
    // The sides are 64-bit so that the product cannot overflow; 32767 x 32767 passes the side test
    // but, at about 2^30 pixels, fails the pixel limit.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || w * h > kMaxPixels)
        return {};
    QImage picture(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

}  // namespace

struct TBitmap::Impl {
    explicit Impl(QImage picture) : Picture(std::move(picture)), Canvas(Picture) {}
    // Must stay declared before Canvas, which is constructed from it: members are initialised in
    // declaration order.
    QImage Picture;
    TQtCanvas Canvas;
};

const QImage& BitmapImage(const TBitmap& bitmap) { return bitmap.impl().Picture; }

TBitmap::TBitmap(int32_t width, int32_t height) : impl_(std::make_unique<Impl>(WhitePicture(width, height))) {}

TBitmap::~TBitmap() = default;

int32_t TBitmap::Width() const { return impl_->Picture.width(); }

int32_t TBitmap::Height() const { return impl_->Picture.height(); }

TCanvas& TBitmap::Canvas() { return impl_->Canvas; }

ColorValue TBitmap::Pixel(int32_t x, int32_t y) const
{
    const QImage& picture = impl_->Picture;
    if (!picture.valid(x, y))
        return kColorBlack;
    const QRgb rgb = picture.pixel(x, y);
    // Swaps red and blue, as QRgb keeps red in the high colour byte: 0xFF8000 becomes 0x0080FF.
    return static_cast<ColorValue>(static_cast<uint32_t>(qRed(rgb)) | static_cast<uint32_t>(qGreen(rgb)) << 8 |
                                   static_cast<uint32_t>(qBlue(rgb)) << 16);
}

std::optional<std::string> TBitmap::Encode(RasterFileFormat fileFormat, BitmapFileFormat format,
                                           const PictureNote* note, std::error_code& error) const
{
    const QImage& picture = impl_->Picture;
    if (picture.isNull()) {
        error = PictureError::Empty;
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes =
        EncodePicture(picture, format, fileFormat == RasterFileFormat::Png ? "PNG" : "BMP", note);
    if (!bytes) {
        error = PictureError::NotEncoded;
        return std::nullopt;
    }
    return bytes->toStdString();
}
