#pragma once

#include "bench_summary.h"

#include <QGuiApplication>

// The main of a benchmark that draws: runs the benchmarks the command line names in a Qt
// application, then prints the summary; 1 for a bad command line. Windows that the benchmarks
// keep must go before the application does: closeWindows does that.
template <class Application = QGuiApplication>
int RunOffscreenBenchmarks(int argc, char** argv, void (*printSummary)(const SummaryReporter&),
                           void (*closeWindows)() = nullptr)
{
    // texts need fonts, and fonts a running application; offscreen needs no display
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    SummaryReporter reporter;
    const bool ran = RunInterleaved(argc, argv, reporter);
    if (closeWindows)
        closeWindows();
    if (!ran)
        return 1;
    printSummary(reporter);
    return 0;
}
