/*
 * Takes the process from its arguments to its exit code. The command line is read first, and a run
 * that only prints or fails ends there, before Qt is started. Otherwise the parsed values become
 * the start values, the texts are loaded, and the window is built and left to Qt's event loop.
 */
#include "editor/startup.h"

#include "editor/command_line.h"
#include "editor/form_formula.h"
#include "editor/qt_translations.h"
#include "editor/qt_user_dialogs.h"
#include "support/lang_texts.h"
#include "support/program_place.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTranslator>

#include <cstdio>
#include <filesystem>

namespace {

QString WithSlash(const std::filesystem::path& folder)
{
    QString text = QString::fromStdString(folder.string());
    return text.endsWith('/') ? text : text + '/';
}

TStartValues StartValuesOf(const TCommandLine& line, const TProgramPlace& place)
{
    TStartValues start;
    start.SharedId = line.SharedId;
    start.Embedded = line.Embedded();
    start.ProgramFolder = WithSlash(place.Folder);
    start.Installed = place.Installed;
    const QString file = QString::fromStdString(line.FileName);
    // A file name given together with embedding is ignored, and one that names no existing file
    // leaves StartFile empty, so the editor opens a new formula.
    if (!start.Embedded && QFileInfo(file).isFile())
        start.StartFile = file;
    return start;
}

}  // namespace

int RunEditor(int argc, char** argv)
{
    const TProgramPlace place = LocateProgramFiles(ExecutableFolder(argv[0]));
    const TCommandLineResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), place.Folder,
                                                       std::filesystem::current_path());
    // No run means there is only text to print: an error goes to stderr with exit code 2, other
    // output to stdout with 0.
    if (!parsed.Run) {
        std::fputs(parsed.Error.empty() ? parsed.Output.c_str() : (parsed.Error + "\n").c_str(),
                   parsed.Error.empty() ? stdout : stderr);
        return parsed.Error.empty() ? 0 : 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("formula-editor");
    QApplication::setApplicationVersion(FORMULA_EDITOR_VERSION);
    // The desktop shows the window under its menu entry and icon, when they are installed.
    QApplication::setDesktopFileName(FORMULA_APPLICATION_ID);
    QApplication::setWindowIcon(QIcon::fromTheme("formula-editor"));
    TStartValues start = StartValuesOf(*parsed.Run, place);
    InitLanguage(start.ProgramFolder);
    QTranslator qtTexts;
    InstallQtTranslations(qtTexts, TextsLocale());
    TQtUserDialogs dialogs;
    TFormFormula window(start, dialogs);
    // The window needs the dialogs when it is built, so they learn their owner only afterwards.
    dialogs.SetOwner(&window);
    SetSettingsKey(SettingsKey() + "Formula");
    window.ApplyFormBounds();
    window.show();
    return QApplication::exec();
}
