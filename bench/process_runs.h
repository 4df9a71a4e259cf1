#pragma once

#include <map>
#include <string>
#include <vector>

struct ProcessRun {
    int ExitCode = -1;  // -1 when the program did not run, was killed or did not end by itself
    double WallSeconds = 0;
    double CpuSeconds = 0;  // user and system time of the process

    bool Succeeded() const { return ExitCode == 0; }
};

// This process's environment with the given variables set, replacing any of the same name;
// entries are "NAME=value".
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& variables);

// Starts the program args[0] (a path) with its output and notes thrown away, waits for it to end
// and times it; one still running after 30 seconds is killed. The first form passes this
// process's environment on.
ProcessRun RunProgram(const std::vector<std::string>& args);
ProcessRun RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& environment);
