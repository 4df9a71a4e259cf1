/*
 * Runs one editor process to its end and turns the signals around it into an ordinary return
 * value. The signals are blocked first, so they stay pending instead of acting; the editor is
 * spawned with that blocking undone for itself, and a loop then takes pending signals one at a
 * time until the child is reaped. The host's own blocking is not lifted here and outlasts the
 * call.
 */
#include "tools/formula-host/editor_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

// The signals the host waits for: interrupts, and the end of the editor.
sigset_t WatchedSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGCHLD})
        sigaddset(&set, signal);
    return set;
}

TEditorEnd EndOf(int status, int interrupt)
{
    // An interrupt outranks the editor's own status: after SIGINT (2), an editor that still exits
    // with 0 gives Interrupted with code 2.
    if (interrupt != 0)
        return {TEditorEnd::Interrupted, interrupt, {}};
    if (WIFEXITED(status))
        return {TEditorEnd::Exited, WEXITSTATUS(status), {}};
    return {TEditorEnd::Killed, WTERMSIG(status), {}};
}

// The editor starts with the signal handling a fresh program has, its output on our error.
int Spawn(const std::string& editor, int32_t id, pid_t& pid)
{
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults = WatchedSignals();
    sigemptyset(&none);
    // An ignored signal stays ignored across exec, and HoldInterrupts ignores SIGPIPE, so it has
    // to be reset along with the watched ones.
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    std::string p = "/P=1", sha = "/SHA=" + std::to_string(id), program = editor;
    std::vector<char*> argv = {program.data(), p.data(), sha.data(), nullptr};
    const int result = posix_spawnp(&pid, editor.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return result;
}

}  // namespace

void HoldInterrupts()
{
    const sigset_t watched = WatchedSignals();
    sigprocmask(SIG_BLOCK, &watched, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

TEditorEnd RunEmbeddedEditor(const std::string& editor, int32_t id)
{
    HoldInterrupts();
    pid_t pid = 0;
    if (const int error = Spawn(editor, id, pid); error != 0)
        return {TEditorEnd::NotStarted, 0, editor + ": " + std::strerror(error)};
    const sigset_t watched = WatchedSignals();
    int interrupt = 0;
    for (;;) {
        // SIGCHLD was blocked before the spawn, so an editor that ends at once still leaves it
        // pending for this wait.
        const int signal = sigwaitinfo(&watched, nullptr);
        if (signal < 0)
            continue;
        if (signal != SIGCHLD) {
            // The loop goes on after either signal because the child must still be reaped; the
            // latest interrupt is the one reported.
            kill(pid, interrupt == 0 ? SIGTERM : SIGKILL);
            interrupt = signal;
            continue;
        }
        int status = 0;
        // SIGCHLD also comes when a child merely stops; waitpid then gives 0 and the wait
        // continues.
        if (waitpid(pid, &status, WNOHANG) == pid)
            return EndOf(status, interrupt);
    }
}
