#pragma once

#include <QString>

#include <cstdint>

// Values the start-up settles and the window reads, one set per process.
struct TStartValues {
    QString StartFile;  // the formula file to open first; empty for a new formula
    int32_t SharedId = 0;
    bool Embedded = false;   // started by the host: the formula comes through shared memory
    bool StartingUp = true;  // until the window's start-up step ends, nothing is drawn
    QString ProgramFolder;   // the folder of the program's own files (library, help, texts), ending in "/"
    bool Installed = false;  // run from an installation, whose folders the user may not write to
};
