#pragma once

// File encodings of a picture; private to platform.

#include "platform/bitmap.h"

#include <QByteArray>
#include <QImage>

#include <optional>

// The picture in black and white: a pixel that is exactly white stays white, every other one
// becomes black; never dithered. Format_Mono with colour 0 black and colour 1 white.
QImage ToMonochrome(const QImage& picture);

// The resolution a picture file states for scale pixels a sheet pixel: 96 x scale dots per inch.
int DotsPerMeter(double scale);

// A picture file written by Qt's image writer for fileFormat ("BMP" or "PNG"): 1 bit per pixel
// with a black and white palette, or 24 bits per pixel, stating the scale's resolution; a PNG
// carries the note as a text chunk.
// None when the picture is empty or the writer fails.
std::optional<QByteArray> EncodePicture(const QImage& picture, BitmapFileFormat format, const char* fileFormat,
                                        const PictureNote* note = nullptr, double scale = 1);
