#pragma once

// What a fuzz target that measures fonts starts with: a running application and the default
// sign library, for the characters the fonts lack. Included by one source of each target.
#include "formula/formula_file.h"
#include "fuzz_checks.h"

#include <QGuiApplication>

// Fontconfig keeps the patterns Qt asks it for until the process ends; that is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

inline void StartApplicationWithLibrary(SignList& signs)
{
    // Fonts need a running application; the fuzzer shows nothing.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    std::error_code error;
    Check(ReadSignLibraryFile(LIBRARY_FILE, signs, error));
}
