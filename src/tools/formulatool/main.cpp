// formulatool: batch work on formula files without the editor window.
#include "formula/formula_file.h"
#include "support/lang_texts.h"
#include "support/program_place.h"
#include "tools/formulatool/batch_export.h"
#include "tools/formulatool/command_line.h"
#include "tools/formulatool/export_job.h"
#include "tools/formulatool/format_words.h"
#include "tools/formulatool/formula_json.h"
#include "tools/formulatool/in_place_warning.h"
#include "tools/formulatool/loaded_formula.h"
#include "tools/formulatool/out_of_memory.h"
#include "tools/formulatool/private_runtime_folder.h"
#include "tools/formulatool/resource_ceiling.h"
#include "tools/formulatool/standard_streams.h"
#include "tools/formulatool/tex_command.h"
#include "tools/formulatool/thumbnail.h"
#include "tools/formulatool/tool_output.h"
#include "tools/formulatool/tool_usage.h"
#include "tools/formulatool/worker_pool.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// The first status is for work that failed, the second for arguments that fit no command.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

int Fail(const std::string& what, const std::string& path, const std::string& reason)
{
    std::fprintf(stderr, "formulatool: %s %s: %s\n", what.c_str(), path.c_str(), reason.c_str());
    return kExitFailure;
}

int RunInfo(const LoadedFormula& loaded)
{
    const std::string json = FormulaToJson(loaded.Formula, loaded.ReadResult, loaded.Signs);
    std::fwrite(json.data(), 1, json.size(), stdout);
    std::fputc('\n', stdout);
    // Output may still sit in the buffer, so a failed write can surface only at the flush; it then
    // becomes the exit status.
    return std::fflush(stdout) == 0 ? 0 : kExitFailure;
}

int RunNormalize(const ToolCommand& command, const LoadedFormula& loaded)
{
    WarnIfWrittenInPlace(command.Files[1]);
    if (const auto failure = WriteFormulaOutput(command.Files[1], loaded.Formula, loaded.Signs))
        return Fail("cannot write", command.Files[1], *failure);
    return 0;
}

// Qt's notes about the session (a missing runtime folder and the like) are no concern of a
// batch tool's user; only its errors are shown.
void ShowOnlyQtErrors(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "formulatool: %s\n", message.toLocal8Bit().constData());
}

// Fonts need a running application; a batch tool draws offscreen. The application goes before
// the runtime folder it may use.
struct Drawing {
    PrivateRuntimeFolder Runtime;
    std::unique_ptr<QGuiApplication> Application;
};

std::unique_ptr<Drawing> StartDrawing(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(ShowOnlyQtErrors);
    auto drawing = std::make_unique<Drawing>();
    drawing->Application = std::make_unique<QGuiApplication>(argc, argv);
    return drawing;
}

// The application, with the texts in the editor's language for the commands that write a formula
// read aloud; a thumbnail, made for every file a file manager shows, reads no language file.
std::unique_ptr<Drawing> StartDrawingWithTexts(int& argc, char** argv)
{
    std::unique_ptr<Drawing> drawing = StartDrawing(argc, argv);
    const std::filesystem::path texts = LocateProgramFiles(ExecutableFolder(argv[0])).Folder;
    InitLanguage(QString::fromStdString((texts / "").string()));
    return drawing;
}

int RunExport(const ToolCommand& command, const SignList& library)
{
    const bool toStandardOutput = IsStandardStream(command.Files[1]);
    const std::optional<PictureFormat> format =
        toStandardOutput ? command.Format : PictureFormatOfFile(command.Files[1]);
    const std::optional<TextFormat> text = toStandardOutput ? command.TextForm : TextFormatOfFile(command.Files[1]);
    if (!format && !text)
        return Fail("cannot export to", command.Files[1],
                    "the name ends in none of " + JoinedWords(ExportFiles(""), ", ", " and "));
    WarnIfWrittenInPlace(command.Files[1]);
    const std::optional<std::string> failure =
        RunExportJob({command.Files[0], command.Files[1], format.value_or(PictureFormat::Bmp), text,
                      command.ExportMode.value_or(-1), command.Scale.value_or(1), command.Transparent},
                     library);
    if (failure)
        std::fprintf(stderr, "%s\n", failure->c_str());
    return failure ? kExitFailure : 0;
}

