#pragma once

#include "platform/canvas.h"
#include "platform/picture_error.h"
#include "platform/picture_note.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

enum class BitmapFileFormat {
    Monochrome,  // 1 bit per pixel: white stays white, every other pixel becomes black
    Color,       // 24 bits per pixel
};

enum class RasterFileFormat { Bmp, Png };

// An off-screen 24-bit picture, white at first, with a canvas to draw on. A side of 0 or
// less, a side over 32767 or more than 2^28 pixels gives an empty picture (0 x 0) that
// draws nothing and cannot be saved.
class TBitmap {
public:
    TBitmap(int32_t width, int32_t height);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int32_t Width() const;
    int32_t Height() const;
    TCanvas& Canvas();

    // The RGB colour at a pixel, 0x00BBGGRR; 0 outside the picture.
    ColorValue Pixel(int32_t x, int32_t y) const;

    // The bytes of a picture file at 96 dots per inch; a PNG carries the note when one is given.
    // None, with a PictureError in error, for an empty picture or when the writer fails.
    std::optional<std::string> Encode(RasterFileFormat fileFormat, BitmapFileFormat format, const PictureNote* note,
                                      std::error_code& error) const;

    struct Impl;
    const Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};
