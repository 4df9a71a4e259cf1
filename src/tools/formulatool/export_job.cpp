/*
 * Carries out one export from input file to written output. The formula is loaded and checked,
 * then takes one of two paths: a text form written from its tree, or a picture drawn with a frame
 * and carrying the formula's own text. Each step that fails ends the job with a complete message
 * line, and an empty result means success.
 */
#include "tools/formulatool/export_job.h"

#include "formula/formula_signs.h"
#include "tools/formulatool/formula_forms.h"
#include "tools/formulatool/loaded_formula.h"
#include "tools/formulatool/out_of_memory.h"
#include "tools/formulatool/tool_output.h"

#include <new>

namespace {

std::string FailureLine(const std::string& what, const std::string& path, const std::string& reason)
{
    return "formulatool: " + what + " " + path + ": " + reason;
}

std::optional<std::string> WriteTextForm(const ExportJob& job, const MathNode& tree)
{
    // Checked before the output is touched, so a formula with a part that has no TeX form leaves
    // no file behind, whichever text format was asked for.
    if (const std::optional<std::string> missing = WithoutTexForm(tree))
        return FailureLine("cannot export to", job.Output.string(), *missing);
    if (const auto failure = WriteTextOutput(job.Output, FileFormatOf(*job.Text).Write(tree), job.Sync))
        return FailureLine("cannot export to", job.Output.string(), *failure);
    return std::nullopt;
}

std::optional<std::string> ExportOne(const ExportJob& job, const SignList& library)
{
    LoadedFormula loaded;
    std::string error;
    if (!LoadFormula(job.Input, library, loaded, error))
        return FailureLine("cannot read", job.Input, error);
    // A frame fitted around nothing would only give a blank picture.
    if (loaded.Formula.ItemCount() == 0)
        return FailureLine("cannot export to", job.Output.string(), "the formula has no items");
    if (job.Text)
        return WriteTextForm(job, WholeFormulaTree(loaded.Formula));
    // The picture carries the formula as the file holds it, without the frame fitted for it.
    const TextLines text = FormulaTextWithSigns(loaded.Formula, loaded.Signs);
    // Has to follow the taking of text above, or the fitted frame would be in it.
    loaded.Formula.EnsureFrame();
    const std::optional<PictureCaption> caption = PictureCaptionOf(loaded.Formula, job.Format);
    // The options only point at text and caption, so both locals must outlive the
    // WritePictureOutput call.
    const PictureOptions options{job.Format, job.Mode,        &text,
                                 job.Scale,  job.Transparent, caption ? &*caption : nullptr};
    if (const auto failure = WritePictureOutput(loaded.Formula, job.Output, options, job.Sync))
        return FailureLine("cannot export to", job.Output.string(), *failure);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> RunExportJob(const ExportJob& job, const SignList& library)
{
    // Running out of memory fails this one job instead of leaving the worker that runs it.
    // ExportOne's locals are already released when the handler builds its message.
    try {
        return ExportOne(job, library);
    } catch (const std::bad_alloc&) {
        return FailureLine("cannot export to", job.Output.string(), kNotEnoughMemory);
    }
}
