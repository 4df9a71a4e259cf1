/*
 * Runs a program as a child process and measures it. Both RunProgram forms end in Run, which
 * spawns the child, lets WaitWithTimeout wait for its end without reaping it, then reaps it with
 * wait4, the call that also hands over its CPU times. The order matters: once a child is reaped
 * its pid may be reused, so a kill has to come before.
 */
#include "process_runs.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>

extern char** environ;

namespace {

constexpr int kTimeoutMs = 30000;

double InSeconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

// The pointers borrow the strings' memory, so texts must outlive the result and stay unchanged.
// The closing null marks the end of the array for posix_spawn.
std::vector<char*> Pointers(const std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (const std::string& text : texts)
        pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// Waits for the child to end, killing it when it has not ended in time; false when killed.
bool WaitWithTimeout(pid_t pid)
{
    // A pidfd polls as readable once the process ends. Without one there is no time limit: the
    // result is true and wait4 blocks until the child ends.
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd < 0)
        return true;
    pollfd ended{pidfd, POLLIN, 0};
    const bool inTime = ::poll(&ended, 1, kTimeoutMs) == 1;
    ::close(pidfd);
    if (!inTime)
        ::kill(pid, SIGKILL);
    return inTime;
}

ProcessRun Run(const std::vector<std::string>& args, char* const* envp)
{
    const std::vector<char*> argv = Pointers(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp);
    posix_spawn_file_actions_destroy(&actions);
    ProcessRun run;
    if (spawned != 0)
        return run;
    const bool inTime = WaitWithTimeout(pid);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.CpuSeconds = InSeconds(usage.ru_utime) + InSeconds(usage.ru_stime);
    // A program that exits with 3 in time gives 3; one ended by a signal gives -1.
    run.ExitCode = inTime && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& variables)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // "PATH=/bin" is looked up as "PATH"; an entry without '=' is looked up whole.
        if (!variables.contains(text.substr(0, text.find('='))))
            entries.push_back(text);
    }
    for (const auto& [name, value] : variables)
        entries.push_back(name + "=" + value);
    return entries;
}

ProcessRun RunProgram(const std::vector<std::string>& args) { return Run(args, environ); }

ProcessRun RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& environment)
{
    // The temporary pointer array lives until Run returns.
    return Run(args, Pointers(environment).data());
}
