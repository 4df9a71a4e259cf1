#pragma once

#include "formula/formula_document.h"
#include "platform/text_lines.h"
#include "signs/sign_library.h"

#include <filesystem>
#include <string>
#include <system_error>

// Appends the signs of a sign library file to signs. An unreadable file adds none and
// gives false with the reason in error.
bool ReadSignLibraryFile(const std::filesystem::path& path, SignList& signs, std::string& error);

// Writes the formula and the blocks of its signs as a formula file, replacing any old file
// only once the new one is whole.
bool WriteFormulaFile(const std::filesystem::path& path, const TmFormula& formula, const SignList& signs,
                      std::string& error);

// Writes formula files as WriteFormulaFile does, keeping the memory of the text from one save
// to the next: a large formula then fills pages already in hand instead of fresh ones.
class TFormulaFileWriter {
public:
    bool Write(const std::filesystem::path& path, const TmFormula& formula, const SignList& signs,
               std::error_code& error);

private:
    std::string text_;
};
