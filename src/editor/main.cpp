/*
 * Hands the command line to RunEditor and exits with its result.
 */
#include "editor/startup.h"

int main(int argc, char** argv) { return RunEditor(argc, argv); }
