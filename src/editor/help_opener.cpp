/*
 * Hands a URL to xdg-open in a child process and calls failed when that cannot start, crashes or
 * exits with a non-zero code; without xdg-open it asks QDesktopServices instead. The process
 * object deletes itself after it has finished or failed to start.
 */
#include "editor/help_opener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

void OpenWithDesktop(const QString& url, const QObject* context, std::function<void()> failed)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl(url)))
            failed();
        return;
    }
    // The application keeps it: a browser that xdg-open runs in the foreground may outlive the window.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({url});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    const QObject* receiver = context != nullptr ? context : process;
    QObject::connect(process, &QProcess::finished, receiver, [failed](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            failed();
    });
    // A crash emits both signals, so only FailedToStart is handled here; otherwise failed would
    // run twice.
    QObject::connect(process, &QProcess::errorOccurred, receiver, [failed](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            failed();
    });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    // A process that never started emits no finished signal, so it needs this second way to be
    // deleted.
    QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    process->start();
}
