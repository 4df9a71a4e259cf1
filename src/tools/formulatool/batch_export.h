#pragma once

#include "formula/picture_export.h"
#include "signs/sign_library.h"
#include "tools/formulatool/text_formats.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct BatchExport {
    std::vector<std::string> Inputs;
    std::filesystem::path OutDir;  // each input's picture goes here under the input's name
    PictureFormat Format = PictureFormat::Bmp;
    std::optional<TextFormat> Text;  // a text form of each rather than its picture
    int Mode = -1;
    double Scale = 1;  // of a BMP or PNG
    bool Transparent = false;
    unsigned Workers = 1;
};

// Exports every input on a pool of worker threads that share the library read-only, and flushes
// the pictures to the disk once at the end. Prints one line per failed file on standard error as
// it fails, and the count done out of the total while standard error is a terminal. Returns the
// number of files that failed.
size_t RunBatchExport(const BatchExport& batch, const SignList& library);
