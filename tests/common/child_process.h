#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

struct ProcessRun {
    int ExitCode = -1;  // -1 when the program did not exit by itself
    std::string Out;
    std::string Err;
};

// A program started with its standard output and error caught in pipes. prepare runs in the
// child just before the program starts, to set limits or the environment.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::function<void()>& prepare = {})
    {
        std::vector<char*> argv = {const_cast<char*>(program.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        int out[2], err[2];
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(err[1], STDERR_FILENO);
            if (prepare)
                prepare();
            ::execv(program.c_str(), argv.data());
            std::_Exit(127);
        }
        ::close(out[1]);
        ::close(err[1]);
        outFd_ = out[0];
        errFd_ = err[0];
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Finish(); }

    pid_t Pid() const { return pid_; }

    // Reads both pipes to their ends together, so that neither can fill up and stall the
    // program, then waits for it.
    ProcessRun Finish()
    {
        ProcessRun run;
        Drain(run);
        int status = 0;
        if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status))
            run.ExitCode = WEXITSTATUS(status);
        pid_ = -1;
        return run;
    }

private:
    void Drain(ProcessRun& run)
    {
        pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
        std::string* sinks[2] = {&run.Out, &run.Err};
        int open = (outFd_ >= 0) + (errFd_ >= 0);
        while (open > 0 && ::poll(fds, 2, -1) >= 0) {
            for (int i = 0; i < 2; ++i) {
                if (fds[i].fd < 0 || fds[i].revents == 0)
                    continue;
                char chunk[4096];
                const ssize_t got = ::read(fds[i].fd, chunk, sizeof chunk);
                if (got > 0) {
                    sinks[i]->append(chunk, static_cast<size_t>(got));
                } else {
                    ::close(fds[i].fd);
                    fds[i].fd = -1;
                    --open;
                }
            }
        }
        outFd_ = errFd_ = -1;
    }

    pid_t pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
};

inline ProcessRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                             const std::function<void()>& prepare = {})
{
    return ChildProcess(program, args, prepare).Finish();
}
