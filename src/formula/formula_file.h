#pragma once

#include "formula/formula_document.h"
#include "signs/sign_library.h"

#include <filesystem>
#include <string>

// Appends the signs of a sign library file to signs. An unreadable file adds none and
// gives false with the reason in error.
bool ReadSignLibraryFile(const std::filesystem::path& path, SignList& signs, std::string& error);

// Writes the formula and the blocks of its signs as a formula file, replacing any old file
// only once the new one is whole.
bool WriteFormulaFile(const std::filesystem::path& path, const TmFormula& formula, const SignList& signs,
                      std::string& error);
