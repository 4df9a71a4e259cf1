#pragma once

#include <QString>

// The folder of the running executable, ending in "/": language files, the default folders
// and relative file names on the command line are taken from there. Needs the application
// object.
QString ProgramFolder();
