#pragma once

#include "platform/canvas.h"
#include "platform/picture_note.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

enum class VectorFileFormat { Svg, Pdf };

// A picture recorded as shapes and text and written as an SVG or a one-page PDF file. It is
// width x height units, a unit being a pixel at 96 dots per inch, and its canvas draws what the
// bitmap canvas draws for the same calls, texts staying texts. A side of 0 or less gives an
// empty picture that draws nothing and cannot be written.
class TVectorPicture {
public:
    // In black and white every colour other than white is drawn black. The note, when given,
    // travels inside the file (picture_note.h).
    TVectorPicture(VectorFileFormat format, int32_t width, int32_t height, bool blackAndWhite,
                   const PictureNote* note = nullptr);
    ~TVectorPicture();
    TVectorPicture(const TVectorPicture&) = delete;
    TVectorPicture& operator=(const TVectorPicture&) = delete;

    TCanvas& Canvas();

    // Ends the drawing and gives the file's bytes; none, with a PictureError in error, for an
    // empty picture or when the writer failed. The canvas draws nothing afterwards.
    std::optional<std::string> Finish(std::error_code& error);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};
