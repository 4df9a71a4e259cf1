// formulatool: batch work on formula files without the editor window.
#include "formula/formula_document.h"
#include "formula/formula_file.h"
#include "formula/formula_signs.h"
#include "platform/text_file.h"
#include "tools/formulatool/command_line.h"
#include "tools/formulatool/formula_json.h"
#include "tools/formulatool/thumbnail.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

int Fail(const std::string& what, const std::string& path, const std::string& reason)
{
    std::fprintf(stderr, "formulatool: %s %s: %s\n", what.c_str(), path.c_str(), reason.c_str());
    return kExitFailure;
}

// A formula loaded as the editor opens one: library signs first, then the file's own blocks.
struct LoadedFormula {
    TmFormula Formula;
    SignList Signs;
    int ReadResult = 0;
};

bool Load(const ToolCommand& command, LoadedFormula& loaded, int& exitCode)
{
    std::string error;
    if (command.Library && !ReadSignLibraryFile(*command.Library, loaded.Signs, error)) {
        exitCode = Fail("cannot read", *command.Library, error);
        return false;
    }
    const std::optional<TextLines> lines = ReadTextLinesFile(command.Files[0], error);
    if (!lines) {
        exitCode = Fail("cannot read", command.Files[0], error);
        return false;
    }
    loaded.ReadResult = LoadFormulaText(loaded.Formula, *lines, loaded.Signs);
    return true;
}

int RunInfo(const LoadedFormula& loaded)
{
    const std::string json = FormulaToJson(loaded.Formula, loaded.ReadResult, loaded.Signs);
    std::fwrite(json.data(), 1, json.size(), stdout);
    std::fputc('\n', stdout);
    return std::fflush(stdout) == 0 ? 0 : kExitFailure;
}

int RunNormalize(const ToolCommand& command, const LoadedFormula& loaded)
{
    std::string error;
    if (!WriteFormulaFile(command.Files[1], loaded.Formula, loaded.Signs, error))
        return Fail("cannot write", command.Files[1], error);
    return 0;
}

// Qt's notes about the session (a missing runtime folder and the like) are no concern of a
// batch tool's user; only its errors are shown.
void ShowOnlyQtErrors(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "formulatool: %s\n", message.toLocal8Bit().constData());
}

// Fonts need a running application; a batch tool draws offscreen.
std::unique_ptr<QGuiApplication> StartDrawing(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(ShowOnlyQtErrors);
    return std::make_unique<QGuiApplication>(argc, argv);
}

int RunExport(const ToolCommand& command, LoadedFormula& loaded, int& argc, char** argv)
{
    // A text that is no formula reads as one without items; a frame fitted around nothing
    // would only give a blank picture.
    if (loaded.Formula.ItemCount() == 0)
        return Fail("cannot export to", command.Files[1], "the formula has no items");
    const std::unique_ptr<QGuiApplication> application = StartDrawing(argc, argv);
    loaded.Formula.EnsureFrame();
    std::string error;
    if (loaded.Formula.ExportBitmap(command.Files[1], command.ExportMode.value_or(-1), error) != 0)
        return Fail("cannot export to", command.Files[1], error);
    return 0;
}

// A file manager runs this for every formula file it shows: a file that holds no formula
// fails without writing anything.
int RunThumbnail(const ToolCommand& command, LoadedFormula& loaded, int& argc, char** argv)
{
    const std::unique_ptr<QGuiApplication> application = StartDrawing(argc, argv);
    if (const auto failure = WriteThumbnail(loaded.Formula, *command.ThumbnailSize, command.Files[1]))
        return Fail("cannot make a thumbnail of", command.Files[0], *failure);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<ToolCommand> command = ParseToolCommand(std::vector<std::string>(argv + 1, argv + argc));
    if (!command) {
        std::fputs(kToolUsage, stderr);
        return kExitUsage;
    }
    LoadedFormula loaded;
    int exitCode = 0;
    if (!Load(*command, loaded, exitCode))
        return exitCode;
    if (command->Name == "info")
        return RunInfo(loaded);
    if (command->Name == "export")
        return RunExport(*command, loaded, argc, argv);
    if (command->Name == "thumbnail")
        return RunThumbnail(*command, loaded, argc, argv);
    return RunNormalize(*command, loaded);
}
