#pragma once

#include "platform/text_lines.h"

#include <filesystem>
#include <optional>
#include <string>

// A formula comes from a formula file or from a picture that the export wrote with the formula
// inside (a PNG, SVG or PDF); what a file is, is told by its content, not by its name: a file
// named ".frm" that holds no formula text is refused, so that saving never replaces it.

enum class FormulaSourceStatus {
    Read,
    Unreadable,             // the file could not be read
    PictureWithoutFormula,  // a picture, but none that carries a formula
    NotAFormula,            // a text, or other bytes, that is no formula text
};

struct FormulaSource {
    FormulaSourceStatus Status = FormulaSourceStatus::Unreadable;
    TextLines Lines;           // the formula text with its sign blocks, when read
    bool FromPicture = false;  // the text came out of a picture
    std::string Error;         // why not, when not read
};

FormulaSource ReadFormulaSource(const std::filesystem::path& path);

// The same for a file's bytes.
FormulaSource FormulaSourceFromBytes(std::string bytes);
