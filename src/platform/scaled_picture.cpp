/*
 * Draws a picture in unscaled units onto an enlarged image and encodes that image as a file. The
 * constructor makes the image, begins a painter on it with the scale set, and gives that painter
 * to the vector canvas. Finish ends the painter and then encodes, so it yields a file once at
 * most.
 */
#include "platform/scaled_picture.h"

#include "platform/bitmap_encoding.h"
#include "platform/png_writer.h"
#include "platform/vector_canvas.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

constexpr int64_t kMaxSide = 32767;
constexpr int64_t kMaxPixels = int64_t{1} << 28;

QImage BlankPicture(int32_t width, int32_t height, double scale, bool transparent)
{
    // Written as a negation so that a scale that is not a number is refused too.
    if (width <= 0 || height <= 0 || !(scale > 0))
        return {};
    const double w = std::round(width * scale);
    const double h = std::round(height * scale);
    // The limits are tested in floating point, before the casts to int, so a huge product cannot
    // overflow. Two sides of 32767 pass singly but exceed the 2^28 pixels allowed together.
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide || w * h > static_cast<double>(kMaxPixels))
        return {};
    QImage picture(static_cast<int>(w), static_cast<int>(h), QImage::Format_ARGB32_Premultiplied);
    picture.fill(transparent ? Qt::transparent : Qt::white);
    return picture;
}

// Returns the painter so that the constructor's initialiser can begin it and pass it on in one
// expression. For a null picture it stays inactive, which Finish reports as empty.
QPainter& BegunScaled(QPainter& painter, QImage& picture, double scale)
{
    if (picture.isNull())
        return painter;
    painter.begin(&picture);
    painter.scale(scale, scale);
    return painter;
}

}  // namespace

struct TScaledPicture::Impl {
    Impl(int32_t width, int32_t height, double scale, bool transparent, bool blackAndWhite)
        : Scale(scale),
          Transparent(transparent),
          Picture(BlankPicture(width, height, scale, transparent)),
          Canvas(BegunScaled(Painter, Picture, scale), width, height, blackAndWhite)
    {
    }

    double Scale;
    bool Transparent;
    // The order of these three members matters: each is built from the ones before it, and
    // destruction in reverse ends the painter while its image still exists.
    QImage Picture;
    QPainter Painter;
    TVectorCanvas Canvas;
};

TScaledPicture::TScaledPicture(int32_t width, int32_t height, double scale, bool transparent, bool blackAndWhite)
    : impl_(std::make_unique<Impl>(width, height, scale, transparent, blackAndWhite))
{
}

TScaledPicture::~TScaledPicture() = default;

TCanvas& TScaledPicture::Canvas() { return impl_->Canvas; }

std::optional<std::string> TScaledPicture::Finish(RasterFileFormat fileFormat, BitmapFileFormat format,
                                                  const PictureNote* note, std::error_code& error)
{
    Impl& picture = *impl_;
    if (!picture.Painter.isActive()) {
        error = PictureError::Empty;
        return std::nullopt;
    }
    // Painting must end before the image is read. A second Finish then finds the painter inactive
    // and reports an empty picture.
    picture.Painter.end();
    const std::optional<QByteArray> bytes =
        fileFormat == RasterFileFormat::Png
            ? EncodeSmoothPng(picture.Picture, note, {picture.Scale, picture.Transparent})
            : EncodePicture(picture.Picture, format, "BMP", note, picture.Scale);
    if (!bytes) {
        error = PictureError::NotEncoded;
        return std::nullopt;
    }
    return bytes->toStdString();
}
