#pragma once

#include "formula/picture_export.h"
#include "signs/sign_library.h"
#include "tools/formulatool/text_formats.h"

#include <filesystem>
#include <optional>
#include <string>

// The picture of one formula file, as the export command makes it.
struct ExportJob {
    std::string Input;
    std::filesystem::path Output;
    PictureFormat Format = PictureFormat::Bmp;
    std::optional<TextFormat> Text;  // the formula's structure in this text form rather than a picture
    int Mode = -1;
    double Scale = 1;  // of a BMP or PNG
    bool Transparent = false;
    FileSync Sync = FileSync::BeforeRename;  // a batch flushes its pictures at its end
};

// Loads the input with the library's signs and writes its picture, "-" standing for the standard
// streams, fitting a frame around a formula that has none; a PNG, SVG or PDF carries the formula
// as it was loaded and says what it shows. A text form fails for a formula with an item that has
// no TeX form. Safe to run on several threads at once with one shared library. The line that
// tells the failure, or none; a job that runs out of memory fails as for any other reason.
std::optional<std::string> RunExportJob(const ExportJob& job, const SignList& library);
