/*
 * Lays out TeX formulas and writes each as a picture or a formula file. Without an output folder,
 * the first word of the command is the TeX itself and the second the output, which makes a single
 * job. With a folder, the lines of the named files are first gathered into a list of jobs, which
 * the batch runner then works through by index. Both ways end in the same job function, which
 * gives back a failure line or none. Jobs share the options and the command and only read them.
 */
#include "tools/formulatool/tex_command.h"

#include "formula/formula_file.h"
#include "formula/formula_signs.h"
#include "platform/text_file.h"
#include "tex/tex_layout.h"
#include "tools/formulatool/batch_sync.h"
#include "tools/formulatool/format_words.h"
#include "tools/formulatool/formula_forms.h"
#include "tools/formulatool/in_place_warning.h"
#include "tools/formulatool/out_of_memory.h"
#include "tools/formulatool/standard_streams.h"
#include "tools/formulatool/tool_output.h"
#include "tools/formulatool/worker_pool.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <string_view>

namespace {

constexpr int kExitFailure = 1;

struct TexJob {
    std::string Tex;
    std::string Source;  // FILE:LINE, or empty for a formula from the command line
    std::filesystem::path Output;
    std::optional<PictureFormat> Picture;  // none for a formula file
};

std::string Located(const TexJob& job, const TexError& error)
{
    if (job.Source.empty())
        return "formulatool: " + TexErrorMessage(error);
    // A formula is one line of its file: its error line counts from there.
    return job.Source + ":" + std::to_string(error.where.column) + ": " + TexErrorDescription(error);
}

// The formula laid out, framed and written as the job's picture or formula file; the failure line or none.
std::optional<std::string> LayOutAndWrite(const TexJob& job, const TexLayoutOptions& options,
                                          const ToolCommand& command)
{
    auto laid = LayoutTex(job.Tex, options);
    if (const auto* error = std::get_if<TexError>(&laid))
        return Located(job, *error);
    // This refers into laid rather than copying it. The fragment is moved away on insertion, so it
    // must be shifted before that and not used after.
    TFormulaFragment& fragment = std::get<TFormulaFragment>(laid);
    // placed as the editor places a formula on a sheet scrolled to its corner, so that it opens framed on the sheet
    MoveFragment(fragment, TmFormula::PlaceInside({0, 0}));
    TmFormula formula;
    formula.InsertFragment(std::move(fragment));
    formula.DeselectAll();
    formula.EnsureFrame();
    const SignList noSigns;  // TeX's layout draws no user signs
    const std::string path = job.Output.string();
    if (job.Picture) {
        // The picture options hold pointers to text and caption, so both must live until the
        // picture is written. The text is taken after the frame is fitted, so that it describes
        // the same formula as the picture.
        const TextLines text = FormulaTextWithSigns(formula, noSigns);
        const std::optional<PictureCaption> caption = PictureCaptionOf(formula, *job.Picture);
        const PictureOptions picture{
            *job.Picture, -1, &text, command.Scale.value_or(1), command.Transparent, caption ? &*caption : nullptr};
        // In a batch the flush is left to its end; a single picture is flushed before its rename.
        const FileSync sync = command.OutDir ? FileSync::ByCaller : FileSync::BeforeRename;
        if (const auto failure = WritePictureOutput(formula, job.Output, picture, sync))
            return "formulatool: cannot export to " + path + ": " + *failure;
        return std::nullopt;
    }
    if (const auto failure = WriteFormulaOutput(job.Output, formula, noSigns))
        return "formulatool: cannot write " + path + ": " + *failure;
    return std::nullopt;
}

std::optional<std::string> RunTexJob(const TexJob& job, const TexLayoutOptions& options, const ToolCommand& command)
{
    // Caught inside the job, so that running out of memory becomes this job's failure line instead
    // of an exception thrown through the batch runner.
    try {
        return LayOutAndWrite(job, options, command);
    } catch (const std::bad_alloc&) {
        return "formulatool: cannot write " + job.Output.string() + ": " + kNotEnoughMemory;
    }
}

// Every formula line of the files, each to its picture or formula file named after its file and line.
std::optional<std::vector<TexJob>> ReadTexFiles(const ToolCommand& command, std::optional<PictureFormat> picture)
{
    const std::string_view extension = picture ? PictureExtension(*picture) : kFormulaFileExtension;
    std::vector<TexJob> jobs;
    for (const std::string& name : command.Files) {
        std::error_code error;
        const std::optional<TextLines> lines = ReadTextLinesFile(name, error);
        if (!lines) {
            std::fprintf(stderr, "formulatool: cannot read %s: %s\n", name.c_str(), error.message().c_str());
            // One unreadable file drops the jobs gathered so far, so nothing is written for the
            // other files either.
            return std::nullopt;
        }
        const std::string stem = std::filesystem::path(name).stem().string();
        for (size_t i = 0; i < lines->size(); ++i) {
            const std::string_view line = (*lines)[i];
            // Skipped lines still count, so a formula keeps its line number in the file. A #
            // counts as a comment mark only in the first column; after a blank it is taken as TeX.
            if (line.find_first_not_of(" \t") == std::string_view::npos || line.starts_with('#'))
                continue;
            // For i = 2 in sums.txt the number is 3, and the output is sums-3 with the extension.
            const std::string number = std::to_string(i + 1);
            std::filesystem::path output = std::filesystem::path(*command.OutDir) / (stem + "-" + number);
            // Appended as text, since replace_extension would cut a name such as "v1.2-3" at its
            // dot.
            output += extension;
            // The line is copied because lines goes at the end of this round while the jobs live
            // on.
            jobs.push_back({std::string(line), name + ":" + number, output, picture});
        }
    }
    return jobs;
}

}  // namespace

int RunTexCommand(const ToolCommand& command)
{
    const TexLayoutOptions options{command.PointSize.value_or(12), !command.Inline, command.Look};
    if (!command.OutDir) {
        const std::string& output = command.Files[1];
        // Standard output has no ending to go by, so its format comes from the command; a named
        // file's comes from its name.
        const TexJob job{
            command.Files[0], {}, output, IsStandardStream(output) ? command.Format : PictureFormatOfFile(output)};
        // Having no picture format means a formula file, so a name with neither kind of ending is
        // refused before any layout.
        if (!IsStandardStream(output) && !job.Picture && !IsFormulaFileName(output)) {
            std::vector<std::string> extensions = PictureFiles("");
            extensions.insert(extensions.begin(), std::string(kFormulaFileExtension));
            std::fprintf(stderr, "formulatool: cannot write %s: the name ends in none of %s\n",
                         command.Files[1].c_str(), JoinedWords(extensions, ", ", " and ").c_str());
            return kExitFailure;
        }
        WarnIfWrittenInPlace(job.Output);
        const std::optional<std::string> failure = RunTexJob(job, options, command);
        if (failure)
            std::fprintf(stderr, "%s\n", failure->c_str());
        return failure ? kExitFailure : 0;
    }
    // FormulaFiles takes precedence over a given format; without either, the pictures are PNG.
    const auto jobs = ReadTexFiles(
        command, command.FormulaFiles ? std::nullopt : std::optional(command.Format.value_or(PictureFormat::Png)));
    if (!jobs)
        return kExitFailure;
    // Workers share the job list by reference, each call reading only its own entry; one failed
    // job is enough for the failure exit code.
    const size_t failed = RunBatchIntoFolder(*command.OutDir, jobs->size(), WorkerCount(command.Jobs),
                                             [&](size_t i) { return RunTexJob((*jobs)[i], options, command); });
    return failed == 0 ? 0 : kExitFailure;
}
