#pragma once

#include "tools/formulatool/command_line.h"

// formulatool tex: TeX math laid out into a formula file or a picture, one given on the
// command line or every line of files of them. Errors write nothing; each is told on standard
// error with its position. The exit code.
int RunTexCommand(const ToolCommand& command);
