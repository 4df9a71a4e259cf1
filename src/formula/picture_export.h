#pragma once

#include "formula/formula_document.h"
#include "formula/picture_format.h"
#include "platform/file_replacement.h"
#include "platform/picture_caption.h"
#include "platform/text_lines.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// The one way to a picture of a formula: the area of its first bounding frame, drawn by the
// same rules on pixels or as shapes, in the file format asked for.

// The key under which a picture carries its formula (picture_note.h).
constexpr std::string_view kFormulaNoteKey = "NimbrosaFormula";

struct PictureOptions {
    PictureFormat Format = PictureFormat::Bmp;
    int Mode = -1;  // 0 black-and-white, 1 colour, -1 colour only when the formula is multi-coloured
    // The formula text with its sign blocks, carried by a format that can (a PNG, SVG or PDF) so
    // that the picture opens as a formula again; a BMP has no place for it. None when null.
    const TextLines* FormulaText = nullptr;
    // Pixels a pixel of the sheet becomes in a format that scales, a BMP or PNG (96 x Scale dots
    // per inch). At 1 the picture is the sheet's exact pixels; otherwise drawn as shapes, smoothed.
    double Scale = 1;
    // A PNG without the sheet's colour behind the ink (drawn as shapes, at 1 too); a format that
    // keeps its background, a BMP, ignores it.
    bool Transparent = false;
    // What the picture shows, said in words by a format that can (a PNG, SVG or PDF). None when null.
    const PictureCaption* Caption = nullptr;
};

// The largest scale a picture is asked for; a larger one would exceed the pictures' limits.
constexpr double kMaxPictureScale = 4;
// The resolution a picture of scale 1 states: one pixel a sheet pixel.
constexpr int kDotsPerInchAtScale1 = 96;

// The picture as the bytes of its file; none with the reason in error (an ExportError or a
// PictureError), for instance when the formula has no frame with an area.
std::optional<std::string> EncodeFramePicture(const TmFormula& formula, const PictureOptions& options,
                                              std::error_code& error);

// The picture written to a file: missing folders are made, and an old file is replaced only by
// a whole new one, flushed to the disk first unless the caller syncs. False with the reason in
// error when not written (also the system's).
bool ExportPicture(const TmFormula& formula, const std::filesystem::path& path, const PictureOptions& options,
                   std::error_code& error, FileSync sync = FileSync::BeforeRename);
