/*
 * Runs numbered jobs on several threads and reports on standard error as they finish. The threads
 * draw job indexes from one atomic counter and share one BatchReport, whose mutex guards the
 * counts and the output. The calling thread works too, and the failures are read only after the
 * others are joined.
 */
#include "tools/formulatool/worker_pool.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Failure lines and the progress line share standard error, one writer at a time.
class BatchReport {
public:
    explicit BatchReport(size_t total) : total_(total), showProgress_(::isatty(STDERR_FILENO) == 1) { Show(); }

    void FileDone(const std::optional<std::string>& failure)
    {
        const std::lock_guard lock(mutex_);
        ++done_;
        if (failure) {
            ++failed_;
            // Wipes the progress line so that the failure takes its place; Show then draws the
            // count on the line below.
            if (showProgress_)
                std::fputs("\r\x1b[K", stderr);
            std::fprintf(stderr, "%s\n", failure->c_str());
        }
        Show();
    }

    size_t Finish()
    {
        if (showProgress_)
            std::fputc('\n', stderr);
        return failed_;
    }

private:
    // FileDone calls this with mutex_ held; the constructor needs no lock, as no worker exists
    // yet.
    void Show()
    {
        if (showProgress_)
            std::fprintf(stderr, "\r%zu / %zu", done_, total_);
        std::fflush(stderr);
    }

    std::mutex mutex_;
    size_t total_;
    bool showProgress_;
    size_t done_ = 0;
    size_t failed_ = 0;
};

}  // namespace

unsigned UsableProcessors()
{
    // A set sized for the processors the system may have; a larger machine needs a larger set.
    for (size_t processors = CPU_SETSIZE; processors <= (size_t{1} << 20); processors *= 2) {
        cpu_set_t* const set = CPU_ALLOC(processors);
        const size_t bytes = CPU_ALLOC_SIZE(processors);
        const bool known = ::sched_getaffinity(0, bytes, set) == 0;
        const int count = known ? CPU_COUNT_S(bytes, set) : 0;
        CPU_FREE(set);
        if (known)
            return static_cast<unsigned>(std::max(count, 1));
        // EINVAL is what a set too small for the system gives, so only that is worth a larger try.
        // The fallback may itself return 0 for unknown, hence the minimum of 1.
        if (errno != EINVAL)
            break;
    }
    return std::max(std::thread::hardware_concurrency(), 1u);
}

unsigned WorkerCount(std::optional<int> asked)
{
    return asked ? static_cast<unsigned>(std::max(*asked, 1)) : UsableProcessors();
}

size_t RunOnWorkers(size_t count, unsigned workers, const std::function<std::optional<std::string>(size_t)>& job)
{
    BatchReport report(count);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < count; i = next++)
            report.FileDone(job(i));
    };
    // 8 workers for 3 jobs become 3 threads: 2 in the pool and this one. The inner max keeps the
    // upper bound from falling below 1 for an empty batch, as clamp requires.
    const size_t threads = std::clamp<size_t>(workers, 1, std::max<size_t>(count, 1));
    std::vector<std::jthread> pool;
    for (size_t i = 1; i < threads; ++i)
        pool.emplace_back(work);
    work();
    // Destroying a jthread joins it, so no worker still uses report or next from here on.
    pool.clear();
    return report.Finish();
}
