#pragma once

// File encodings of a picture; private to platform.

#include "platform/bitmap.h"

#include <QImage>

#include <optional>
#include <string>

// The picture in black and white: a pixel that is exactly white stays white, every other one
// becomes black; never dithered. Format_Mono with colour 0 black and colour 1 white.
QImage ToMonochrome(const QImage& picture);

// A Windows bitmap file: 1 bit per pixel with a black and white palette, or 24 bits per pixel.
// None when the picture is empty or the file would exceed the format's 4 GiB.
std::optional<std::string> EncodeBmp(const QImage& picture, BitmapFileFormat format);

// A PNG file of the same picture as EncodeBmp gives, or none when encoding fails.
std::optional<std::string> EncodePng(const QImage& picture, BitmapFileFormat format);
