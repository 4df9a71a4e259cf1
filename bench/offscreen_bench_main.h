#pragma once

#include "bench_summary.h"

#include <QGuiApplication>

// The main of a benchmark that draws: runs the benchmarks the command line names in a Qt
// application, then prints the summary; 1 for a bad command line.
inline int RunOffscreenBenchmarks(int argc, char** argv, void (*printSummary)(const SummaryReporter&))
{
    // texts need fonts, and fonts a running application; offscreen needs no display
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    SummaryReporter reporter;
    if (!RunInterleaved(argc, argv, reporter))
        return 1;
    printSummary(reporter);
    return 0;
}
