#pragma once

#include "formula/formula_document.h"
#include "formula/picture_export.h"
#include "signs/sign_library.h"

#include <filesystem>
#include <optional>
#include <string>

// Where a command's result goes: the file named, written as the editor writes its files, or
// standard output for "-". The reason when not written.

std::optional<std::string> WritePictureOutput(const TmFormula& formula, const std::filesystem::path& output,
                                              const PictureOptions& options, FileSync sync = FileSync::BeforeRename);

std::optional<std::string> WriteTextOutput(const std::filesystem::path& output, const std::string& bytes,
                                           FileSync sync = FileSync::BeforeRename);

std::optional<std::string> WriteFormulaOutput(const std::filesystem::path& output, const TmFormula& formula,
                                              const SignList& signs);
