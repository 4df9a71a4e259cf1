#pragma once

#include <optional>
#include <string>
#include <string_view>

// A text that a picture file carries beside its drawing, found again by its key: a PNG text
// chunk, an element in an SVG's metadata, an element in a PDF's XMP metadata. A BMP carries
// none. The value may hold any bytes: it is stored in base64.
struct PictureNote {
    std::string Key;  // letters and digits only, at most 79 of them
    std::string Value;
};

enum class PictureKind { None, Bmp, Png, Jpeg, Gif, Svg, Pdf };

// What kind of picture the bytes of a file are, by their content, not by any name.
PictureKind RecognizePicture(std::string_view bytes);

// The value of the note under key in a PNG, SVG or PDF file's bytes; none when the file
// carries no such note or it is damaged.
std::optional<std::string> ReadPictureNote(std::string_view bytes, std::string_view key);
