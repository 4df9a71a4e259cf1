#pragma once

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/picture_note.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

// A picture of width x height units drawn as shapes onto scale x scale pixels a unit, smoothed,
// so that a line is as wide as the scale and a text as large as the scale makes it. Its canvas
// draws what the SVG and PDF canvas draws; a file of it states 96 x scale dots per inch. White at
// first, or wholly transparent. A scale that is not positive, or a picture beyond the limits of
// TBitmap, gives an empty picture that draws nothing and cannot be saved.
class TScaledPicture {
public:
    // In black and white every colour other than white is drawn black.
    TScaledPicture(int32_t width, int32_t height, double scale, bool transparent, bool blackAndWhite);
    ~TScaledPicture();
    TScaledPicture(const TScaledPicture&) = delete;
    TScaledPicture& operator=(const TScaledPicture&) = delete;

    TCanvas& Canvas();

    // Ends the drawing and gives the file's bytes: a PNG keeps the transparency and carries the
    // note when one is given. None, with a PictureError in error, for an empty picture or when
    // the writer fails. The canvas draws nothing afterwards.
    std::optional<std::string> Finish(RasterFileFormat fileFormat, BitmapFileFormat format, const PictureNote* note,
                                      std::error_code& error);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};
