#pragma once

// The program: reads the command line, starts the texts, shows the editor window and runs
// until it closes. The result is the process's exit code.
int RunEditor(int argc, char** argv);
