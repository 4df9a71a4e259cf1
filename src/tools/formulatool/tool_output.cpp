/*
 * Sends a command's result to standard output or to a named file and gives both outcomes one form:
 * no value when written, the reason as text when not. The file writers report through an error
 * code, which Reason converts, while WriteStandardOutput already returns that form.
 */
#include "tools/formulatool/tool_output.h"

#include "formula/formula_file.h"
#include "formula/formula_signs.h"
#include "platform/text_file.h"
#include "tools/formulatool/standard_streams.h"

namespace {

// error comes by reference because callers fill it in the very call that gives written; it is read
// only in here, once both arguments are evaluated.
std::optional<std::string> Reason(bool written, const std::error_code& error)
{
    return written ? std::nullopt : std::optional<std::string>(error.message());
}

}  // namespace

std::optional<std::string> WritePictureOutput(const TmFormula& formula, const std::filesystem::path& output,
                                              const PictureOptions& options, FileSync sync)
{
    std::error_code error;
    if (!IsStandardStream(output.native()))
        return Reason(ExportPicture(formula, output, options, error, sync), error);
    // The picture is encoded whole before anything is written, so a failed encoding leaves
    // standard output untouched.
    const std::optional<std::string> bytes = EncodeFramePicture(formula, options, error);
    return bytes ? WriteStandardOutput(*bytes) : Reason(false, error);
}

std::optional<std::string> WriteTextOutput(const std::filesystem::path& output, const std::string& bytes, FileSync sync)
{
    if (IsStandardStream(output.native()))
        return WriteStandardOutput(bytes);
    std::error_code error;
    return Reason(WriteFileAtomically(output, bytes, error, sync), error);
}

std::optional<std::string> WriteFormulaOutput(const std::filesystem::path& output, const TmFormula& formula,
                                              const SignList& signs)
{
    if (IsStandardStream(output.native()))
        return WriteStandardOutput(FormulaTextWithSigns(formula, signs).Bytes());
    std::error_code error;
    return Reason(WriteFormulaFile(output, formula, signs, error), error);
}
