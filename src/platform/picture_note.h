#pragma once

#include <cstddef>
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

// The longest stored text of a note that is read (base64, so a value of 48 MiB), far above any
// formula the editor writes: a longer one is taken as damage and refused before it is read whole.
constexpr size_t kMaxPictureNoteBytes = size_t{64} << 20;

enum class PictureKind { None, Bmp, Png, Jpeg, Gif, Svg, Pdf };

// What kind of picture the bytes of a file are, by their content, not by any name.
PictureKind RecognizePicture(std::string_view bytes);

// The value of the note under key in a PNG, SVG or PDF file's bytes; none when the file
// carries no such note, it is damaged or past kMaxPictureNoteBytes.
std::optional<std::string> ReadPictureNote(std::string_view bytes, std::string_view key);
// The same for bytes already recognised as a PNG file, and as an SVG or PDF file (whose note is
// an element of their metadata).
std::optional<std::string> ReadPngNote(std::string_view bytes, std::string_view key);
std::optional<std::string> ReadMarkupNote(std::string_view bytes, std::string_view key);
