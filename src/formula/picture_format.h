#pragma once

#include "platform/geometry.h"
#include "platform/picture_note.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

// The picture formats a formula is written in, each described once: its extension, what its
// files can carry, its writer and the reader of the formula it carries. The export dialog, the
// file dialogs and formulatool list the formats from here.

class TmFormula;

enum class PictureFormat { Bmp, Png, Svg, Pdf };

// What a writer draws: the export area of the formula, holding only what its format can carry.
struct PictureDrawing {
    const TmFormula& Formula;
    TRect Area;
    bool BlackAndWhite = false;
    double Scale = 1;                   // 1 for a format that takes no scale
    bool Transparent = false;           // never for a format that keeps its background
    const PictureNote* Note = nullptr;  // null for a format that carries no formula
};

// The bytes of the file; none with the reason in error (an ExportError or a PictureError).
using PictureWriter = std::optional<std::string> (*)(const PictureDrawing& drawing, std::error_code& error);
// The note under key in bytes recognised as the format's; none when they carry no such note.
using PictureNoteReader = std::optional<std::string> (*)(std::string_view bytes, std::string_view key);

struct PictureFileFormat {
    PictureFormat Format;
    std::string_view Extension;  // with its dot, lower case: ".png"
    PictureKind Content;         // what its files are recognised as by their bytes
    bool Scales;                 // drawn at more pixels a sheet pixel than one
    bool Transparent;            // can leave out the sheet's colour behind the ink
    PictureWriter Write;
    PictureNoteReader ReadNote;  // null for a format that carries no formula

    // The format's word on formulatool's command line and in the settings: "png".
    constexpr std::string_view Name() const { return Extension.substr(1); }
    constexpr bool CarriesFormula() const { return ReadNote != nullptr; }
};

// Every format, in the order of the enumeration, which is the order they are offered in.
std::span<const PictureFileFormat> PictureFileFormats();
const PictureFileFormat& FileFormatOf(PictureFormat format);
// The format whose files have bytes of that kind; none for a kind no format writes.
const PictureFileFormat* FileFormatOfContent(PictureKind kind);

// The format a file's extension names, in any case; none for another.
std::optional<PictureFormat> PictureFormatOfFile(const std::filesystem::path& path);
// The format a name gives: "bmp", "png", "svg" or "pdf".
std::optional<PictureFormat> PictureFormatNamed(std::string_view name);
// The extension of the format's files, with its dot: ".bmp".
std::string_view PictureExtension(PictureFormat format);
