/*
 * Tells formula files by extension, reads sign libraries and saves formulas. A save opens the
 * write-behind file, forms the text into it, in one run or in two parts for a large formula, and
 * makes it final with Commit. An exception on the way discards the new file and goes on to the
 * caller.
 */
#include "formula/formula_file.h"

#include "formula/formula_signs.h"
#include "platform/text_file.h"
#include "platform/text_lines_writer.h"

#include <algorithm>
#include <cctype>
#include <future>

bool IsFormulaFileName(const std::filesystem::path& path)
{
    const std::string extension = path.extension().string();
    std::string capitals(kFormulaFileExtension);
    std::transform(capitals.begin(), capitals.end(), capitals.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // All small or all capital letters match; a mixed ".Frm" does not.
    return extension == kFormulaFileExtension || extension == capitals;
}

bool ReadSignLibraryFile(const std::filesystem::path& path, SignList& signs, std::error_code& error)
{
    const std::optional<TextLines> lines = ReadTextLinesFile(path, error);
    if (!lines)
        return false;
    ReadSignLibrary(*lines, signs);
    return true;
}

bool WriteFormulaFile(const std::filesystem::path& path, const TmFormula& formula, const SignList& signs,
                      std::error_code& error)
{
    // This writer lives for one save, so its memory is not reused; repeated saves gain from a
    // TFormulaFileWriter that the caller keeps.
    TFormulaFileWriter writer;
    return writer.Write(path, formula, signs, error);
}

bool TFormulaFileWriter::Write(const std::filesystem::path& path, const TmFormula& formula, const SignList& signs,
                               std::error_code& error)
{
    try {
        if (!file_.Open(path, error))
            return false;
        if (formula.ItemCount() < kItemsWorthSharing) {
            TextLinesWriter out(file_);
            WriteFormulaTextWithSigns(formula, signs, out);
        } else {
            WriteInTwoParts(formula, signs);
        }
        return file_.Commit(error);
    } catch (...) {
        file_.Discard();
        throw;
    }
}

// The second half of the items and the sign blocks are formed on a thread of their own while
// the first half is formed and written; the second half follows once the first is in the file.
void TFormulaFileWriter::WriteInTwoParts(const TmFormula& formula, const SignList& signs)
{
    // An odd count gives the larger part to the thread: 5001 items split into 2500 here and 2501
    // there.
    const int half = formula.ItemCount() / 2;
    WriteBehindFile::Part tail(file_);
    // The lambda works on tail by reference. If the first half throws, the destructor of forming
    // waits for the thread, and tail, declared earlier, outlives it.
    auto forming = std::async(std::launch::async, [&] {
        TextLinesWriter out(tail);
        formula.WriteItems(half, formula.ItemCount(), out);
        AppendSignBlocks(formula, signs, out);
    });
    {
        TextLinesWriter out(file_);
        formula.WriteHead(out);
        formula.WriteItems(0, half, out);
    }
    // Waits for the thread and rethrows its exception, so a half-formed tail is not taken into the
    // file.
    forming.get();
    file_.Take(tail);
}