int RunBatch(const ToolCommand& command, const SignList& library)
{
    const BatchExport batch{command.Files,
                            *command.OutDir,
                            command.Format.value_or(PictureFormat::Bmp),
                            command.TextForm,
                            command.ExportMode.value_or(-1),
                            command.Scale.value_or(1),
                            command.Transparent,
                            WorkerCount(command.Jobs)};
    return RunBatchExport(batch, library) == 0 ? 0 : kExitFailure;
}

// A file manager runs this for every formula file it shows: a file that holds no formula
// fails without writing anything.
int RunThumbnail(const ToolCommand& command, LoadedFormula& loaded, int& argc, char** argv)
{
    const std::unique_ptr<Drawing> drawing = StartDrawing(argc, argv);
    if (const auto failure = WriteThumbnail(loaded.Formula, *command.ThumbnailSize, command.Files[1]))
        return Fail("cannot make a thumbnail of", command.Files[0], *failure);
    return 0;
}

int Answer(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : kExitFailure;
}

// "--help" and "--version" alone answer on standard output; nothing else is done.
std::optional<int> AnswerAQuestion(const std::vector<std::string>& args)
{
    if (args.size() != 1)
        return std::nullopt;
    if (args[0] == "--help" || args[0] == "-h")
        return Answer(ToolUsage());
    if (args[0] == "--version")
        return Answer("formulatool " FORMULA_TOOL_VERSION "\n");
    return std::nullopt;
}

int RunCommand(const ToolCommand& command, int& argc, char** argv)
{
    // The library is read once; every formula, and every worker of a batch, only reads it.
    SignList library;
    std::error_code libraryError;
    if (command.Library && command.Name == "tex") {
        // Calls written when tex drew some symbols with the library's signs still work.
        std::fputs("formulatool: tex draws every symbol with TeX's glyphs; --library is ignored\n", stderr);
    } else if (command.Library && !ReadSignLibraryFile(*command.Library, library, libraryError))
        return Fail("cannot read", *command.Library, libraryError.message());
    if (command.Name == "export") {
        const std::unique_ptr<Drawing> drawing = StartDrawingWithTexts(argc, argv);
        return command.OutDir ? RunBatch(command, library) : RunExport(command, library);
    }
    if (command.Name == "tex") {
        const std::unique_ptr<Drawing> drawing = StartDrawingWithTexts(argc, argv);
        return RunTexCommand(command);
    }
    LoadedFormula loaded;
    std::string error;
    if (!LoadFormula(command.Files[0], library, loaded, error))
        return Fail("cannot read", command.Files[0], error);
    if (command.Name == "thumbnail")
        return RunThumbnail(command, loaded, argc, argv);
    if (command.Name == "info") {
        // the structure is read as the layout measures: with the fonts
        const std::unique_ptr<Drawing> drawing = StartDrawingWithTexts(argc, argv);
        return RunInfo(loaded);
    }
    return RunNormalize(command, loaded);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const std::optional<int> answered = AnswerAQuestion(args))
        return *answered;
    UsageFault fault;
    const std::optional<ToolCommand> command = ParseToolCommand(args, fault);
    if (!command) {
        std::fprintf(stderr, "formulatool: %s\n%s", fault.What.c_str(), CommandUsage(fault.Command).c_str());
        return kExitUsage;
    }
    if (command->Help)
        return Answer(CommandUsage(command->Name));
    if (command->Name == "thumbnail")
        ApplyResourceCeiling(ThumbnailCeiling());
    try {
        return RunCommand(*command, argc, argv);
    } catch (const std::bad_alloc&) {
        return Fail(command->Name, command->Files.front(), kNotEnoughMemory);
    }
}
