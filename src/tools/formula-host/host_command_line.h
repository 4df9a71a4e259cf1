#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the reference host is asked to do.
struct THostOptions {
    std::optional<int32_t> Id;       // the link's number; none: the host's process id
    bool ColourOk = true;            // the colour dialog may be confirmed
    bool InternalTransfer = false;   // the colour dialog copies colours within itself
    std::string Editor;              // the editor to start; empty: the default one
    std::string In;                  // the formula handed over
    std::optional<std::string> Out;  // where the handed-back text goes; none: standard output
};

// The outcome of reading the arguments: run, or answer at once.
struct THostCommandLine {
    std::optional<THostOptions> Run;
    std::string Output;  // text for standard output (--help)
    std::string Error;   // a one-line message for standard error; the program exits non-zero
};

THostCommandLine ParseHostCommandLine(const std::vector<std::string>& args);
