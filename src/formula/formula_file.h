#pragma once

#include "formula/formula_document.h"
#include "platform/text_lines.h"
#include "platform/write_behind_file.h"
#include "signs/sign_library.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// The extension of formula files, in small letters, with its dot. Beside the picture formats the
// formula file has no table of its own: it is one format, with WriteFormulaFile as its writer and
// ReadFormulaSource (formula_source.h) as its reader.
constexpr std::string_view kFormulaFileExtension = ".frm";

// Whether the name ends in that extension in small or in capital letters, as the file dialogs match it.
bool IsFormulaFileName(const std::filesystem::path& path);

// Appends the signs of a sign library file to signs. An unreadable file adds none and
// gives false with the reason in error.
bool ReadSignLibraryFile(const std::filesystem::path& path, SignList& signs, std::error_code& error);

// Writes the formula and the blocks of its signs as a formula file, replacing any old file
// only once the new one is whole.
bool WriteFormulaFile(const std::filesystem::path& path, const TmFormula& formula, const SignList& signs,
                      std::error_code& error);

// Writes formula files as WriteFormulaFile does, the text written to the file while it is being
// formed, in memory kept from one save to the next: a large formula then fills pages already in
// hand instead of fresh ones, and is formed in two parts at once. Forming the text may run out
// of memory: std::bad_alloc then comes through, with no temporary left and the old file whole.
class TFormulaFileWriter {
public:
    bool Write(const std::filesystem::path& path, const TmFormula& formula, const SignList& signs,
               std::error_code& error);

private:
    // Fewer items are formed faster than a thread starts.
    static constexpr int kItemsWorthSharing = 4096;

    void WriteInTwoParts(const TmFormula& formula, const SignList& signs);

    WriteBehindFile file_;
};
