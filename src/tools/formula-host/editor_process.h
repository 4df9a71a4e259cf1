#pragma once

#include <cstdint>
#include <string>

// How the editor's run ended.
struct TEditorEnd {
    enum Kind { Exited, Killed, Interrupted, NotStarted };
    Kind How = NotStarted;
    int Code = 0;       // the exit status, the signal that killed it, or the interrupting signal
    std::string Error;  // why it could not be started
};

// From here on SIGINT, SIGTERM and SIGHUP wait until RunEmbeddedEditor takes them up, so an
// interrupt never ends the host before it has removed its blocks.
void HoldInterrupts();

// Holds interrupts, starts the editor in embedded mode on the link id ("/P=1 /SHA=id") and waits until it ends.
// An interrupt stops the editor (a second one kills it) and is reported as Interrupted. The
// editor's standard output goes to standard error, keeping standard output for the formula.
TEditorEnd RunEmbeddedEditor(const std::string& editor, int32_t id);
